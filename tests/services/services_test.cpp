#include <gmock/gmock.h>

#include <fstream>

#include "app/scenes/scenes.h"
#include "data/user_profile_data.h"
#include "platform/ad_network.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "services/ads/ads_manager.h"
#include "services/ads/splash_ad_callback.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_time.h"
#include "services/analytics/tracking_utils.h"
#include "services/consent/att_controller.h"
#include "services/consent/ump_manager.h"
#include "services/startup/init_modules.h"
#include "services/startup/pool_manager.h"
#include "support/fixtures.h"
#include "support/platform_doubles.h"
#include "toolkit/events/event_dispatch.h"

namespace {

using platform::AdFormat;
using testing::ElementsAre;
using Kind = platform::AdEvent::Kind;

/// A network whose loads all fail. It notes when each was asked for.
struct FailingNetwork : platform::AdNetwork {
    // The manager is told at once that the network is up, so that it goes on to ask for ads.
    void Start(std::string_view, std::string_view) override { ReportStarted(); }
    void SetVerboseLogging(bool) override {}
    void Load(const platform::AdUnit& unit) override {
        loads[unit.format].push_back(engine::time::Real());
        // Failing within the request adds no delay, which leaves the manager's own waiting as the
        // gap between two entries in loads.
        Report({.kind = Kind::LoadFailed, .unit = unit});
    }
    // Nothing ever loads, so nothing is ready, and Show has no work to do.
    bool IsReady(const platform::AdUnit&) const override { return false; }
    void Show(const platform::AdUnit&) override {}
    void CreateBanner(const platform::AdUnit&, BannerEdge) override {}
    void MoveBanner(const platform::AdUnit&, BannerEdge) override {}
    void SetBannerParameter(const platform::AdUnit&, std::string_view, std::string_view) override {}
    void HideBanner(const platform::AdUnit&) override {}

    using AdNetwork::Report;
    std::map<AdFormat, std::vector<double>> loads;
};

/// The services alone, in a scene with nothing else.
class Services : public GameTest {
protected:
    // Has to run before Start, because the path is handed over in the options. The folder is made
    // first, since an output stream creates a file but not the folders above it.
    void Configure(const std::string& remoteValues) {
        std::filesystem::create_directories(options.dataDir);
        options.configFile = options.dataDir / "remote.json";
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before the app reads it.
        std::ofstream(options.configFile) << remoteValues;
    }

    // Several tests have already called Boot to install a double, so a second call must be
    // harmless and must keep what was installed.
    void Start(double seconds = 3) {
        Boot();
        scenes::Load(app::SERVICES_SCENE);
        Wait(seconds);
    }

    // Shifts the clock instead of waiting, which lets a test cross an interval of minutes at once.
    static void PassWallTime(double seconds) { engine::wall::Shift(engine::TimeSpan::FromSeconds(seconds)); }
    // Appends each answer as it comes. The callback refers to this fixture and must not be kept
    // beyond the test.
    std::function<void(bool)> Note() {
        return [this](bool result) { results.push_back(result); };
    }
    static int TimesInJournal(const std::string& text) {
        // A journal that does not exist yet reads as empty text and so counts as no matches.
        const std::string journal = platform::ReadFile(platform::DataFolder() / "analytics.jsonl").value_or("");
        int times = 0;
        // The search goes on one character after each match, since starting at the same place
        // would find the same match forever.
        for (size_t at = 0; (at = journal.find(text, at)) != std::string::npos; ++at) ++times;
        return times;
    }

