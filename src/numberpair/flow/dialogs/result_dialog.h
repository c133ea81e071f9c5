// What the win and the game-over dialogs have in common.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "numberpair/board/game_mode.h"
#include "shell/dialogs/base_dialog.h"
#include "toolkit/util/game_utils.h"

namespace render {
class Particles;
}
namespace ui {
class Label;
}
class MultiImageTitle;

namespace numberpair {

/// Darkens the game, spells out a title, and only then shows the result and the ways on. Each showing starts hidden
/// and untappable, and takes one choice from the player.
class ResultDialog : public BaseDialog {
public:
    /// The frame's canvas group holds the result and its buttons; these stand outside it.
    struct Stage {
        engine::Ref<ui::Image> darkAnim;
        engine::Ref<MultiImageTitle> title_EN, title_VI;
        /// The two bursts of the opening banner.
        std::array<engine::Ref<render::Particles>, 2> winParticle;
    };

    /// The player wants another game. Emptied whenever the dialog hides.
    engine::Signal<> OnRestart;
    engine::Signal<> OnShow;

    void Hide(bool animation = true) override;

protected:
    ResultDialog(const Frame& frame, Stage stage) : BaseDialog(frame), _stage(std::move(stage)) {}

    /// Puts everything out of sight, and gives the sequence in which the screen darkens.
    tween::Sequence BeginShowing();
    /// Owns all that belongs to this showing, until the dialog hides.
    engine::Owner Showing() const { return _showing.get(); }
    MultiImageTitle& Title() const;
    /// Fades the result in, and lets its buttons be pressed.
    tween::Sequence Reveal();
    void AppendBannerOpening(const tween::Sequence& sequence, const engine::Ref<engine::Node>& banner) const;
    /// Counts from 0 into a label, each number followed by `suffix`.
    static tween::Handle CountUp(const engine::Ref<ui::Label>& label, int to, float seconds, const char* suffix = "");

    /// The one of three placements that goes with the kind of play.
    static const char* ByPlay(GamePlay play, const char* daily, const char* journey, const char* other);
    /// Goes on when the interstitial is over, or at once when there is none to show. `heading` is what the player
    /// goes into next.
    void AfterInterstitial(const char* placement, engine::Action next, GameUtils::Heading heading);
    /// The same for a button, and no further button will act.
    void Choose(const char* placement, engine::Action action, GameUtils::Heading heading);

    /// The number of the journey level being played, in a term such as "LEVEL {0}".
    static std::string LevelLine(std::string_view term = "TXT_NUMBER_LEVEL");
    static bool SpeaksVietnamese();

    const Stage _stage;

private:
    std::unique_ptr<engine::Tracked> _showing = std::make_unique<engine::Tracked>();
    bool _hasChosen = false;
};

}  // namespace numberpair
