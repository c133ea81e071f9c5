/*
 * Runs the ad manager inside the started services and checks what callers are told, how often ads
 * may appear and which events are reported. A request's callback comes from Note(), which gathers
 * the answers in results, while Drive() plays the user and Wait() lets time run. Intervals of
 * minutes are skipped by shifting the wall clock. Tests that need failures install BrokenNetwork
 * after Boot() and before the services come up, so that the manager meets it from its first load.
 */
#include "data/user_profile_data.h"
#include "platform/ad_network.h"
#include "platform/preferences.h"
#include "services/ads/ads_manager.h"
#include "services/ads/splash_ad_callback.h"
#include "services/services_test.h"
#include "services/startup/init_modules.h"
#include "services/startup/initialiser.h"
#include "support/console_capture.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/util/game_utils.h"

namespace {

using platform::AdFormat;
using testing::ElementsAre;
using Kind = platform::AdEvent::Kind;

/// A network whose loads and shows all fail. It notes when each load was asked for.
struct BrokenNetwork : platform::AdNetwork {
    // Reports itself started at once, so nothing but the loads and shows stands in the manager's
    // way.
    void Start(std::string_view, std::string_view) override { ReportStarted(); }
    void SetVerboseLogging(bool) override {}
    void Load(const platform::AdUnit& unit) override {
        // Stamped in real time, so that the gaps between entries show how long the manager waited
        // before asking again.
        loads[unit.format].push_back(engine::time::Real());
        // The failure is reported from inside the request, with no delay of the network's own.
        // Whatever time passes before the next load is therefore the manager's doing.
        Report({.kind = Kind::LoadFailed, .unit = unit});
    }
    bool IsReady(const platform::AdUnit&) const override { return claimsToBeReady; }
    void Show(const platform::AdUnit& unit, const platform::AdShowing&) override {
        Report({.kind = Kind::DisplayFailed, .unit = unit});
    }
    void CreateBanner(const platform::AdUnit&, BannerEdge) override {}
    void MoveBanner(const platform::AdUnit&, BannerEdge) override {}
    void SetBannerParameter(const platform::AdUnit&, std::string_view, std::string_view) override {}
    void HideBanner(const platform::AdUnit&) override {}

    using AdNetwork::Report;
    // While this is false the manager finds nothing to show. A test sets it to true to get as far
    // as Show, and so to a failed display.
    bool claimsToBeReady = false;
    std::map<AdFormat, std::vector<double>> loads;
};

class AdsTest : public ServicesTest {
protected:
    // Moves the wall clock on in one step, so that a wait of minutes costs the test no frames.
    static void PassWallTime(double seconds) { engine::wall::Shift(engine::TimeSpan::FromSeconds(seconds)); }

    // Answers are kept in the order they arrive, and a callback that is never called leaves no
    // entry. An exact match on results therefore also proves that nobody was answered twice. The
    // callback holds the fixture's address, so it must not outlive the test.
    std::function<void(bool)> Note() {
        return [this](bool result) { results.push_back(result); };
    }

