/*
 * Checks which value an option takes when remote values come from a server, a file or the packaged
 * defaults. RemoteConfig reads the raw values and gives way to a default when one is of the wrong
 * kind; GameConfig sits on top and also turns down values that make no sense for the game. Values
 * are taken in as services start, so the tests place their server page or file before
 * StartServices and read afterwards.
 */
#include "blockpuzzle/rules/block_random_data.h"
#include "data/config/firebase_remote_config_manager.h"
#include "data/data_test.h"
#include "data/game_config.h"
#include "data/user_profile_data.h"
#include "platform/files.h"
#include "services/ads/ads_manager.h"
#include "support/console_capture.h"
#include "support/platform_doubles.h"
#include "support/web_server.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

class RemoteConfigTest : public DataTest {
protected:
    void ServeAndStart(WebServer& server, WebServer::Reply config) {
        server.Serve("/config.json", std::move(config));
        options.services = server.Url();
        StartServices();
    }

    void StartWith(const std::string& values) {
        options.configFile = options.dataDir / "values.json";
        platform::WriteFile(options.configFile, values);
        StartServices();
    }
};

TEST_F(RemoteConfigTest, AServersValuesApplyAsFarAsTheyMakeSense) {
    WebServer server;
    const ConsoleCapture console;
    ServeAndStart(server, {R"({"DeadBlockMode": 2, "TimeAdBreak": 45, "PriorityBlock": "{\"classic\": [",
        "NumberOfPlus": 0, "ScoreMaxEasy": "0", "GemSpawnRatioFull": -5, "NumberHintWithRV": "many",
        "IsCanRotate": "FALSE", "BannerPlacement": 7, "TimeWaitToShowInterstitial": 30, "LevelCollection": [1]})"});

    EXPECT_EQ(GameConfig::GetModeDeadBlock(), 2);
    EXPECT_EQ(GameConfig::GetTimeAdsBreak(), 180);
    EXPECT_EQ(GameConfig::GetNumOfPlus(), 5);
    // A number in quotes is read as a number, and 0 is accepted here, while a NumberOfPlus of 0
    // gives way to 5.
    EXPECT_EQ(GameConfig::GetScoreMaxEasy(), 0);
    EXPECT_EQ(GameConfig::GetGemSpawnRatioFull(), 10);
    // The raw reading still gives -5, so the check on the range belongs to GameConfig.
    EXPECT_EQ(RemoteConfig::GetInt("GemSpawnRatioFull"), -5);
    EXPECT_EQ(GameConfig::GetNumHintReward(), 3);
    EXPECT_FALSE(GameConfig::IsCanRotate());
    EXPECT_TRUE(GameConfig::IsBannerPlacement());

    EXPECT_EQ(BlockRandomData::getSharedInstance().GetCountShapeRandom(), 112);
    EXPECT_EQ(AdsManager::InterstitialShowingDelay, 30);
    EXPECT_THAT(Stored<UserProfileData>(), HasSubstr(R"("IsFirstLogin":false)"));
    EXPECT_THAT(console.lines, Contains(HasSubstr("GameConfig Fetch Success")).Times(1));
    EXPECT_THAT(console.lines, Contains(HasSubstr("NumberHintWithRV cannot be read")).Times(1));
}

TEST_F(RemoteConfigTest, ThePackagedTableIsWholeAndItsWeightsAreTheBuiltInOnes) {
    const ConsoleCapture console;
    // A default added to or removed from the packaged table changes this count. The console is
    // captured first, so that a complaint while reading the table would show.
    EXPECT_EQ(RemoteDefaultData().GetAllValue().size(), 31u);
    EXPECT_THAT(console.lines, testing::IsEmpty());
    EXPECT_EQ(engine::ToJson(PriorityBlock::Parse(GameConfig::GetPriorityBlockData())),
              engine::ToJson(PriorityBlock::BuiltIn()));

    EXPECT_EQ(RemoteConfig::GetInt("Unknown"), -1);
    // The key exists but holds no number, which gives 0; a key that is not there gives -1.
    EXPECT_EQ(RemoteConfig::GetInt("PriorityBlock"), 0);
    EXPECT_EQ(RemoteConfig::GetValue<LevelRemoteConfig>("Unknown"), nullptr);
}

TEST_F(RemoteConfigTest, AFailedFetchIsNotRetriedAndLeavesTheLastValuesOfThatServer) {
    // Each launch needs the same address, so the server lives here and the launches are programs.
    WebServer server;
    server.Serve("/config.json", {R"({"DeadBlockMode": 1})"});
    DriveAnotherLaunch("--services " + server.Url(), "wait 3");

    const ConsoleCapture console;
    ServeAndStart(server, {.status = 429, .headers = {{"Retry-After", "3600"}}});
    Wait(30);
    // One request came from the earlier launch and one from this one; a retry within the thirty
    // seconds would make a third.
    EXPECT_EQ(server.Requests("/config.json").size(), 2u);
    EXPECT_EQ(GameConfig::GetModeDeadBlock(), 1);
    // Retry-After is in seconds, so 3600 puts the end an hour past the test clock's time.
    EXPECT_THAT(console.lines, Contains(HasSubstr("Fetch throttled until 2026-05-10T13:00")));
    EXPECT_THAT(console.lines, Not(Contains(HasSubstr("GameConfig.Init"))));
}

TEST_F(RemoteConfigTest, OfflineOrForcedEveryValueIsItsDefault) {
    InEarlierLaunch([&] {
        // Offline wins over the given file. The option is set inside the earlier launch and does
        // not reach the one below.
        options.services = "offline";
        StartWith(R"({"DeadBlockMode": 2})");
        EXPECT_EQ(GameConfig::GetModeDeadBlock(), 0);
        EXPECT_TRUE(UserProfileData::Ins().IsFirstLogin);
    });

    StartWith(R"({"DeadBlockMode": 2})");
    EXPECT_EQ(GameConfig::GetModeDeadBlock(), 2);
    FirebaseRemoteConfigManager::Instance()->IsForceUsingRemoteDefault = true;
    EXPECT_EQ(GameConfig::GetModeDeadBlock(), 0);
}

TEST_F(RemoteConfigTest, PairsComeFromTheBandOfTheHighestStage) {
    EXPECT_EQ(GameConfig::GetPairOnStage(1, 5), 3) << "a record read on defaults must not answer later";
    StartWith(R"({"MatchingPairsHighestStage": {"PairOnHighestStages": [
        {"FromHighestStage": 5, "ListPairOnStage": {"array": [{"stage": 1, "pair": 7}, {"stage": 4, "pair": 6}]}},
        {"FromHighestStage": 10, "ListPairOnStage": {"array": [{"stage": 1, "pair": 9}, {"stage": 2, "pair": 0}]}},
        {"FromHighestStage": 20}]}})");

    // A band applies from its FromHighestStage up to the next, so highest 9 still uses the band of
    // 5, and stage 30 takes that list's last entry, 6. Stages 2 and 3 lie in the gap and get 2 and
    // 1 by rule. The band of 10 holds a pair of 0, so the whole band is dropped, and stage 1 gets
    // 3 instead of 9.
    const struct {
        int stage, highest, pairs;
    } cases[] = {
        {1, 5, 7},  {4, 9, 6},  {30, 5, 6},  // listed, and past the list's end
        {2, 5, 2},  {3, 5, 1},               // gaps take the built-in rule
        {1, -3, 3}, {1, 10, 3},              // no band, or an unsound one: the default record
        {2, 25, 2},                          // an empty band
    };
    for (const auto& [stage, highest, pairs] : cases) {
        EXPECT_EQ(GameConfig::GetPairOnStage(stage, highest), pairs) << stage << " of " << highest;
    }
}

