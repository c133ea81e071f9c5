#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "blockpuzzle/rules/game_define.h"

/// The block puzzle's best score and settings, kept in the preferences. Sound and haptics follow its switches
/// throughout the game. A change stays in memory until `Save`.
struct GameData {
    static constexpr const char* DONE_RATING = "done";

    bool isHex = false;  ///< not stored
    int bestScored = 0;
    int amountGameOver = 0;        ///< classic games finished
    bool isShowHighScore = false;  ///< the running game has had its new-best banner
    bool isSoundOff = false;
    bool isMusicOff = true;
    bool isVibrationOff = false;

    /// The day on which the rating prompt was last shown, or `DONE_RATING` once the player has rated.
    std::string DateRating;
    bool CanShowRating = false;  ///< not stored
    int NumberStarRated = -1;
    /// The day on which the home screen last reminded of the journey.
    std::string DateShowJourney;

    bool isHaveDeadBlock = GameDefine::IS_HAVE_DEAD_BLOCK_DEFAULT;
    bool isWinLineDeadBlock = GameDefine::IS_WIN_LINE_DEAD_BLOCK_DEFAULT;
    bool isCanRotate = GameDefine::IS_CAN_ROTATE_DEFAULT;

    /// The one record of the run, loaded on first use.
    static GameData& GetSharedGamedata();
    /// Puts a record of defaults in its place.
    static void CreateNewGameData() { GetSharedGamedata() = {}; }
    static GameData Load();
    void Save() const;

    /// A table of top scores, stored under the key followed by each place, from 0.
    static std::array<int, 3> GetArrayBestScore(std::string_view key);
    static void SaveArrayBestScore(std::span<const int> scores, std::string_view key);
    /// Only a score of 1000 or more, and only for a player who is signed in.
    static void PostScoreToLeaderboard(std::string_view leaderboard, int score);
    /// This game has no leaderboards of its own to post to.
    static void PostAllScoresToLeaderboard();

    /// Today as the two dates are written: "yyyy-MM-dd".
    static std::string Today();
    /// The rating prompt shows once a day at most, and never after a rating.
    bool IsNotShowRatingYet() const;
};

namespace SaveLoad {

inline GameData LoadGame() {
    return GameData::Load();
}

inline void SaveGame() {
    GameData::GetSharedGamedata().Save();
}

}  // namespace SaveLoad
