#pragma once

#include <optional>
#include <string_view>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace blockpuzzle {

/// A band across the screen whose text comes in from the left, rests in the middle and leaves to the right.
struct SweepingBanner {
    struct Timing {
        /// Of the way in, and of the way out.
        float slide;
        float fadeIn, alpha;
        /// When the text leaves, and how much later the band follows.
        float leaveAt, fadeLag;
    };

    engine::Ref<ui::Image> bgHC;
    /// Siblings: the text, and where it starts and ends.
    engine::Ref<engine::Node> objectText, objectLeft, objectRight;

    /// Plays with a haptic pulse, and calls back when the text is out of sight.
    tween::Handle Sweep(engine::Owner owner, const Timing& timing, engine::Action gone) const;
};

}  // namespace blockpuzzle

/// Announces that the running game has beaten the best score. It destroys itself.
class EffectHighScoreComponent : public engine::Component {
public:
    explicit EffectHighScoreComponent(blockpuzzle::SweepingBanner banner) : _banner(std::move(banner)) {}

    /// Plays a copy of the template under `parent`.
    static void ShowEffectHighScore(const engine::Template& banner, const engine::Ref<engine::Node>& parent);

private:
    void ShowEffect();

    blockpuzzle::SweepingBanner _banner;
};

/// Says that no piece fits, after any combo banner, and then leads into the end of the game.
class EffectNoSpaceComponent : public engine::Component {
public:
    struct Refs {
        engine::Ref<engine::Node> objectContent;
        blockpuzzle::SweepingBanner banner;
    };

    explicit EffectNoSpaceComponent(Refs refs) : _refs(std::move(refs)) {}

    void ShowEffect(bool isForceGameOver);

    void Start() override;

private:
    void OnNoSpaceLeft(bool isForceGameOver);
    void OnComboDone();

    Refs _refs;
    /// While a showing waits for the combo banner: whether its end of the game is forced.
    std::optional<bool> _waitingForceGameOver;
};

/// A short notice, such as that no ad is available. One that comes while another shows is dropped.
class EffectNotifyComponent : public engine::Component {
public:
    struct Refs {
        engine::Ref<engine::Node> objectNotify;
        engine::Ref<ui::Label> txtContent;
        blockpuzzle::SweepingBanner banner;
    };

    explicit EffectNotifyComponent(Refs refs) : _refs(std::move(refs)) {}

    void ShowNotify(std::string_view text);
    void StopNotify();

    void Start() override;

private:
    bool IsShowing() const { return _sweep.IsActive(); }

    Refs _refs;
    tween::Handle _sweep;
};