TEST_F(RemoteConfigTest, SupportFindsThePlayerByDeviceBeforePseudoId) {
    StartWith(R"({"SupportStageClassic": {"Users": [
        {"Stage": 1}, {"UserPseudoID": "pseudo", "Stage": 2}, {"UDID": "device", "Stage": 3}]}})");
    // GetSupportClassicUser asks the device for its ids itself, so the fake has to be installed
    // first.
    platform::Device::Install<FakeDevice>();
    EXPECT_EQ(GameConfig::GetSupportClassicUser().value().Stage, 3);

    const SupportStageClassic& support = *RemoteConfig::GetValue<SupportStageClassic>("SupportStageClassic");
    // The device id wins although the user with the pseudo id comes earlier in the list. The first
    // user names neither id, and the last query must not fall to that one.
    EXPECT_EQ(support.GetSupportStageClassicUser("device", "pseudo").value().Stage, 3);
    EXPECT_EQ(support.GetSupportStageClassicUser("other", "pseudo").value().Stage, 2);
    EXPECT_FALSE(support.GetSupportStageClassicUser("", ""));
}

TEST_F(RemoteConfigTest, AWholeNumberPastThirtyTwoBitsIsSaidAndGivesWayToItsDefault) {
    const ConsoleCapture console;
    // The first two are one step past an end of the 32-bit range. 4294967298 is 2 to the 32nd plus
    // 2, so cutting it to 32 bits would give a plausible 2. The two GemSpawnRatio values are the
    // ends themselves and are taken.
    StartWith(R"({"TimeAdBreak": 2147483648, "DeadBlockMode": -2147483649, "NumberOfPlus": 4294967298,
        "ScoreMaxEasy": 1E14, "GemSpawnRatioFull": -2147483648, "GemSpawnRatioMiss": 2147483647})");

    for (const char* key : {"TimeAdBreak", "DeadBlockMode", "NumberOfPlus", "ScoreMaxEasy"}) {
        EXPECT_EQ(RemoteConfig::GetInt(key), RemoteConfig::GetIntDefault(key)) << key;
        EXPECT_THAT(console.lines, Contains(HasSubstr(std::string(key) + " cannot be read")).Times(1));
    }
    EXPECT_EQ(RemoteConfig::GetInt("GemSpawnRatioFull"), INT32_MIN);
    EXPECT_EQ(RemoteConfig::GetInt("GemSpawnRatioMiss"), INT32_MAX);
    EXPECT_THAT(console.lines, Not(Contains(HasSubstr("GemSpawnRatio"))));
}

