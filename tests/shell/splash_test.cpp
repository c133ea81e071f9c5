/*
 * Plays the startup against fake platform services and checks which scene is active at chosen
 * moments. Two tests launch the whole game and let time pass by waits; the middle one only boots
 * it and calls the permission request directly. The fakes go in between Boot and Launch, so that
 * the splash meets them from its start.
 */
#include "data/user_profile_data.h"
#include "playable/gravlin_tutorial_service.h"
#include "shell/startup/splash_screen.h"
#include "support/fixtures.h"
#include "support/platform_doubles.h"

namespace {

using SplashTest = GameTest;

TEST_F(SplashTest, LastsFourSecondsAndItsCallbacksOutliveIt) {
    Boot();
    platform::Device::Install<FakeDevice>();
    auto& notifications = platform::Notifications::Install<FakeNotifications>();
    Launch();
    Drive("until Version: 1.0.0\nwait 3.8");
    EXPECT_EQ(scenes::ActiveName(), "1.Splash");
    EXPECT_EQ(notifications.requests, 1);
    // 3.8 and 0.4 make 4.2 seconds, so the two checks bracket a change of scene at four.
    Wait(0.4);
    EXPECT_EQ(scenes::ActiveName(), "LumboScene");

    UserProfileData::Ins().firstTutorial = false;
    UserProfileData::Ins().TutorialStep = {1, 2};
    GravlinTutorialService::EndStageOneCallback();
    Wait(0.2);
    EXPECT_EQ(scenes::ActiveName(), "2.Main");
    EXPECT_EQ(UserProfileData::Ins().TutorialStep, std::vector{2});
}

TEST_F(SplashTest, AsksToNotifyOnlyWhereAndroidNeedsIt) {
    struct Case {
        const char* system;
        bool granted;
        int requests;
    };

    Boot();
    auto& device = platform::Device::Install<FakeDevice>();
    auto& notifications = platform::Notifications::Install<FakeNotifications>();
    // Of these systems only API 33 without a grant leads to a request. A bare "API-" has no number
    // to read and must ask nothing.
    for (const Case& test :
         {Case{"Android OS 13 / API-33 (x)", false, 1}, Case{"Android OS 13 / API-33 (x)", true, 0},
          Case{"Android OS 12 / API-32 (x)", false, 0}, Case{"Linux 6.1.0", false, 0},
          Case{"Linux 6.1.0-amd64", false, 0}, Case{"Linux 5.15.0-105-generic", false, 0}, Case{"API-", false, 0}}) {
        device.operatingSystem = test.system;
        notifications.granted = test.granted;
        notifications.requests = 0;
        SplashScreen::AskNotifyAndroid();
        EXPECT_EQ(notifications.requests, test.requests) << test.system;
    }
}

TEST_F(SplashTest, TheTrackingNoticeHoldsTheStartUntilItIsAnswered) {
    Launch();
    const auto splash = engine::FindComponent<SplashScreen>();
    splash->StopAllRoutines();
    SplashScreen::DidBecomeActive();
    splash->StartRoutine(splash->DoSplashIos());

    // Nine seconds outlast the usual four, and the notice is still there to tap. The scene then
    // changes between 3.2 and 3.7 seconds after the answer.
    Drive("wait 9\ntap Continue\nwait 3.2");
    EXPECT_EQ(scenes::ActiveName(), "1.Splash");
    Wait(0.5);
    EXPECT_EQ(scenes::ActiveName(), "LumboScene");
}

}  // namespace