    std::vector<bool> results;
};

TEST_F(AdsTest, AnInterstitialWaitsOutItsInterval) {
    Start();
    PassWallTime(180);
    AdsManager::ShowInterstitial(engine::TheRun(), Note(), "first", AdModes::NO_MODE);
    Drive("tap Close Ad\n wait 0.2");

    // The interval counts from the last ad and not from the last request. At 119 s the request is
    // refused, and 1 s more is enough, which it would not be if the refusal had started the wait
    // anew.
    PassWallTime(119);
    AdsManager::ShowInterstitial(engine::TheRun(), Note(), "too soon", AdModes::NO_MODE);
    Drive("wait 0.2\n absent Close Ad");
    PassWallTime(1);
    AdsManager::ShowInterstitial(engine::TheRun(), Note(), "in time", AdModes::NO_MODE);
    Drive("tap Close Ad\n wait 0.2");
    EXPECT_THAT(results, ElementsAre(true, false, true));
    // Three requests but two ads: the refused one is not counted as a view.
    EXPECT_EQ(platform::prefs::GetInt("AD_VIEW"), 2);
}

TEST_F(AdsTest, ARewardedAdPaysOnlyWhenWatchedAndHoldsTheGameMeanwhile) {
    Start();
    std::vector<bool> blocks;
    EventDispatch::AddEvent(
        engine::TheRun(), [&](bool blocked) { blocks.push_back(blocked); }, Event::SetInputBlocker);
    // The two rounds lie on either side of the time needed for the reward: closing after 4.5 s
    // answers false, closing after 5.1 s answers true.
    for (const char* watching : {"wait 4.5", "wait 5.1"}) {
        AdsManager::ShowRewardBasedVideo(engine::TheRun(), Note(), "hint");
        // Asked for while the first request is still open, so it is dropped without an answer.
        // Otherwise results would hold more than one entry for each round.
        AdsManager::ShowRewardBasedVideo(engine::TheRun(), Note(), "ignored");
        Drive("until Close Ad");
        // Read once the ad is up. The game clock must show the same value after several seconds of
        // watching, which proves that the game stands still behind the ad.
        const double gameTime = engine::time::Now();
        Drive(watching);
        EXPECT_EQ(engine::time::Now(), gameTime);
        Drive("tap Close Ad\n wait 0.2");
    }
    EXPECT_THAT(results, ElementsAre(false, true));
    // Each round blocks input once and frees it once, whether or not the reward was earned.
    EXPECT_THAT(blocks, ElementsAre(true, false, true, false));
}

TEST_F(AdsTest, OfflineARewardedRequestGetsANoticeAndNoAnswer) {
    options.services = "offline";
    Start();
    std::string notice;
    EventDispatch::AddEvent(
        engine::TheRun(), [&](std::string text) { notice = text; }, EventDispatch::ShowNotify);
    AdsManager::ShowRewardBasedVideo(engine::TheRun(), Note(), "hint");
    Wait(1);
    EXPECT_EQ(notice, "Please check your \n internet connection");
    // Offline the callback is not called, not even with false, so a caller must not wait for it
    // before going on.
    EXPECT_TRUE(results.empty());
}

TEST_F(AdsTest, FailedLoadsBackOffAndTheBannerDoesNotSpin) {
    Boot();
    auto& network = platform::AdNetwork::Install<BrokenNetwork>();
    Start(70);

    // A reference into a std::map stays valid when other formats are added, so this list goes on
    // growing and can be read again at the end of the test.
    const std::vector<double>& loads = network.loads[AdFormat::Interstitial];
    ASSERT_EQ(loads.size(), 4u);
    // The expected gaps are 1 + 4 = 5 s, 1 + 8 = 9 s and 1 + 16 = 17 s.
    for (size_t retry = 1; retry < loads.size(); ++retry)
        EXPECT_NEAR(loads[retry] - loads[retry - 1], 1 + (2 << retry), 0.2);
    // Start ran for 70 s, so this allows the banner one load a second on average. A banner that
    // asked again on each failure without waiting would go far beyond it.
    EXPECT_LE(network.loads[AdFormat::Banner].size(), 70u);

    // Two more loads within 6 s fit a fresh request and its first retry 5 s later. A back-off that
    // carried on from 17 s would not get there in time.
    AdsManager::RequestAdsInGame();
    Wait(6);
    EXPECT_EQ(loads.size(), 6u);
}

TEST_F(AdsTest, APaidImpressionIsReportedThreeTimesInOrder) {
    Boot();
    auto& network = platform::AdNetwork::Install<BrokenNetwork>();
    Start();
    // The network is never ready here, so no ad comes up. The call serves to leave its placement,
    // game_over, which the revenue report below must carry.
    AdsManager::ShowInterstitial(engine::TheRun(), {}, "game_over", AdModes::NO_MODE);
    network.Report({.kind = Kind::RevenuePaid,
                    .unit = {AdFormat::Interstitial},
                    .impression = {.revenue = 0.25, .adFormat = "INTER"}});
    Wait(0.1);

    // The pattern fixes the order as well as the content. The revenue of 0.25 appears as 0.25 x
    // 1,000,000 = 250000.
    EXPECT_THAT(Journal(),
                testing::ContainsRegex("\"ad_revenue_sdk\".*250000.*game_over.*\"ad_impression\".*applovinmax"));
    // An exact comparison is fine because 0.25 has an exact binary form.
    EXPECT_EQ(FirebaseAnalyticsController::GetLifeTimeRevenue(), 0.25f);
}

TEST_F(AdsTest, AdsOnResumeAreThirtyFiveSecondsApart) {
    Configure(R"({"AppOpenEnabled": true, "TimeWaitToShowInterstitial": 1})");
    Start();
    SplashAdCallback::IsEnable = true;
    AdsManager::RequestAdsInGame();
    const auto comeBackAfter = [&](double seconds) {
        AdsManager::IsInterruptToShowAds = false;  // as the block puzzle does after each ad
        PassWallTime(seconds);
        Drive("background\n foreground\n wait 0.2");
    };

    // The first return shows an ad. After 30 s the next return shows none, and 5 s later, 35 s
    // after that ad, one comes up again. The return without an ad does not restart the count.
    comeBackAfter(5);
    Drive("tap Close Ad\n wait 0.2");
    comeBackAfter(30);
    Drive("absent Close Ad");
    comeBackAfter(5);
    Drive("until Close Ad");
}

TEST_F(AdsTest, EachDummyPanelCanBeClosed) {
    Configure("{}");
    // This selects the network, so it has to be on disk before Start.
    std::ofstream(options.dataDir / "settings.json") << R"({"adNetwork": "Dummy"})";
    Start();
    PassWallTime(200);
    AdsManager::RequestAdsInGame();

    AdsManager::ShowAppOpen(engine::TheRun(), Note(), "", AdvertisingModules::Dummy);
    Drive("tap Close\n wait 0.1");
    AdsManager::ForceShowInterstitial(engine::TheRun(), Note(), "", AdModes::NO_MODE);
    Drive("tap Close\n wait 0.1");
    // The rewarded panel has two ways out: Close answers false and Reward answers true, which
    // gives the last two results.
    for (const char* button : {"tap Close", "tap Reward"}) {
        AdsManager::ShowRewardBasedVideo(engine::TheRun(), Note(), "");
        Drive(std::string(button) + "\n wait 0.1");
    }
    Drive("absent Ad");
    EXPECT_THAT(results, ElementsAre(true, true, false, true));
}

TEST_F(AdsTest, TheToolkitsWayToAnInterstitialRefusesAtOnceAndAnswersAfterTheAd) {
    Start();
    GameUtils::ShowInters(engine::TheRun(), Note(), "too soon", AdModes::NO_MODE);
    // Checked before any frame has run, so the refusal must come from within the call itself.
    EXPECT_THAT(results, ElementsAre(false));

    PassWallTime(180);
    GameUtils::ShowInters(engine::TheRun(), Note(), "in time", AdModes::NO_MODE);
    Drive("tap Close Ad\n wait 0.2");
    EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(AdsTest, AnAdThatFailsToShowEndsAsNotShownAndCountsOnlyItsMilestones) {
    Boot();
    auto& network = platform::AdNetwork::Install<BrokenNetwork>();
    network.claimsToBeReady = true;
    Start();
    // The counters start just short of their milestones. Views go from 3 to 5 with the two shows
    // below, although both displays fail. Clicks go from 1 to 3 with the interstitial and the
    // rewarded ad. The banner's click is reported but not counted, or ad_click_3 would come before
    // ADS_REWARD_CLICK.
    platform::prefs::SetInt("AD_VIEW", 3);
    platform::prefs::SetInt("AD_CLICK", 1);
    const FakeAnalytics& analytics = WatchEvents();
    // A failed display must still send the end event, once for each ad, since listeners may be
    // holding the game until it comes.
    int ends = 0;
    EventDispatch::AddEvent(
        engine::TheRun(), [&] { ++ends; }, EventDispatch::EndShowAds);

    AdsManager::ForceShowInterstitial(engine::TheRun(), Note(), "", AdModes::NO_MODE);
    Wait(0.2);
    AdsManager::ShowRewardBasedVideo(engine::TheRun(), Note(), "");
    Wait(0.2);
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Banner, AdFormat::Rewarded}) {
        network.Report({.kind = Kind::Clicked, .unit = {format}});
    }
    Wait(0.1);

