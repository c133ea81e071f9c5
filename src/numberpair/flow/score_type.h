#pragma once

#include "engine/base/archive.h"

/// The period of a best score, and its place in the profile's `Score`.
enum class ScoreType { None = -1, Day = 0, Week = 1, Month = 2, Year = 3, AllTime = 4 };

/// A period whose best score fell in this game, and whether the player has been told.
struct ScorePopup {
    ScoreType Type = ScoreType::Day;
    bool IsShown = false;

    void Fields(engine::Archive& field) {
        field("Type", Type);
        field("IsShown", IsShown);
    }
    bool operator==(const ScorePopup&) const = default;
};
