#pragma once

#include "app/drive/eyes.h"
#include "data/data_test.h"
#include "data/user_profile_data.h"
#include "events/journey/journey_controller.h"

/// The whole game, with levels of the test's own making: the packaged ones are free to change.
class JourneyTest : public DataTest {
protected:
    static constexpr int SINGLE_CELL = 41, BIG_SQUARE = 1;
    /// From a level's start until its intro has let go of the board.
    static constexpr double INTRO_SECONDS = 4.5;

    static UserProfileData& Profile() { return UserProfileData::Ins(); }
    static bool Sees(std::string_view text) { return app::Spot(text).has_value(); }

    /// One gem in a top row that lacks only its last cell, and three single cells to place.
    static LevelData OneMoveLevel() {
        LevelData level;
        level.Target.GemTargetList = {{0, 1}};
        level.FirstBlockSpawn = {SINGLE_CELL, SINGLE_CELL, SINGLE_CELL};
        level.MapMatrix = "2,1,1,1,1,1,1,1,0\n0,0,0,0,0,0,0,0,0\n1,0,0,0,0,0,0,0,0";
        level.ColorMatrix = "0,1,1,1,1,1,1,1,0\n0,0,0,0,0,0,0,0,0\n1,0,0,0,0,0,0,0,0";
        for (int row = 3; row < 9; ++row) {
            level.MapMatrix += "\n0,0,0,0,0,0,0,0,0";
            level.ColorMatrix += "\n0,0,0,0,0,0,0,0,0";
        }
        return level;
    }

    /// Every level of the built-in journeys plays like this one. Their badges stay.
    void UseEverywhere(const LevelData& level) {
        Boot();
        for (const auto& journey : JourneyController::journeyCollection().journeyLevelData) {
            for (LevelData& own : journey->levelDatas) own.CopyOnlyData(level);
        }
    }

    void WinOneMoveLevel() {
        Drive("until Collect them all!");
        Wait(INTRO_SECONDS);
        Drive("place 0 8 0\nuntil Great job!");
    }
};
