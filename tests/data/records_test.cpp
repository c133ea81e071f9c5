/*
 * Checks how saved records live through kills, damage, odd values and a full disk. Tests change
 * the live record or put text under a key from LocalData::KeyOf, then compare what Ins() gives
 * with what is stored. A record is loaded at the first Ins() of a launch, so prepared text has to
 * be in place before that call. InEarlierLaunch runs a launch whose stored data the next Boot
 * finds.
 */
#include "data/data_test.h"
#include "data/journey_profile_data.h"
#include "data/user_profile_data.h"
#include "events/daily/daily_challenge_save.h"
#include "support/console_capture.h"
#include "support/full_disk.h"

namespace {

using engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;

class RecordsTest : public DataTest {
protected:
    // Reads the text last written, which can lag behind the live profile; the tests rely on that
    // difference.
    static Json StoredProfile(std::string_view member) { return Json::Parse(Stored<UserProfileData>()).At(member); }
};

TEST_F(RecordsTest, UnsavedChangesSurviveFocusLossFollowedByAKill) {
    const engine::DateTime precise = engine::DateTime(2026, 3, 1, 8, 30) + engine::TimeSpan{1234567};
    InEarlierLaunch([&] {
        Boot();
        UserProfileData& profile = UserProfileData::Ins();
        profile.lastLoginDate = precise;
        profile.gemModeInfo = GemLevelData::GetLevelData({4, 0, 2});
        // An emptied map and one never set must come back as different things: gemRemain holds an
        // empty map, gemCollected stays nullopt.
        profile.gemRemain.GemData.emplace();
        profile.ForceGemAmount.emplace();
        profile.FirstUserBooster[1] = false;
        profile._contentPosition = {0, 0.1f, 0};
        JourneyProfileData::Ins().CurGameMode = GameMode::Block;
        // Nothing here calls Save or sets dirty, so the loss of focus alone has to write both
        // records before the kill.
        Runtime().SetFocused(false);
        Kill();
    });

    Boot();
    const UserProfileData& profile = UserProfileData::Ins();
    EXPECT_EQ(profile.lastLoginDate, precise);
    EXPECT_EQ(profile.gemModeInfo.GemData, (std::map<int, int>{{0, 4}, {2, 2}}));
    EXPECT_EQ(profile.gemRemain.GemData, (std::map<int, int>()));
    EXPECT_EQ(profile.gemCollected.GemData, std::nullopt);
    EXPECT_EQ(profile.ForceGemAmount, std::vector<int>());
    EXPECT_THAT(profile.FirstUserBooster, ElementsAre(true, false, true, true, true, true));
    EXPECT_EQ(profile._contentPosition.y, 0.1f);
    EXPECT_EQ(JourneyProfileData::Ins().CurGameMode, GameMode::Block);
}

TEST_F(RecordsTest, PauseAndThePeriodicCheckWriteOnlyDirtyRecords) {
    Boot();
    UserProfileData& profile = UserProfileData::Ins();
    profile.totalWinDaily = 1;
    // The change was made without setting dirty, so the pause passes it over and the stored count
    // stays 0.
    LocalData::Ins()->OnApplicationPause(true);
    EXPECT_EQ(StoredProfile("totalWinDaily"), 0);

    profile.dirty = true;
    // The check falls due after 300 seconds on the wall clock: 299 and 0.5 fall short, one second
    // more makes 300.5.
    engine::wall::Shift(engine::TimeSpan::FromSeconds(299));
    Wait(0.5);
    EXPECT_EQ(StoredProfile("totalWinDaily"), 0);
    Wait(1);
    EXPECT_EQ(StoredProfile("totalWinDaily"), 1);
}

TEST_F(RecordsTest, AnUnreadableRecordIsKeptAndNothingOfItIsUsed) {
    // The first text is well-formed but has a Score of the wrong kind. Its soundOn of false is
    // readable, yet true is expected below, so such a record is dropped whole. The second text is
    // malformed.
    const std::string damages[] = {R"({"soundOn":false,"Score":"many"})", R"({"soundOn":fal)"};
    for (const std::string& damage : damages) {
        InEarlierLaunch([&] {
            Boot();
            platform::prefs::SetString(LocalData::KeyOf("UserProfileData"), damage);
            const ConsoleCapture console;
            EXPECT_TRUE(UserProfileData::Ins().soundOn);
            EXPECT_THAT(console.lines, testing::Contains(HasSubstr("cannot be read")));
        });
    }

    Boot();
    EXPECT_EQ(platform::prefs::GetString(LocalData::KeyOf("UserProfileData.damaged-1")), damages[0]);
    EXPECT_EQ(platform::prefs::GetString(LocalData::KeyOf("UserProfileData.damaged-2")), damages[1]);
}

TEST_F(RecordsTest, ARecordOfAnotherVersionKeepsWhatItHas) {
    Boot();
    platform::prefs::SetString(LocalData::KeyOf("UserProfileData"), R"({"soundOn":false,"fromTheFuture":1})");
    EXPECT_FALSE(UserProfileData::Ins().soundOn);
    EXPECT_EQ(UserProfileData::Ins().GetStage(GameMode::Score), 1);
}

TEST_F(RecordsTest, ValuesThatNoPlayLeadsToAreMendedAndTheRestIsKept) {
    Boot();
    // These values are of the right kind but out of range, so they are mended one by one: 9 to
    // Journey, -4 to 1, the count down to 1,000,000,000.
    platform::prefs::SetString(
        LocalData::KeyOf("UserProfileData"),
        R"({"soundOn":false,"lastGamePlay":9,"journeyLevelToPlay":-4,"totalWinDaily":2147483647})");
    // The month comes from the key, 202602, not from the impossible Year and Month in the value;
    // DayMax is mended to February's 28.
    platform::prefs::SetString(LocalData::KeyOf("DailyChallengeSave"),
                               R"({"MonthYearChallenges":[{"Key":202602,"Value":{"Year":0,"Month":13,"DayMax":99}}]})");
    const ConsoleCapture console;

    const UserProfileData& profile = UserProfileData::Ins();
    EXPECT_FALSE(profile.soundOn);
    EXPECT_EQ(profile.lastGamePlay, GamePlay::Journey);
    EXPECT_EQ(profile.journeyLevelToPlay, 1);
    EXPECT_EQ(profile.totalWinDaily, 1'000'000'000);
    EXPECT_THAT(console.lines, testing::Contains(HasSubstr("journeyLevelToPlay cannot be -4")));

    const engine::DateTime day(2026, 2, 28);
    EXPECT_EQ(DailyChallengeSave::Ins().GetOrCreateChallengeData(day).Date, day);
    EXPECT_EQ(DailyChallengeSave::Ins().GetMonthYearChallenge(2026, 2)->DayMax, 28);
}

TEST_F(RecordsTest, ObserversHearTheirScopesAndTheEmptyScopeHearsAll) {
    struct Counter : IObserver {
        void OnNotify(IObservable&, const Scopes&) override { ++calls; }
        int calls = 0;
    };
    Boot();
    UserProfileData& profile = UserProfileData::Ins();
    Counter ofSound, ofAll;
    profile.Subcribe(ofSound, {"UpdateSound"});
    profile.Subcribe(ofAll, {});
    // This observer dies at the end of the statement, while the switches below still notify, so
    // its subscription has to end with it.
    profile.Subcribe(*std::make_unique<Counter>(), {});

    profile.SwitchSound();
    profile.SwitchVibrateOn();
    profile.Unsubcribe(ofAll);
    profile.SwitchSound();
    // The 1 is the call that comes with subscribing. The sound scope then hears two sound
    // switches; the empty scope hears one sound and one vibration switch before it is removed.
    EXPECT_EQ(ofSound.calls, 1 + 2);
    EXPECT_EQ(ofAll.calls, 1 + 2);
    EXPECT_EQ(StoredProfile("vibrateOn"), false);
}

TEST_F(RecordsTest, SavedGameSlots) {
    Boot();
    SaveUtils::Slots& slots = UserProfileData::Ins().SaveGameBoard;
    EXPECT_EQ(SaveUtils::GetNumAdd(GamePlay::Journey), -1);

    SaveUtils::SaveGame(slots, "GameData_Journey", R"({"board":[],"NumAdd":2})");
    const std::string written = Stored<UserProfileData>();
    EXPECT_THAT(written, HasSubstr("GameData_Journey"));
    EXPECT_EQ(SaveUtils::GetNumAdd(GamePlay::Journey), 2);
    EXPECT_FALSE(SaveUtils::IsSaved(slots, GameMode::Block)) << "a mode is not the kind of play of the same number";

    for (const char* unusable : {R"({"board":[]})", R"({"NumAdd":"two"})", "{broken"}) {
        // Replacing the text of an existing slot changes the live record alone here, so the stored
        // text compared below is still the first one.
        SaveUtils::SaveGame(slots, "GameData_Journey", unusable);
        EXPECT_EQ(SaveUtils::GetNumAdd(GamePlay::Journey), -1) << unusable;
    }
    EXPECT_EQ(Stored<UserProfileData>(), written);
    EXPECT_TRUE(SaveUtils::IsSaved(slots, GamePlay::Journey));

    SaveUtils::DeleteSave(slots, GamePlay::Journey);
    EXPECT_FALSE(SaveUtils::IsSaved(slots, GamePlay::Journey));
    EXPECT_EQ(StoredProfile("SaveGameBoard").Dump(), R"([{"mode":"GameData_Journey","save":""}])");
}

TEST_F(RecordsTest, OnlyALanguageThatTheGameHasIsTaken) {
    Boot();
    // The region in brackets does not stand in the way of a match; French then leaves Vietnamese
    // set.
    UserProfileData::Ins().SetLanguageOnStart("Vietnamese (Vietnam)");
    UserProfileData::Ins().SetLanguageOnStart("French");
    EXPECT_EQ(terms::Language(), "Vietnamese");
    EXPECT_EQ(StoredProfile("Language"), "Vietnamese");
}

TEST_F(RecordsTest, AnUnreadableRecordThatAFullDiskCannotSetAsideGoesAsideWithTheRecordsNextWrite) {
    // The parser stops at the closing bracket, the fifteenth byte; the padding after it does not
    // move that position.
    const std::string damage = R"({"soundOn":fal)" + std::string(200'000, ' ');
    InEarlierLaunch([&] {
        Boot();
        const std::string key = LocalData::KeyOf("UserProfileData");
        platform::prefs::SetString(key, damage);
        const ConsoleCapture console;
        OnAFullDisk([&] {
            EXPECT_TRUE(UserProfileData::Ins().soundOn);
            UserProfileData::Ins().Save();
        });
        EXPECT_EQ(platform::prefs::GetString(key), damage) << "nothing is written over it before it is kept";
        EXPECT_THAT(console.lines,
                    testing::Contains(fmt::format("The saved record cannot be read (malformed at byte "
                                                  "15). Starting afresh; it cannot be kept aside yet, "
                                                  "and goes to {}.damaged-1 with the record's next write",
                                                  key)));
        // With room on the disk again, the save that follows sets the damaged text aside before
        // the new record replaces it.
        UserProfileData::Ins().soundOn = false;
        UserProfileData::Ins().Save();
    });

    Boot();
    EXPECT_EQ(platform::prefs::GetString(LocalData::KeyOf("UserProfileData.damaged-1")), damage);
    EXPECT_FALSE(UserProfileData::Ins().soundOn);
}

}  // namespace
