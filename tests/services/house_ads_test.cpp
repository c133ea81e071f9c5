#include "app/drive/eyes.h"
#include "services/ads/ads_manager.h"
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
        AdsManager::ForceShowInterstitial(engine::TheRun(), {}, "test");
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

}  // namespace
