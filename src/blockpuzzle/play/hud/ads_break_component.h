#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

class CircularProgressBar;
class TopComponent;

/// The ad break of classic games. At a fixed interval a banner announces it; the interstitial then waits for the next
/// drop, so that it never cuts into a move.
class AdsBreakComponent : public engine::Component {
public:
    struct Refs {
        /// The banner, and its places before and after it slides in. It grows to the right of its place.
        engine::Ref<ui::Rect> objectBanner, objectLeft, objectRight;
        engine::Ref<ui::Label> textAds;
        engine::Ref<engine::Node> objectLoading, contentLoading;
        engine::Ref<ui::Image> bgLoading;
        engine::Ref<CircularProgressBar> circularProgressBar;
        engine::Ref<TopComponent> topComponent;
    };

    explicit AdsBreakComponent(Refs refs) : _refs(std::move(refs)) {}

    void Start() override;
    void Update() override;

    /// Slides the banner in and counts down, whether or not an ad could follow: a look at it for the developer.
    void PreviewBanner() { SlideInBanner(); }

private:
    void ResetUIAdBreak();
    void StartLogicAdsBreak();
    void StartOver();
    void ShowAdsBreakBanner();
    void SlideInBanner();
    void StartCountdown();
    void ShowCount(int seconds);
    void ShowAdsBreakLoading();
    void ShowAdsBreakInter();
    void UpdateLayout();

    Refs _refs;
    float adBreakInterval = 0;
    /// Seconds until the banner; none while stopped.
    std::optional<float> adBreakTimer;
    bool isAdBreadReady = false;
    tween::Handle seqBanner, seqLoading, countdownSequence;
};