    EXPECT_THAT(results, ElementsAre(false, false));
    EXPECT_EQ(ends, 2);
    EXPECT_THAT(analytics.Names(),
                ElementsAre("ADS_INTERSTITIAL_SHOW_FORCED", "ADS_INTERSTITIAL_SHOW", "ADS_REWARD_SHOW", "ad_view_5",
                            "ADS_INTERSTITIAL_CLICK", "ADS_BANNER_CLICK", "ADS_REWARD_CLICK", "ad_click_3"));
}

TEST_F(AdsTest, WithTheConsentSwitchNothingLoadsUntilAChoiceIsStored) {
    Boot();
    auto& network = platform::AdNetwork::Install<BrokenNetwork>();
    // With interstitials alone switched on, a single format can appear in the network's list of
    // loads.
    const AdsData settings{.bannerType = AdvertisingModules::Disable,
                           .interstitialType = AdvertisingModules::Applovin,
                           .rewardedVideoType = AdvertisingModules::Disable,
                           .isGDPREnabled = true};
    engine::Object::Create("Initialiser")
        ->AddComponent<Initialiser>(ProjectInitSettings{{std::make_shared<TweenInitModule>(),
                                                         std::make_shared<AdsManagerInitModule>(settings)}},
                                    nullptr);
    Wait(3);
    EXPECT_FALSE(AdsManager::IsModuleInititalized(AdvertisingModules::Applovin));

    // A refusal is a choice too: what lets the module start is that an answer is stored, not which
    // one.
    AdsManager::SetGDPR(false);
    // Shorter than the 5 s before a first retry, so a second load in the list could not be put
    // down to the back-off.
    Wait(4);
    EXPECT_EQ(network.loads.size(), 1u);
    EXPECT_EQ(network.loads[AdFormat::Interstitial].size(), 1u);  // although two routines try
}

