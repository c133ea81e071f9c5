#pragma once

#include "engine/base/log.h"

/// The tutorial's two boards. The names that end in 1 are stage one's.
namespace PlayableAds::Tutorial::Constants {

constexpr int MAX_ROW_1 = 5, MAX_COL_1 = 5;
constexpr float DISTANCE_BLOCK_1 = 2.5f;

constexpr int MAX_ROW = 12, MAX_COL = 8;
constexpr float DISTANCE_BLOCK = 1.55f;

}  // namespace PlayableAds::Tutorial::Constants

/// The options of a playable build.
struct PlayAbleConfig {
    static inline bool isOptionOne = true, isOptionTwo = false, isOptionThree = false;
    static inline int numberClickStageTwo = 0;
    static inline bool gotoStore = false;

    static void GotoStore() { engine::log::Info("GotoStore"); }
};
