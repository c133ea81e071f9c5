/*
 * Lists the pop-ups and end screens of the block game as destinations that can be opened by name.
 * Those in a game borrow the preparation of another destination and act on the running game after
 * a delay; those in the menu open a prefab on the menu scene. The helpers only build closures, so
 * nothing happens until a destination is used.
 */
#include "app/open/destinations.h"
#include "app/scenes/scenes.h"
#include "blockpuzzle/play/debug/canvas_debug.h"
#include "blockpuzzle/play/debug/cheat_component.h"
#include "blockpuzzle/play/game_data.h"
#include "blockpuzzle/play/hud/ads_break_component.h"
#include "blockpuzzle/play/menu/canvas_main_menu.h"
#include "blockpuzzle/play/menu/daily_mode.h"
#include "blockpuzzle/play/popups/prefabs.h"
#include "engine/engine.h"
#include "events/journey/play/journey_logic_controller.h"
#include "toolkit/events/event_dispatch.h"

namespace app {
namespace {

namespace prefab = blockpuzzle::prefab;

using GameAction = std::function<void(GameController&)>;

/// Does something in the block scene of another destination, once its game has started.
Destination InGame(std::string name, GameAction action, std::string game = "block", float afterSeconds = 0.3f) {
    const auto open = [=] {
        // The controller is looked up again when the delay ends, and the action works on the one
        // that is current then.
        tween::DelayedCall(GameController::instance, afterSeconds, [action] { action(*GameController::instance); });
    };
    // The other destination is found by name only when the preparation runs, not while this list
    // is being built. The name must therefore exist by then.
    return {std::move(name), BLOCK_SCENE, [game] { engine::Invoke(FindDestination(game).prepare); }, open};
}

Destination InJourneyLevel(std::string name, GameAction action) {
    // This replaces the usual 0.3 seconds, so that the action waits until the level's intro is
    // over.
    constexpr float INTRO_SECONDS = 4;

    return InGame(std::move(name), std::move(action), "journey-level", INTRO_SECONDS);
}

// The closure keeps the pointer and not the text, so the popup's name must outlive the
// destination.
Destination InMenu(std::string name, const char* popup) {
    return {std::move(name), blockpuzzle::MAIN_MENU_SCENE, {}, [popup] { prefab::Open(popup); }};
}

// Both scores are set before the game ends, since the end is reached with them in place. 1260
// against 4820 falls short of the best, while 5140 against 4820 beats it.
GameAction EndWith(int score, int earlierBest) {
    return [=](GameController& game) {
        GameData::GetSharedGamedata().bestScored = earlierBest;
        game.pointsScored = score;
        game.GameOver();
    };
}

void OfferRating(GameController&) {
    // The game is paused before the pop-up opens, so it does not run on beneath it.
    CanvasGame::PauseGame();
    prefab::Open(prefab::RATING);
}

void ShowNotice(GameController&) {
    EventDispatch::Dispatch(terms::Translate("TXT_BLOCK_NO_AD"), EventDispatch::ShowNotify);
}

void ShowAdBreak(GameController&) {
    engine::FindComponent<AdsBreakComponent>()->PreviewBanner();
}

/// A production build has no panel to open.
void OpenCheats(GameController&) {
    if (const auto cheats = engine::FindComponent<CheatComponent>()) cheats->OnClickCheat();
}

void ShowDebugText(GameController&) {
    prefab::Open(prefab::DEBUG_TEXT);
    // The message comes after the prefab is opened, so that there is a text on the screen to show
    // it.
    CanvasDebug::LogMessage("Debug messages appear here.");
}

}  // namespace

Destinations BlockPopupDestinations() {
    return {
        InGame("block-pause", &GameController::PauseGame),
        InGame("block-game-over", EndWith(1260, 4820)),
        InGame("block-new-best", EndWith(5140, 4820)),
        InGame("block-revive", [](GameController& game) { game.ShowFeatureEndGame(false, /*isCheatRevive=*/true); }),
        InGame("block-rating", OfferRating),
        InGame("block-notice", ShowNotice),
        InGame("block-ad-break", ShowAdBreak),
        InGame("block-cheats", OpenCheats),
        InGame("block-debug-text", ShowDebugText),
        InJourneyLevel("journey-lost", &GameController::ClickGameOver),
        InJourneyLevel("journey-passed", [](GameController& game) { game.JourneyLogicController->CheatPassLevel(); }),

        {"block-menu", blockpuzzle::MAIN_MENU_SCENE},
        {"block-menu-unlocked", blockpuzzle::MAIN_MENU_SCENE, {}, DailyModeButton::UnlockDailyMode},
        InMenu("block-menu-pop-up", prefab::MENU_POP_UP),
        InMenu("block-menu-settings", prefab::MORE_SETTINGS),
        InMenu("block-skins", prefab::SELECT_SKIN),
        InMenu("block-new-game", prefab::NEW_GAME),
        InMenu("block-ranking", prefab::RANKING_NOTIFICATION),
        InMenu("block-exit", prefab::EXIT_GAME),
        InMenu("block-daily-intro", prefab::DAILY_MODE_INTRO),
        InMenu("block-daily-lost", prefab::DAILY_MODE_LOST),
        InMenu("block-daily-won", prefab::DAILY_MODE_WON),
        InMenu("block-hat-tutorial", prefab::MAGIC_HAT_TUTORIAL),
        InMenu("block-hats-received", prefab::ADD_MAGIC_HAT),
    };
}

}  // namespace app
