// The number-pair game's part of the player's profile.
#pragma once

#include "engine/base/archive.h"

enum class Booster { None = -1, Add = 0, Hint = 1, Max = 2 };

/// The boosters in hand and the running score of each mode. Adds belong to the game in progress; hints are the
/// player's across all games.
struct UserInfo {
    int NumAdds = 0;
    int NumHints = 0;
    int ClassicBestScore = 0;
    int ClassicCurrentScore = 0;
    int ScoreModeCurrentScore = 0;
    int ScoreJourneyModeCurrentScore = 0;
    int BlockModeCurrentScore = 0;

    /// The Score mode's counter for the kind of play under way.
    int& CurrentScore();

    /// Makes `info` the profile's counters, then writes the profile and the daily store.
    static void Save(const UserInfo& info);
    static UserInfo& LoadDataClassic();

    void Fields(engine::Archive& field) {
        field("NumAdds", NumAdds);
        field("NumHints", NumHints);
        field("ClassicBestScore", ClassicBestScore);
        field("ClassicCurrentScore", ClassicCurrentScore);
        field("ScoreModeCurrentScore", ScoreModeCurrentScore);
        field("ScoreJourneyModeCurrentScore", ScoreJourneyModeCurrentScore);
        field("BlockModeCurrentScore", BlockModeCurrentScore);
    }
};
