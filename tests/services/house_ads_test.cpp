#include <fstream>

#include "app/drive/eyes.h"
#include "services/ads/ads_manager.h"
#include "shell/portal/portal_screen_object.h"
#include "support/fixtures.h"

namespace {

struct Mode {
    const char* destination;
    /// The title of the ad that would offer it.
    const char* title;
};

class HouseAdsTest : public GameTest, public testing::WithParamInterface<Mode> {};

TEST_P(HouseAdsTest, NeverOfferTheModeOnTheScreen) {
    const Mode& mode = GetParam();
    Launch(mode.destination);
    Wait(5);
    for (int shown = 0; shown < 4; ++shown) {
        SCOPED_TRACE(shown);
        EXPECT_FALSE(app::Spot(mode.title)) << "on the banner";
        AdsManager::ForceShowInterstitial(engine::TheRun(), {}, "test", AdModes::NO_MODE);
        Drive("until Close Ad");
        EXPECT_FALSE(app::Spot(mode.title));
        Drive("tap Close Ad\nwait 0.5");
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, HouseAdsTest,
                         testing::Values(Mode{"number-classic", "Try number pairs"},
                                         Mode{"journey-level", "Set out on a journey"},
                                         Mode{"number-daily", "A new challenge every day"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

using HouseAdsOnTheWay = GameTest;

// Home is no mode, so the ad that the portal shows on the way into one must pass over where it goes.
TEST_F(HouseAdsOnTheWay, NeverOfferTheModeThePlayerIsGoingInto) {
    std::filesystem::create_directories(options.dataDir);
    options.configFile = options.dataDir / "remote.json";
    std::ofstream(options.configFile) << R"({"WaitingTimeForFirstInters": 0, "TimeWaitToShowInterstitial": 0})";
    Launch("home");
    Wait(3);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Each round brings a different ad up next.
        AdsManager::ForceShowInterstitial(engine::TheRun(), {}, "test", AdModes::NO_MODE);
        Drive("until Close Ad\ntap Close Ad\nwait 0.5\ntap Number pairs\nuntil Close Ad");
        EXPECT_FALSE(app::Spot("Try number pairs"));
        Drive("tap Close Ad\nuntil Back\ntap Back\nuntil Number pairs");
    }

    // A daily challenge is a game of number pairs too, which leaves only the journeys to offer.
    PortalScreenObject::Ins()->OnClick_Continue(GameMode::Score, GamePlay::Daily);
    Drive("until Close Ad\nuntil Set out on a journey");
}

}  // namespace