TEST_F(AdsTest, TheReturnFromRatingShowsNoAdButStillProbesThreeTimes) {
    Configure(R"({"SplashAdsEnabled": true})");
    Start();
    SplashAdCallback::IsEnable = true;
    PassWallTime(200);
    // The flag is good for one return: the first shows no ad, the second, at the end of the test,
    // shows one again.
    UserProfileData::Ins().isSkipNextIntersAds = true;

    // Created after Start, so that messages from starting up are not counted.
    const ConsoleCapture console;
    Drive("background\n foreground\n wait 8\n absent Close Ad");
    EXPECT_EQ(console.Count("Request result: Success"), 3);
    EXPECT_EQ(console.Count("AdsManager: Request Ads inGame"), 1);
    Drive("background\n foreground\n until Close Ad");
}

TEST_F(AdsTest, TheReasonForARefusedVideoShowsAtHomeAndNotInTheBlockScene) {
    Boot();
    platform::AdNetwork::Install<BrokenNetwork>();
    Launch("block");
    // Unlike an offline request, a refusal for want of a video is answered with false, in both
    // scenes. The scene decides only whether the player sees the reason.
    AdsManager::ShowRewardBasedVideo(engine::TheRun(), Note(), "");
    Drive("wait 0.5\n absent No video is ready yet");

    scenes::Load(app::HOME_SCENE);
    Wait(0.1);
    AdsManager::ShowRewardBasedVideo(engine::TheRun(), Note(), "");
    Drive("until No video is ready yet\n wait 2\n absent No video is ready yet");
    EXPECT_THAT(results, ElementsAre(false, false));
}

}  // namespace
