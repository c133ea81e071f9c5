#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "numberpair/board/game_mode.h"

class Tab;

namespace shell {
class HomeOpening;
}

/// The portal's buttons and popups, and the doors from it into both games.
class PortalScreenObject : public engine::Component {
public:
    using Buttons = std::vector<engine::Ref<ui::Button>>;

    struct Refs {
        Buttons btnNewGame, btnContinue, btnSetting;
        engine::Ref<ui::Button> trophyMenuButton, playJourney, btnBannerMap, btnTutorialDaily;
        /// The best of the day, the week, the month, the year and all time.
        std::array<engine::Ref<ui::Label>, 5> scores;
        engine::Ref<shell::HomeOpening> opening;
        engine::Template canvasRatingTemplate;
        engine::Ref<Tab> tabHome, tabScore;
    };

    /// None outside the home scene.
    static engine::Ref<PortalScreenObject> Ins() { return _instance; }

    explicit PortalScreenObject(Refs refs) : _refs(std::move(refs)) {}

    engine::Signal<GameMode> OnEnterGame;

    /// By one of the `TabDefines` names.
    void ShowTab(std::string_view name);

    /// Opens the number-pair game.
    void PlayGame(GameMode mode);
    /// The same after an interstitial, going on with the stored board.
    void OnClick_Continue(GameMode mode, GamePlay gamePlay);
    /// Starts the classic block puzzle.
    void EnterMainBoard();
    /// Starts the journey's current level.
    void PlayJourney();
    void CheckInternetPlayJourney();
    void OnClickBtnBannerMap();

    /// Shows whichever journey popup is due today, and tells whether one was.
    bool CheckShowPopupJourney();
    /// Announces the next journey, moving the player on to it, or reminds of the running one.
    bool ShowPopupRemindJourney(bool isTimeout);

    void OnClick_BtnTutorialDaily();
    /// Shows the daily tutorial, once in a profile's life.
    void CheckShowTutorialDaily();

    void UpdateDisplay();
    void UpdateScore();
    /// Shows the continue buttons only when there is a number-pair game worth continuing.
    void DisplayContinueButton();

    void Awake() override;
    void Start() override;

private:
    void WireButtons();
    void PlayOpening();
    void WatchHomeTab();
    void ShowPopupOnTabChange();
    void CheckShowRatingPanel();
    void WhenOnline(engine::Action action);

    static inline engine::Ref<PortalScreenObject> _instance;

    Refs _refs;
    bool _isPlayAnim = false;
};
