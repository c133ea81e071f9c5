#pragma once

#include <string>
#include <vector>

#include "engine/base/archive.h"

namespace levels {

/// What a run of levels is made from: its figures, and how it grows harder.
struct Plan {
    std::string name;
    /// The journey or the level collection whose levels these are, under the assets' folder.
    std::string file;
    /// The figures' names, one a level.
    std::vector<std::string> figures;
    /// The difficulty of the first and of the last level, from 0 to 100.
    int from = 0, to = 100;
    /// The levels that bring the first vase and the first rock. 0 is never.
    int vasesFrom = 0, rocksFrom = 0;
    /// 0 is never.
    int badgeEvery = 0;

    void Fields(engine::Archive& field) {
        field("name", name);
        field("file", file);
        field("figures", figures);
        field("from", from);
        field("to", to);
        field("vasesFrom", vasesFrom);
        field("rocksFrom", rocksFrom);
        field("badgeEvery", badgeEvery);
    }
};

}  // namespace levels
