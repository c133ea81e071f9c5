/*
 * Ties the home page's template to the game pages. Every build of the template hooks up the enter
 * event again, a show picks the tab from the last play, and entering a game records that play
 * before it asks for the mode's page.
 */
#include "shell/screens/portal_screen.h"

#include "data/user_profile_data.h"
#include "engine/base/log.h"
#include "numberpair/board/view/zq_game_animation.h"
#include "numberpair/flow/game_manager.h"
#include "numberpair/flow/game_mode_names.h"
#include "shell/portal/portal_screen_object.h"
#include "shell/portal/tab.h"
#include "toolkit/events/event_dispatch.h"

namespace {

ScreenType PageOf(GameMode mode) {
    switch (mode) {
        case GameMode::Gem: return ScreenType::GemGameScreen;
        case GameMode::Block: return ScreenType::BlockGameScreen;
        case GameMode::Score: return ScreenType::ScoreGameScreen;
        default: return ScreenType::ClassicGameScreen;
    }
}

}  // namespace

void PortalScreen::OnInit() {
    _obj = root->GetComponentInChildren<PortalScreenObject>();
    _obj->OnEnterGame.Connect(this, &PortalScreen::OnEnterGame);
}

void PortalScreen::OnShow() {
    // Coming back from a level leads to the map, but a launch never does.
    UserProfileData& profile = UserProfileData::Ins();
    if (Defines::IsFirstGetIntoLobby || profile.lastGamePlay != GamePlay::Journey) {
        _obj->ShowTab(TabDefines::TabHome);
        return;
    }
    _obj->ShowTab(TabDefines::TabJourney);
    // Used up here, so the next show opens the home tab unless another journey level was entered
    // in between.
    profile.lastGamePlay = GamePlay::None;
}

void PortalScreen::OnEnterGame(GameMode mode) {
    EventDispatch::Dispatch(bus::KillSeq);
    engine::log::Info(" OnEnterGame {}", numberpair::NameOf(mode));
    ZqGameAnimation::CURRENT_GAMEMODE = mode;
    GameManager& manager = numberpair::Manager();
    manager.IsGamePlaying = true;
    manager.SetCanGetNewHint(true);
    UserProfileData::Ins().lastGamePlay = manager.gamePlay();
    // `Show` gives no root when the template cannot be built. This page then stays current, so the
    // flag set above is taken back.
    if (!GetScreen(PageOf(mode), mode)->Show(false)) manager.IsGamePlaying = false;
}