// A value of the wrong kind gives way to its default at every read, so the operator hears of it once, as it arrives,
// and by its key, whatever reads it and however often.
TEST_F(RemoteConfigTest, AValueOfTheWrongKindIsSaidOnceAsItArrivesAndItsDefaultAnswers) {
    const ConsoleCapture console;
    StartWith(R"({"MatchingPairsHighestStage": 5, "MatchingPairsPerStage": [1, 2], "SupportStageClassic": "everyone",
        "OneSignalTag": {"tag": "a"}, "JourneyBundleConfig": "nope", "LevelCollection": [1], "NumberOfPlus": "many",
        "IsCanRotate": 3})");
    const std::string wrong[] = {
        "MatchingPairsHighestStage", "MatchingPairsPerStage", "SupportStageClassic", "OneSignalTag",
        "JourneyBundleConfig",       "LevelCollection",       "NumberOfPlus",        "IsCanRotate"};
    const auto isSaid = [](const std::string& line) { return line.find("cannot be read") != std::string::npos; };
    const auto arrived = std::ranges::find_if(console.lines, [](const std::string& line) {
        return line.find("Remote data loaded and ready") != std::string::npos;
    });
    ASSERT_NE(arrived, console.lines.end());
    // All eight complaints have to stand before the line that says the data is ready; they are
    // counted before the reads below, so those cannot have caused them.
    EXPECT_EQ(std::count_if(console.lines.begin(), arrived, isSaid), std::ssize(wrong));
    for (const std::string& key : wrong) {
        EXPECT_THAT(console.lines, Contains(HasSubstr("[remote] " + key + " cannot be read")).Times(1)) << key;
    }

    // Two rounds, so that a complaint repeated at a later read, or a default lost after the first,
    // would show.
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(GameConfig::GetPairOnStage(1, 0), 3);
        EXPECT_EQ(GameConfig::GetPairOnStage(2, 4), 2);
        EXPECT_TRUE(RemoteConfig::GetValue<PairOnStageData>("MatchingPairsPerStage")->ListPairOnStage.array.empty());
        EXPECT_FALSE(GameConfig::GetSupportClassicUser());
        EXPECT_EQ(RemoteConfig::GetString("OneSignalTag"), "");
        EXPECT_EQ(RemoteConfig::GetValue<JourneyMasterBundleConfig>("JourneyBundleConfig")->GetNumBundle(), 0);
        EXPECT_EQ(RemoteConfig::GetValue<LevelRemoteConfig>("LevelCollection")->GetData(), "");
        EXPECT_EQ(GameConfig::GetNumOfPlus(), 5);
        EXPECT_TRUE(GameConfig::IsCanRotate());
    }
    EXPECT_EQ(std::ranges::count_if(console.lines, isSaid), std::ssize(wrong)) << "a read says nothing more";
}

}  // namespace
