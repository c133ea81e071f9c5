#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/base/archive.h"

/// An amount for each kind of gem. The profile keeps three: a Gem level's targets, the gems collected and those left.
struct GemLevelData {
    /// From gem kind to amount. No table and an empty table are different things: the first means "not begun".
    std::optional<std::map<int, int>> GemData;

    /// The table of the kinds whose amount is above 0.
    static GemLevelData GetLevelData(const std::vector<int>& gemAmount) {
        GemLevelData data{std::map<int, int>()};
        for (int kind = 0; kind < std::ssize(gemAmount); ++kind) {
            if (gemAmount[kind] > 0) data.GemData->emplace(kind, gemAmount[kind]);
        }
        return data;
    }

    void Reset() { GemData.reset(); }

    void Fields(engine::Archive& field) { field("GemData", GemData); }
    bool operator==(const GemLevelData&) const = default;
};
