#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "toolkit/events/payload.h"

/// The heart behind the score. It beats while a long combo lives, and bursts into pieces and stars when it is won.
class ComboHeart : public engine::Component {
public:
    struct Refs {
        engine::Ref<ui::Image> heartBlack, heartObject;
        /// The two waves of pieces, and the stars. Each stands where its flight ends.
        std::vector<engine::Ref<ui::Image>> heartCover, heartCover_2, arrStar;
        engine::Ref<engine::Node> score;
    };

    explicit ComboHeart(Refs refs) : _refs(std::move(refs)) {}

    /// Beats, `duration` each way.
    void ShowEffectHeart(float duration);
    void ShowEffectExplosiveHeart();
    void StopAnimationHeart();

    float Height() const { return _refs.heartBlack->GetRect()->Size().y; }

    void Awake() override { InitComponent(); }
    void Start() override;

private:
    /// The payload is the length of a beat, or else the cheat panel's false: five seconds of calm beats.
    void OnActivated(const toolkit::Payload& payload);
    void InitComponent();
    void PunchScore();
    void ThrowPieces(const std::vector<engine::Ref<ui::Image>>& pieces, float at, float flightSeconds, float fadeAfter);
    void ThrowStars(float at);
    void Throw(const engine::Ref<ui::Image>& piece, float at, float flightSeconds);

    Refs _refs;
    tween::Handle currentSqHeart;
    tween::Sequence _burst;
    float curDuration = 0;
};
