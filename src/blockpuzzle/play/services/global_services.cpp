/*
 * Keeps run-wide counters in the preferences, saves the game when the application quits, and
 * offers small helpers to destroy nodes and to quit.
 */
#include "blockpuzzle/play/services/global_services.h"

#include "blockpuzzle/play/game_data.h"
#include "engine/runtime/runtime.h"
#include "platform/preferences.h"

namespace {

// Adds in 64 bits and clamps, so a counter at 2147483647 stays there instead of wrapping to a
// negative number.
void AddToCounter(std::string_view key, int amount) {
    const int64_t sum = int64_t{platform::prefs::GetInt(key)} + amount;
    platform::prefs::SetInt(key, static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
}

}  // namespace

void GlobalServices::AddNumGames(int num) {
    AddToCounter(KEY_NUM_GAMES, num);
}

int GlobalServices::GetNumGames() {
    return platform::prefs::GetInt(KEY_NUM_GAMES);
}

void GlobalServices::UnlockDailyMode() {
    platform::prefs::SetInt(KEY_DAILY_MODE_UNLOCKED, 1);
}

void GlobalServices::LogGameEvent(std::string_view content) {
    // The prefix separates event counters from the other preferences: "play_game" is counted under
    // "key_play_game".
    AddToCounter("key_" + std::string(content), 1);
}

void GlobalServices::DestroySceneObject(const engine::Ref<engine::Node>& object) {
    if (object) object->DestroyObject();
}

// Waits first, so the current frame finishes before the loop is told to stop.
engine::Routine GlobalServices::Quit() {
    co_await engine::EndOfFrame();
    engine::Loop().quitRequested = true;
}

void GlobalServices::OnApplicationQuit() {
    SaveLoad::SaveGame();
}
