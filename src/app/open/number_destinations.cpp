/*
 * Starts number games from the home scene, each with the shared manager, profile and save set up
 * before PlayGame shows the screen. Journey games look up a level of the wanted mode, the daily
 * game resets today's challenge, and the classic one continues. The list then derives further
 * entries that start a game and at once lose or win it.
 */
#include "app/open/destinations.h"
#include "app/scenes/scenes.h"
#include "data/journey_profile_data.h"
#include "data/user_profile_data.h"
#include "engine/base/clock.h"
#include "events/daily/daily_challenge_save.h"
#include "events/journey/journey_controller.h"
#include "numberpair/flow/dialogs/dialog_complete_tutorial.h"
#include "numberpair/flow/game.h"
#include "numberpair/flow/game_manager.h"
#include "numberpair/flow/global_info.h"
#include "numberpair/flow/hud/in_game_hud.h"
#include "shell/portal/portal_screen_object.h"
#include "shell/screens/c_screen.h"

namespace app {
namespace {

using numberpair::Manager;

/// As the portal's Continue does, without its interstitial.
void OpenClassic() {
    // Has to be set before PlayGame, as in the other ways to start a game here.
    Manager().isContinue = true;
    PortalScreenObject::Ins()->PlayGame(GameMode::Classic);
}

/// The player's next level of this mode, or else the journey's first.
int FindLevel(GameMode mode) {
    const std::vector<JourneyLevel>& levels = JourneyController::JourneyLevels();
    // The first pass looks from the player's level onwards, the second from the start. Nodes count
    // from 0 and levels from 1: for a player on level 7, the node numbered 6 is the first that
    // qualifies. If the mode comes up only at level 4, the second pass finds it.
    for (const int from : {UserProfileData::Ins().journeyLevelToPlay, 1}) {
        const auto found = std::ranges::find_if(
            levels, [=](const JourneyLevel& node) { return node.level + 1 >= from && node.LevelData.Mode == mode; });
        if (found != levels.end()) return found->level + 1;
    }
    throw engine::Error("the journey has no level of this mode");
}

/// A level that was left unfinished goes on; any other starts anew.
void OpenJourneyLevel(GameMode mode) {
    UserProfileData& profile = UserProfileData::Ins();
    JourneyProfileData& journey = JourneyProfileData::Ins();
    GameManager& manager = Manager();

    const int level = FindLevel(mode);
    // Compares with the saved mode and the level to play before the lines below overwrite both.
    // Reading them later would make the two comparisons true for any level.
    manager.isContinue = journey.IsSavedJourney() && journey.CurGameMode == mode && level == profile.journeyLevelToPlay;
    profile.journeyLevelToPlay = level;
    profile.PlayJourneyLevel(JourneyController::GetJourneyNodeByLevel(level));
    journey.CurGameMode = mode;
    manager.SetGameMode(mode);
    manager.SetGamePlay(GamePlay::Journey);
    // Resets only after the mode and the kind of play are set, and leaves a continued game's
    // parameters alone.
    if (!manager.isContinue) manager.ResetGameParams();
    PortalScreenObject::Ins()->PlayGame(mode);
}

/// Today's challenge from its opening board, as the Daily tab starts it.
void OpenDaily() {
    UserProfileData& profile = UserProfileData::Ins();
    // A reference, not a copy: the reset and the target change the saved entry itself, and the
    // game keeps a pointer to it below.
    DailyChallengeData& day = DailyChallengeSave::Ins().GetOrCreateChallengeData(engine::wall::Today());
    day.Reset();
    day.ScoreTarget = profile.dailyTargetScore = Defines::DailyTargetScoresCalendar.front();
    Game::instance->DailyChallengeDataCurrent = &day;
    Manager().SetGamePlay(GamePlay::Daily);
    GlobalInfo::RestartGameMode(GameMode::Score);
    PortalScreenObject::Ins()->PlayGame(GameMode::Score);
}

void OpenTutorial() {
    CScreen::GetScreen(ScreenType::TutorialGameScreen, GameMode::Classic)->Show(true);
}

void OpenCompletedTutorial() {
    // The tutorial's screen is opened first, so that the dialog has it underneath.
    OpenTutorial();
    const auto dialog = DialogManager::Instance()->ShowDialog(DialogManager::DialogType::CompleteTutorial);
    dialog.As<DialogCompleteTutorial>()->Setup([] { Manager().ClickBtnContinueTutorial(); },
                                               [] { Manager().ClickBtnRestart(); });
}

void Win() {
    Manager().SetEndGame();
    // Gem games are won through a call of their own; the other modes share the one for scores.
    Manager().CurrenGameMode == GameMode::Gem ? Manager().WinGame() : Manager().WinScoreMode();
}

void Lose() {
    constexpr int POINTS = 80;

    GlobalInfo::AddScore(Manager(), POINTS);
    // The score was changed directly, so the display is brought up to date before the losing popup
    // is checked.
    Manager().GetGameRef()->InGameHUD->UpdateScoreIngame(Manager().CurrenGameMode);
    Manager().CheckPopupLoseDialogue();
}

}  // namespace

Destinations NumberDestinations() {
    using std::bind_front;
    const std::pair<std::string, engine::Action> games[] = {
        {"number-classic", OpenClassic},
        {"number-gem", bind_front(OpenJourneyLevel, GameMode::Gem)},
        {"number-block", bind_front(OpenJourneyLevel, GameMode::Block)},
        {"number-score", bind_front(OpenJourneyLevel, GameMode::Score)},
        {"number-daily", OpenDaily},
    };

    Destinations destinations = {
        {"number-tutorial", HOME_SCENE, {}, OpenTutorial},
        {"number-tutorial-complete", HOME_SCENE, {}, OpenCompletedTutorial},
    };
    for (const auto& [name, open] : games) {
        // Copies the game's action and the ending into the new action, which outlives the local
        // array of games.
        const auto ending = [open = open](void (*end)()) {
            return [=] {
                open();
                end();
            };
        };
        destinations.push_back({name, HOME_SCENE, {}, open});
        destinations.push_back({name + "-lost", HOME_SCENE, {}, ending(Lose)});
        // The classic game gets no winning entry. Five games thus give five plain entries, five
        // lost and four won, besides the two for the tutorial.
        if (name != "number-classic") destinations.push_back({name + "-won", HOME_SCENE, {}, ending(Win)});
    }
    return destinations;
}

}  // namespace app
