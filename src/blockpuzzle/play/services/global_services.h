#pragma once

#include <string_view>

#include "engine/scene/object.h"

/// What the block game keeps for the whole run: the count of games, local event counters, and the save at quit.
class GlobalServices : public engine::Component {
public:
    static constexpr std::string_view KEY_DID_RATE_US = "DidRateUs";
    static constexpr std::string_view KEY_NUM_GAMES = "NumGames";
    static constexpr std::string_view KEY_DAILY_MODE_UNLOCKED = "dailyModeUnlocked";
    static constexpr const char* UpdateNotificationID = "UpdateWithNewGameData";

    static inline engine::Ref<GlobalServices> shareInstance;

    explicit GlobalServices(engine::Template canvasRankingNotification)
        : canvasRankingNotification(std::move(canvasRankingNotification)) {}

    const engine::Template canvasRankingNotification;

    static void AddNumGames(int num);
    static int GetNumGames();
    static bool ShowRateUs() { return false; }
    static bool DailyModeUnlocked() { return true; }
    static void UnlockDailyMode();

    // Each adds one to a counter in the preferences.
    static void LogPlayOneGame() { LogGameEvent("play_game"); }
    static void LogFinishOneGame() { LogGameEvent("finished_game"); }
    static void LogOnePlayEvent(std::string_view content) { LogGameEvent(content); }
    static void LogGameEvent(std::string_view content);

    static void DestroySceneObject(const engine::Ref<engine::Node>& object);
    /// Ends the game at the end of the frame.
    static engine::Routine Quit();

    void Awake() override { KeepAcrossScenes(); }
    void Start() override { shareInstance = this; }
    void OnApplicationQuit() override;
};
