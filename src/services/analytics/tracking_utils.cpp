/*
 * Turns moments of play into analytics events: its functions gather values from the block game,
 * the saved data and the journey, and pass them to FirebaseAnalyticsController. Those that need
 * GameController send nothing without it, and the classic ones also drop out in a journey.
 * LevelStart restarts the timers of TrackingTime, so it must come before LevelEnd, which reads
 * them. In between, the Count functions and CheckMaxCombo raise counters on the game, some of
 * which the closing events report.
 */
#include "services/analytics/tracking_utils.h"

#include <map>
#include <set>
#include <source_location>

#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/play/game_data.h"
#include "blockpuzzle/play/progress_data.h"
#include "data/user_profile_data.h"
#include "events/journey/journey_controller.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_defines.h"
#include "services/analytics/tracking_time.h"
#include "services/internet_connection_watcher.h"
#include "toolkit/util/text.h"

namespace TrackingUtils {
namespace {

using namespace FirebaseAnalyticsController;
using namespace TrackingDefines;
using toolkit::BoolText;

/// The block game, or null with a warning.
GameController* BlockGame(std::source_location caller = std::source_location::current()) {
    // The default argument is evaluated at the call, so the warning names the function that asked.
    if (!GameController::instance) engine::log::Warning("{} needs a block game", caller.function_name());
    return GameController::instance.Get();
}

bool IsClassic() {
    return !GameController::IsJourneyMode();
}

// A missing journey gives an empty name and a warning, and the event still goes out.
std::string JourneyTitle() {
    const auto journey = JourneyController::CurrentJourney();
    if (!journey) engine::log::Warning("An event finds no journey to name");
    return journey ? journey->GetTitle() : "";
}

const char* ModeName() {
    return IsClassic() ? "classic" : "journey";
}

/// Classic play has no levels, so each game counts as one.
int Level() {
    return IsClassic() ? GameData::GetSharedGamedata().amountGameOver : UserProfileData::Ins().journeyLevelToPlay;
}

std::string LevelName() {
    return IsClassic() ? "" : JourneyTitle();
}

// A saved game wins over the live score, so a resumed game reports the points it was saved with; a
// journey starts from 0.
int StartingScore(const GameController& game) {
    if (!IsClassic()) return 0;
    const auto& saved = ProgressData::GetGameProgressRavo();
    return saved ? saved->pointsScored : game.pointsScored;
}

// Takes pointers to members, so one body raises a pair of counters: CountRotate passes countRotate
// and countRotateStarEnd, and both go up by one, or neither when there is no game.
void Count(int GameController::*ofGame, int GameController::*ofCycle) {
    GameController* game = BlockGame();
    if (!game) return;
    ++(game->*ofGame);
    ++(game->*ofCycle);
}

// One is added to the event and to the node's level: event 0 goes out as level_mode 1, and a node
// at level 4 as level 5. Without a node, journeyLevelToPlay is sent unchanged.
void EndNumberJourneyLevel(bool success) {
    const UserProfileData& profile = UserProfileData::Ins();
    const auto node = JourneyController::GetJourneyNodeByLevel(profile.journeyLevelToPlay);
    if (!node) engine::log::Warning("An event finds no journey level {}", profile.journeyLevelToPlay);
    LogEventParams(LEVEL_END, {{"level_mode", int64_t{profile.currentJourneyEvent} + 1},
                               {"level", node ? node->level + 1 : profile.journeyLevelToPlay},
                               {"success", BoolText(success)}});
}

}  // namespace

void LevelStart(std::string placement) {
    GameController* game = BlockGame();
    if (!game) return;
    // Both timers restart whatever the placement; only "new" also resets the game's cycle data.
    TrackingTime::Instance()->StartTrackingTime();
    TrackingTime::Instance()->StartTrackingTimeSession();
    if (placement == "new") game->ResetDataCycleStartEnd();

    // The values are read now and copied into the lambda, because the connection answer may come
    // later, when the score or the mode may have changed.
    const auto send = [mode = ModeName(), level = Level(), placement, score = StartingScore(*game),
                       name = LevelName()](bool online) {
        const char* internet = online ? "on" : "off";
        engine::log::Info(
            "TrackingUtils LevelStart mode = {} ; level = {} ; placement = {} ; score = {} ; name =  {} ; internet = "
            "{}",
            mode, level, placement, score, name, internet);
        LogEventParams(LEVEL_START, {{"mode", mode},
                                     {"level", level},
                                     {"placement", placement},
                                     {"score", score},
                                     {"name", name},
                                     {"internet", internet}});
    };
    InternetConnectionWatcher::Instance()->CheckInternet(engine::TheRun(), send);
}

void LevelEnd(std::string result) {
    GameController* game = BlockGame();
    if (!game) return;
    // Added rather than set, so timer_final can grow over several rounds: 40 seconds kept and a
    // session of 25 give 65. The timer field covers the latest round alone, pauses included.
    game->timerFinal += TrackingTime::Instance()->EndTrackingTimeSession();

    // Counts of 3 and 5 give streak3combo5; a journey sends a fixed zero text, so the field is
    // there in both modes.
    const std::string comboStreak =
        IsClassic() ? fmt::format("streak{}combo{}", game->countStreakComboStarEnd, game->countMaxComboStarEnd)
                    : "streak0combo0";
    LogEventParams(LEVEL_END, {{"mode", ModeName()},
                               {"level", Level()},
                               {"result", std::move(result)},
                               {"timer", TrackingTime::Instance()->EndTrackingTime()},
                               {"timer_final", game->timerFinal},
                               {"block_placement", game->countPutBlockOnBoard},
                               {"rotate_use", game->countRotate},
                               {"revive_use", game->countUseRevive},
                               {"combo_streak", comboStreak},
                               {"score", IsClassic() ? game->pointsScored : 0},
                               {"name", LevelName()}});
}

void ReviveShow() {
    LogEvent(REVIVE_SHOW);
}

void ReviveSuccess() {
    LogEvent(REVIVE_SUCCESS);
}

void TutorialComplete() {
    LogEvent(TUTORIAL_COMPLETE);
}

void PlayNormal(std::string placement) {
    if (IsClassic()) LogEventParam(NORMAL_START, "Placement", std::move(placement));
}

void PlayResume() {
    if (IsClassic()) LogEvent(NORMAL_RESUME);
}

void EndGameClassic(int score) {
    const GameController* game = BlockGame();
    if (!game || !IsClassic()) return;
    LogEventParams(NORMAL_END,
                   {{"Score", score}, {"block_gen", game->countGenBlock}, {"rotate_use", game->countRotate}});
}

void TrackingCombo(int length, int points, int pieceId) {
    const GameController* game = BlockGame();
    if (!game || !IsClassic()) return;
    LogEventParams(COMBO, {{"level", Level()},
                           {"streak", game->countStreakCombo},
                           {"length", length},
                           {"score", points},
                           {"block_type", pieceId}});
    engine::log::Info("TrackingUtils TrackingCombo level = {} ; streak = {} ; length = {} ; score = {}", Level(),
                      game->countStreakCombo, length, points);
}

void TrackingUAScore(int score) {
    if (!IsClassic()) return;
    // Must still be the best from before this score was stored: once the two are equal, no
    // threshold lies between them.
    const int best = GameData::GetSharedGamedata().bestScored;
    for (int threshold : {500, 1000, 2000, 3000, 5000, 7000, 10000}) {
        // With best 1500 and score 2400 it sends ua_score_2000. The return stops at the lowest
        // fit, so best 400 and score 1200 send ua_score_500 alone.
        if (best < threshold && threshold <= score) return LogEvent(fmt::format("{}{}", UA_SCORE, threshold));
    }
}

void CountGenBlock() {
    Count(&GameController::countGenBlock, &GameController::countGenBlockStarEnd);
}

void CountRotate() {
    Count(&GameController::countRotate, &GameController::countRotateStarEnd);
}

void CountPutBlock() {
    Count(&GameController::countPutBlockOnBoard, &GameController::countPutBlockOnBoardStarEnd);
}

void CountStreakCombo() {
    Count(&GameController::countStreakCombo, &GameController::countStreakComboStarEnd);
}

void CountRevive() {
    if (GameController* game = BlockGame()) ++game->remainReviveStarEnd;
}

// Meant for each combo, record or not: the event goes out every time in classic play, while both
// maxima are kept in a journey too, where TrackingCombo returns early.
void CheckMaxCombo(int combo, int points, int pieceId) {
    GameController* game = BlockGame();
    if (!game) return;
    TrackingCombo(combo, points, pieceId);
    game->countMaxCombo = std::max(game->countMaxCombo, combo);
    game->countMaxComboStarEnd = std::max(game->countMaxComboStarEnd, combo);
}

void ShowJourney(std::string name) {
    LogEventParam(JOURNEY_SHOW, "name", std::move(name));
}

void JoinJourney(std::string name) {
    LogEventParam(JOURNEY_JOIN, "name", std::move(name));
}

void EnterJourneyFromHome(std::string name) {
    LogEventParam(JOURNEY_ENTER_FROM_HOME, "name", std::move(name));
}

void TrackingPassJourney(int level, int journeyIndex) {
    static const std::map<int, std::set<int>> MILESTONES = {{0, {5, 10, 15, 20}}, {1, {10, 20, 50}}, {2, {10, 20, 50}}};

    engine::log::Info("TrackingPassJourney {} {}", level, journeyIndex);
    // The level must match a milestone exactly: index 0 with level 5 sends
    // Journey1_complete_level_5, and level 6 sends nothing. The first test guards the call to at,
    // which throws for an unknown key.
    if (MILESTONES.contains(journeyIndex) && MILESTONES.at(journeyIndex).contains(level)) {
        LogEvent(fmt::format("Journey{}_complete_level_{}", journeyIndex + 1, level));
    }
}

void CompleteJourney() {
    LogEventParam(JOURNEY_COMPLETE, "name", JourneyTitle());
}

void StartJourney() {
    LogEventParams(LEVEL_JOURNEY_START,
                   {{"name", JourneyTitle()}, {"level", UserProfileData::Ins().journeyLevelToPlay}});
}

// Unlike StartJourney, this needs the block game, since the counters come from it; without one
// nothing is sent.
void EndJourney(bool success) {
    const GameController* game = BlockGame();
    if (!game) return;
    LogEventParams(LEVEL_JOURNEY_END, {{"name", JourneyTitle()},
                                       {"level", UserProfileData::Ins().journeyLevelToPlay},
                                       {"success", BoolText(success)},
                                       {"block_gen", game->countGenBlock},
                                       {"rotate_use", game->countRotate},
                                       {"revive", game->countUseRevive}});
}

// Sends LEVEL_END, not the LEVEL_JOURNEY_END that EndJourney sends with its counters.
void WinJourney() {
    EndNumberJourneyLevel(true);
}

void LoseJourney() {
    EndNumberJourneyLevel(false);
}

}  // namespace TrackingUtils