    std::vector<bool> results;
};

TEST_F(Services, AFrenchDeviceStartsInEnglishAndIsReportedOnce) {
    Boot();
    platform::Device::Install<FakeDevice>().language = "French";
    auto& analytics = platform::Analytics::Install<FakeAnalytics>();
    Start();
    EXPECT_EQ(UserProfileData::Ins().Language, "English");
    EXPECT_TRUE(analytics.events.empty());  // it waits for the next event

    // The language event is held until another one is sent, and then goes out before it.
    FirebaseAnalyticsController::LogEvent("next");
    ASSERT_THAT(analytics.Names(), ElementsAre("first_open_language", "next"));
    EXPECT_THAT(analytics.events[0].parameters, ElementsAre(platform::Parameter{"language", "French"}));
}

TEST_F(Services, ALaterLaunchIsNoFirstOpen) {
    // Runs a whole launch beforehand, so that the one under test finds its data and is no longer
    // the first.
    DriveAnotherLaunch("--open block", "wait 2");
    Start();
    FirebaseAnalyticsController::LogEvent("next");
    Wait(0.1);
    EXPECT_EQ(TimesInJournal("\"next\""), 1);
    EXPECT_EQ(TimesInJournal("\"first_open_language\""), 1);
}

TEST_F(Services, AnInterstitialWaitsOutItsInterval) {
    Start();
    // Gets past the wait that applies before the first interstitial.
    PassWallTime(180);
    AdsManager::ShowInterstitial(engine::TheRun(), Note(), "first");
    Drive("tap Close Ad\n wait 0.2");

    PassWallTime(119);
    AdsManager::ShowInterstitial(engine::TheRun(), Note(), "too soon");
    Drive("wait 0.2\n absent Close Ad");
    // The refused request has not restarted the interval: 119 s and 1 s together are enough.
    PassWallTime(1);
    AdsManager::ShowInterstitial(engine::TheRun(), Note(), "in time");
    Drive("tap Close Ad\n wait 0.2");
    EXPECT_THAT(results, ElementsAre(true, false, true));
    EXPECT_EQ(platform::prefs::GetInt("AD_VIEW"), 2);
}

TEST_F(Services, ARewardedAdPaysOnlyWhenWatchedAndHoldsTheGameMeanwhile) {
    Start();
    std::vector<bool> blocks;
    EventDispatch::AddEvent(
        engine::TheRun(), [&](bool blocked) { blocks.push_back(blocked); }, Event::SetInputBlocker);
    // The first round closes the ad too early for a reward, the second just late enough: the limit
    // lies between 4.5 s and 5.1 s.
    for (const char* watching : {"wait 4.5", "wait 5.1"}) {
        AdsManager::ShowRewardBasedVideo(engine::TheRun(), Note(), "hint");
        // A request made while another is open is dropped, and its callback stays silent.
        AdsManager::ShowRewardBasedVideo(engine::TheRun(), Note(), "ignored");
        Drive("until Close Ad");
        const double gameTime = engine::time::Now();
        Drive(watching);
        // Game time has not moved while the ad was watched, although the script's own waits ran
        // on.
        EXPECT_EQ(engine::time::Now(), gameTime);
        Drive("tap Close Ad\n wait 0.2");
    }
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_THAT(blocks, ElementsAre(true, false, true, false));
}

TEST_F(Services, OfflineARewardedRequestGetsANoticeAndNoAnswer) {
    options.services = "offline";
    Start();
    std::string notice;
    EventDispatch::AddEvent(
        engine::TheRun(), [&](std::string text) { notice = text; }, EventDispatch::ShowNotify);
    AdsManager::ShowRewardBasedVideo(engine::TheRun(), Note(), "hint");
    Wait(1);
    EXPECT_EQ(notice, "Please check your \n internet connection");
    // The notice takes the place of an answer, so the caller hears neither true nor false.
    EXPECT_TRUE(results.empty());
}

TEST_F(Services, FailedLoadsBackOffAndTheBannerDoesNotSpin) {
    Boot();
    auto& network = platform::AdNetwork::Install<FailingNetwork>();
    Start(70);

    const std::vector<double>& loads = network.loads[AdFormat::Interstitial];
    ASSERT_EQ(loads.size(), 4u);
    // The shift doubles the wait each time, with one second on top: 5, 9 and then 17 s. The
    // tolerance leaves room for the frames in between.
    for (size_t retry = 1; retry < loads.size(); ++retry)
        EXPECT_NEAR(loads[retry] - loads[retry - 1], 1 + (2 << retry), 0.2);
    EXPECT_LE(network.loads[AdFormat::Banner].size(), 70u);

    AdsManager::RequestAdsInGame();
    // Long enough for a new load and a retry 5 s after it, which brings the four loads to six.
    Wait(6);
    EXPECT_EQ(loads.size(), 6u);
}

TEST_F(Services, APaidImpressionIsReportedThreeTimesInOrder) {
    Boot();
    auto& network = platform::AdNetwork::Install<FailingNetwork>();
    Start();
    // No ad can appear with this network, but the placement is remembered and must turn up in the
    // revenue event.
    AdsManager::ShowInterstitial(engine::TheRun(), {}, "game_over");
    network.Report({.kind = Kind::RevenuePaid,
                    .unit = {AdFormat::Interstitial},
                    .impression = {.revenue = 0.25, .adFormat = "INTER"}});
    Wait(0.1);

    const std::string journal = platform::ReadFile(platform::DataFolder() / "analytics.jsonl").value_or("");
    // Asks for the order too: the revenue event with 0.25 as 250000 millionths and its placement,
    // and after it the impression.
    EXPECT_THAT(journal,
                testing::ContainsRegex("\"ad_revenue_sdk\".*250000.*game_over.*\"ad_impression\".*applovinmax"));
    EXPECT_EQ(FirebaseAnalyticsController::GetLifeTimeRevenue(), 0.25f);
}

TEST_F(Services, AdsOnResumeAreThirtyFiveSecondsApart) {
    Configure(R"({"AppOpenEnabled": true, "TimeWaitToShowInterstitial": 1})");
    Start();
    SplashAdCallback::IsEnable = true;
    AdsManager::RequestAdsInGame();
    const auto comeBackAfter = [&](double seconds) {
        AdsManager::IsInterruptToShowAds = false;  // as the block puzzle does after each ad
        PassWallTime(seconds);
        Drive("background\n foreground\n wait 0.2");
    };

    // Measured from the last ad shown: 30 s is too soon, and 30 + 5 = 35 s is enough.
    comeBackAfter(5);
    Drive("tap Close Ad\n wait 0.2");
    comeBackAfter(30);
    Drive("absent Close Ad");
    comeBackAfter(5);
    Drive("until Close Ad");
}

TEST_F(Services, EachDummyPanelCanBeClosed) {
    Configure("{}");
    // Configure has already made the folder that this file goes into.
    std::ofstream(options.dataDir / "settings.json") << R"({"adNetwork": "Dummy"})";
    Start();
    PassWallTime(200);
    AdsManager::RequestAdsInGame();

    AdsManager::ShowAppOpen(engine::TheRun(), Note(), "", AdvertisingModules::Dummy);
    Drive("tap Close\n wait 0.1");
    AdsManager::ForceShowInterstitial(engine::TheRun(), Note(), "");
    Drive("tap Close\n wait 0.1");
    // Closing the rewarded panel answers false, and taking the reward answers true. The two panels
    // before it both answer true when closed.
    for (const char* button : {"tap Close", "tap Reward"}) {
        AdsManager::ShowRewardBasedVideo(engine::TheRun(), Note(), "");
        Drive(std::string(button) + "\n wait 0.1");
    }
    Drive("absent Ad");
    EXPECT_THAT(results, ElementsAre(true, true, false, true));
}

TEST_F(Services, TheConsentFormReturnsUntilConsentIsGiven) {
    Boot();
    auto& consent = platform::Consent::Install<FakeConsent>();
    // Two refusals bring the form back twice, and the third showing is accepted, hence three forms
    // in all.
    consent.refusals = 2;
    // Kept short so that the checks below still find the form waiting for consent.
    Start(0.1);
    EXPECT_TRUE(UmpManager::I->WaitForConsent());
    EXPECT_FALSE(UmpManager::I->IsShowedConsent());
    Wait(1);
    EXPECT_EQ(consent.formsShown, 3);
    EXPECT_FALSE(UmpManager::I->WaitForConsent());
    EXPECT_TRUE(UmpManager::I->IsShowedConsent());
}

TEST_F(Services, TrackingIsAskedAboutFromVersionFourteenAndAHalf) {
    Boot();
    auto& device = platform::Device::Install<FakeDevice>();
    // The list covers a missing minor number, trailing text and a third number. 14.4.9 is below
    // 14.5 because its minor number is 4. A version that cannot be read as a number, or is empty,
    // means no question.
    const std::pair<const char*, bool> versions[] = {{"14.5", true},    {"15", true},   {"16.1.2 beta", true},
                                                     {"14.4.9", false}, {"new", false}, {"", false}};
    for (const auto& [version, asks] : versions) {
        device.systemVersion = version;
        EXPECT_EQ(ATTController::ConditionToShowAskingATT(), asks) << version;
    }
}

TEST_F(Services, MilestonesGoOutOnlyWhereTheyAreDue) {
    Start();
    // Sends what is still held back from the first launch to the old analytics. Otherwise the
    // language event would be the first in the fake's list.
    FirebaseAnalyticsController::CheckSendTrackingInQueue();
    auto& analytics = platform::Analytics::Install<FakeAnalytics>();
    TrackingUtils::TrackingUAScore(499);
    TrackingUtils::TrackingUAScore(2100);
    // With 0 as the second argument level 15 reports nothing, and with 1 it does.
    TrackingUtils::TrackingPassJourney(15, 0);
    TrackingUtils::TrackingPassJourney(15, 1);
    TrackingUtils::LevelEnd("fail");  // there is no game
    EXPECT_THAT(analytics.Names(), ElementsAre("ua_score_500", "Journey1_complete_level_15"));
}

using StartUp = EngineTest;

TEST_F(StartUp, ThePlayTimerLeavesOutItsPauses) {
    TrackingTime timers;
    timers.StartTrackingTime();
    timers.StartTrackingTimeSession();
    Wait(2);
    timers.PauseTrackingTimeSession();
    Wait(3);
    timers.ResumeTrackingTimeSession();
    Wait(1.5);
    // The pause counts here, 2 + 3 + 1.5 = 6.5 s, but not in the session, 2 + 1.5 = 3.5 s.
    // Fractions are dropped.
    EXPECT_EQ(timers.EndTrackingTime(), 6);
    EXPECT_EQ(timers.EndTrackingTimeSession(), 3);
}

TEST_F(StartUp, TheFrameRateIsTheNearestSupportedAndTheLowerOfTwo) {
    // 75 lies midway between 60 and 90, and 105 midway between 90 and 120, so both take the lower
    // rate. Values beyond either end take the nearest one, as 30 gives 60 and 144 gives 120.
    for (const auto& [display, rate] : {std::pair{30, 60}, {75, 60}, {90, 90}, {105, 90}, {144, 120}}) {
        EXPECT_EQ(FrameRateInitModule::GetClosestSupportedFrameRate(display), rate);
    }
}

TEST_F(StartUp, APoolReusesInactiveObjectsAndGrowsOnlyIfAllowed) {
    const auto manager = engine::Object::Create("pools")->AddComponent<Quorv::PoolManager>();
    const engine::Template coin{"Coin", [](auto) {}};
    const auto fixed =
        manager->AddPool({.name = "fixed", .templates = {{coin}}, .size = 1, .autoSizeIncrement = false});
    // Takes the pool's single object. It counts as in use while it is active, so the next request
    // comes back empty.
    const auto first = fixed->GetPooledObject();
    EXPECT_FALSE(fixed->GetPooledObject());
    // Deactivating an object is all it takes to give it back. The pool then hands out the very
    // same one, so its user has to reset any state left on it.
    first->SetActive(false);
    EXPECT_EQ(fixed->GetPooledObject(), first);

    // A name that is already taken returns the existing pool, and the new description, here
    // without templates, does not replace the old one.
    EXPECT_EQ(manager->AddPool({.name = "fixed"}), fixed);
    EXPECT_TRUE(manager->AddPool({.name = "growing", .templates = {{coin}}})->GetPooledObject());
}

}  // namespace
