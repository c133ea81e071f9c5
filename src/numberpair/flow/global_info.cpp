/*
 * Changes the player's scores and booster stocks and writes them to the profile. All of it works
 * on the single record inside UserProfileData, reached through userInfo(), so a change is live at
 * once but lasts only after a save. SaveUserInfo stores the profile and the daily challenge, while
 * SaveGame hands over to Game for the board; the booster functions call both.
 */
#include "numberpair/flow/global_info.h"

#include <limits>

#include "data/game_config.h"
#include "data/user_profile_data.h"
#include "events/daily/daily_challenge_save.h"
#include "numberpair/flow/game.h"
#include "numberpair/flow/game_manager.h"
#include "services/analytics/firebase_analytics_controller.h"

// Journey games keep their score apart from plain Score games. The manager is asked only once a
// Game exists; before that the plain score is used.
int& UserInfo::CurrentScore() {
    const bool inJourney = Game::instance && numberpair::Manager().IsJourneyMode();
    return inJourney ? ScoreJourneyModeCurrentScore : ScoreModeCurrentScore;
}

// SaveUserInfo passes the profile's own record, so the assignment then copies it onto itself; it
// matters only for a separate UserInfo.
void UserInfo::Save(const UserInfo& info) {
    UserProfileData::Ins().GameplaySaved = info;
    UserProfileData::Ins().Save();
    DailyChallengeSave::Ins().Save();
}

UserInfo& UserInfo::LoadDataClassic() {
    return UserProfileData::Ins().GameplaySaved;
}

namespace GlobalInfo {
namespace {

/// Null in Gem mode, which keeps no score.
int* CounterOf(GameMode mode) {
    switch (mode) {
        case GameMode::Classic: return &userInfo().ClassicCurrentScore;
        case GameMode::Block: return &userInfo().BlockModeCurrentScore;
        case GameMode::Score: return &userInfo().CurrentScore();
        default: return nullptr;
    }
}

// Each period is tested by itself, and an equal score does not count as a new best. BestScoreType
// ends as the last period beaten: 500 against 300 for the day, 400 for the week and 900 for the
// month raises the first two and leaves Week, if the year and all-time bests are higher too.
void RaiseBestScores(int score) {
    using enum ScoreType;
    UserProfileData& profile = UserProfileData::Ins();
    for (const ScoreType period : {Day, Week, Month, Year, AllTime}) {
        if (score <= profile.BestScore(period)) continue;
        profile.BestScore(period) = score;
        profile.IsBestScoreUpdated = true;
        profile.AddScoreType(period, false);
        numberpair::Manager().BestScoreType = period;
        if (period == AllTime) userInfo().ClassicBestScore = score;
    }
}

void TakeOne(int& stock) {
    // 3 becomes 2, while 1 and 0 both give 0, so a stock never drops below zero.
    stock = std::max(stock, 1) - 1;
}

}  // namespace

UserInfo& userInfo() {
    return UserInfo::LoadDataClassic();
}

void AddScore(GameManager& manager, int points) {
    if (!numberpair::InTutorial()) AddScore(manager.CurrenGameMode, points);
}

void AddScore(GameMode mode, int points) {
    // The sum is made in 64 bits and capped, so 2147483640 plus 20 stops at 2147483647 instead of
    // overflowing.
    if (int* counter = CounterOf(mode)) {
        *counter = static_cast<int>(std::min<int64_t>(int64_t{*counter} + points, std::numeric_limits<int>::max()));
        if (mode == GameMode::Classic) RaiseBestScores(*counter);
    }
    numberpair::Manager().CheckShowBestScore();
}

// In the tutorial an add costs nothing and is not logged, yet both saves still run.
void UseAdd() {
    if (!numberpair::InTutorial()) {
        ++UserProfileData::Ins().checkHandHint;
        TakeOne(userInfo().NumAdds);
        FirebaseAnalyticsController::LogEvent(TRACKING_USE_ADD_ROW);
    }
    SaveUserInfo();
    SaveGame();
}

void InitDefaultAdds() {
    userInfo().NumAdds = GameConfig::GetNumOfPlus();
    SaveUserInfo();
    SaveGame();
}

engine::Routine UseHintIE() {
    TakeOne(userInfo().NumHints);
    FirebaseAnalyticsController::LogEvent(TRACKING_USE_HINT);
    co_await engine::NextFrame();
    SaveUserInfo();
    co_await engine::NextFrame();
    SaveGame();
}

void RestartGameMode(GameMode mode) {
    UserProfileData::Ins().RestartNewGame(mode);
    // Cleared before the save, so that the stored record starts from zero too.
    if (int* counter = CounterOf(mode)) *counter = 0;
    SaveUserInfo();
}

bool FirstUseBoosterCheck(Booster type) {
    // Reading the flag also clears it, so ask only when acting on the answer. The change is not
    // saved here, and at() throws for a booster outside the array.
    return std::exchange(UserProfileData::Ins().FirstUserBooster.at(static_cast<size_t>(type)), false);
}

void SaveGame() {
    Game::instance->SaveGame();
}

void LoadGame() {
    Game::instance->LoadSaveGame();
}

void SaveUserInfo() {
    UserInfo::Save(userInfo());
}

}  // namespace GlobalInfo
