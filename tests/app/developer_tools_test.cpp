/*
 * Boots the game and checks its developer tools: the log viewer, the typed commands, the copying
 * of stored records to files, and the watcher that lowers the resolution. Most tests feed keys and
 * text as a player would, then read the result from the screen through Drive or from the
 * singletons that the commands change. The commands need an open tool to type into, so a key press
 * comes before the first Enter. Options are set before Boot or Launch, since the game starts with
 * them.
 */
#include <gmock/gmock.h>

#include "app/developer/cheats.h"
#include "app/scenes/scenes.h"
#include "data/journey_profile_data.h"
#include "data/local_data.h"
#include "data/user_profile_data.h"
#include "events/daily/calendar.h"
#include "events/daily/daily_challenge_save.h"
#include "numberpair/flow/game.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/http.h"
#include "support/fixtures.h"
#include "support/web_server.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/debug/cheat_game.h"
#include "toolkit/debug/frame_rate.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/events/notification_center.h"
#include "toolkit/log/log.h"
#include "toolkit/log/log_layer.h"
#include "toolkit/log/log_manager.h"
#include "toolkit/util/time_utils.h"

namespace {

using input::Key;

class DeveloperToolsTest : public GameTest {
protected:
    // The build kind has to be set before Boot. The short wait lets the loaded scene start before
    // a test sends its first key.
    void StartServices(bool production) {
        options.production = production;
        Boot();
        scenes::Load(app::SERVICES_SCENE);
        Wait(0.1);
    }

    void Press(Key key) {
        input::feed::Press(key);
        Wait(0.1);
    }

    // The text does nothing until the Enter key submits it, so the tool that takes it must already
    // be open.
    void Enter(const std::string& line) {
        input::feed::Type(line);
        Press(Key::Enter);
    }
};

TEST_F(DeveloperToolsTest, AProductionBuildOpensNeitherTool) {
    StartServices(true);
    for (const Key key : {Key::F1, Key::F2}) Press(key);
    // An empty answer means that nothing at all is on the screen after both keys.
    EXPECT_EQ(Drive("see"), "");
}

TEST_F(DeveloperToolsTest, TheServicesStaySingleHoweverOftenTheirSceneLoads) {
    StartServices(false);
    // Kept from before the reloads, so that a replaced bus would show as a different one.
    const auto bus = EventDispatch::Ins();
    for (int load = 0; load < 3; ++load) StartServices(false);

    EXPECT_EQ(EventDispatch::Ins(), bus);
    EXPECT_EQ(engine::FindComponents<SoundManager>().size(), 1u);
    EXPECT_EQ(engine::FindComponents<NotificationCenter>().size(), 1u);
    EXPECT_EQ(engine::FindComponents<LogLayer>().size(), 1u);
}

TEST_F(DeveloperToolsTest, TheViewerShowsTheLast160EntriesFromTheirEnd) {
    StartServices(false);
    // Without this, entries logged while starting would count among the 160. With it, the oldest
    // one kept is 500 - 160 + 1 = 341.
    LogManager::Instance()->Clear();
    for (int entry = 1; entry <= 500; ++entry) Log::LogI(fmt::format("entry {}", entry));
    Press(Key::F2);
    // The viewer opens at the newest entry, so 341 is kept but scrolled out of view.
    Drive("until entry 500\nabsent entry 341");

    // Position 1 is the top of the list. Entry 340 is missing there because it was dropped, and
    // 500 because it is now out of view.
    engine::FindComponent<ui::ScrollView>()->SetNormalizedPosition(1);
    Drive("until entry 341\nabsent entry 340\nabsent entry 500");

    // TestBody is the function that logged the entries, so its absence shows that no stack is
    // drawn after the taps. The copied text ends with the newest entry and a line break.
    Drive("tap Show Stack\ntap Show Id\nuntil entry 500\nabsent TestBody\ntap Copy");
    EXPECT_TRUE(platform::Clipboard::Get().Text().ends_with("entry 500\n"));
}

TEST(LogViewerRow, ShowsTheChosenColumnsInTheEntrysColour) {
    // A tick is 100 ns, so dividing by 10'000 gives milliseconds. The 5 added below is what the
    // row shows as 005.
    const int64_t noon = engine::DateTime(2026, 5, 10, 12).Ticks() / 10'000;
    LogModel entry{7, 42, noon + 5, LogType::Error, {}, "broken", {{"Portal", "portal.cpp", "Show", 9}}};
    EXPECT_EQ(LogLayer::RowText(entry, {true, true, true, true}),
              "<color=#FF0000FF> 7      12:00:00 005 42 Portal::Show(9):     broken</color>");

    // An Info row carries no colour tag, and with every column off only the leading space and the
    // text remain. The text is cut from 400 characters to 350.
    entry.type = LogType::Info;
    entry.log = std::string(400, 'x');
    EXPECT_EQ(LogLayer::RowText(entry, {false, false, false, false}), " " + std::string(350, 'x'));
}

TEST_F(DeveloperToolsTest, ACommandRunsOnlyWithEveryValueItReads) {
    StartServices(false);
    // The character is fed along with its key, as a keyboard delivers both.
    input::feed::Type("`");
    Press(Key::Backquote);

    // In turn: a value missing, one that is no number, one too many, one beyond the range of an
    // int, and a shortened name. None may change the state.
    for (const char* bad : {"GoToGP 5", "GoToGP 5 x", "GoToGP 5 42 1", "GoToGP 5 99999999999", "GoTo 5 42"}) Enter(bad);
    EXPECT_FALSE(CheatGame::IsCheatLevel);
    // Neither the case of the name nor a doubled space matters.
    Enter("gotogp  5 42");
    EXPECT_TRUE(CheatGame::IsCheatLevel);
    EXPECT_EQ(std::pair(CheatGame::StageCheat, CheatGame::RandomSeedCheat), std::pair(5, 42));

    // The command counts from 1 and the profile from 0, so 3 is stored as 2.
    Enter("CollectionJourney 3");
    Enter("CheatTime 2");
    // Up brings back the last line and Enter runs it again. The days add up, so 2 + 2 gives the 4
    // expected below.
    Press(Key::Up);
    Press(Key::Enter);
    EXPECT_EQ(UserProfileData::Ins().currentJourneyEvent, 2);
    EXPECT_EQ(engine::Json::Parse(CheatGame::GetSaveContent("UserProfileData")).At("DayCheatTime").AsInt(), 4);

    Enter("AddScore 10");
    Drive("until it works only on the home screen");
}

TEST_F(DeveloperToolsTest, TheCommandsReachTheNumberGameAndTheProfile) {
    options.production = false;
    Launch("number-classic");
    Wait(2);
    Press(Key::F1);
    // Each line changes something that is checked below, once the tool is closed. LevelJourney
    // stores its number as typed, unlike CollectionJourney.
    for (const char* line : {"SetHint 7", "AddScore 40", "Lose", "LevelJourney 9", "GemId 4", "UnlockJourney"})
        Enter(line);
    Drive("absent failed");
    Press(Key::Escape);

    EXPECT_THAT(Drive("state"), testing::AllOf(testing::HasSubstr("score 40"), testing::HasSubstr("hints 7")));
    EXPECT_TRUE(Game::instance->IsTriggerByCheat);
    EXPECT_EQ(UserProfileData::Ins().journeyLevelToPlay, 9);
    EXPECT_EQ(JourneyProfileData::Ins().LevelDesignGem, 4);
    EXPECT_TRUE(UserProfileData::Ins().HasNewJourneyEvent);
}

TEST_F(DeveloperToolsTest, TheDailyCommandsActOnTheMonthShown) {
    options.production = false;
    Launch("daily");
    Wait(1);
    EXPECT_EQ(Mirel::TimeUtils::GetReleaseTime(), Calendar::Ins->calendarRef.dateStartDailyChallenge);
    // WinDaily leaves the current month alone, so the calendar must first show April.
    Calendar::Ins->SwitchMonth(-1);
    Wait(1);
    Press(Key::F1);
    for (const char* line : {"WinDaily", "TrophyAnim"}) Enter(line);
    Drive("absent failed");
    Press(Key::Escape);

    EXPECT_EQ(Calendar::Ins->selectedDate, engine::DateTime(2026, 4, 30));
    // April has 30 days and the last stays open, hence 29.
    Drive("until 29/30\n wait 6");
}

TEST_F(DeveloperToolsTest, TheUploadCarriesTheStoredRecords) {
    WebServer server;
    // The address has to be in the settings before Boot. The doubled braces are fmt's way to write
    // single ones.
    platform::WriteFile(options.dataDir / "settings.json", fmt::format(R"({{"cloudSaveUrl": "{}"}})", server.Url()));
    Boot();
    UserProfileData::Ins().Save();
    // The board is JSON kept as a string inside JSON, so its quotes gain a backslash. In the
    // form-encoded body each then reads %5C%22, and [7] reads %5B7%5D.
    DailyChallengeSave::Ins().GetOrCreateChallengeData({2026, 5, 1}).Save(R"({"board":[7]})", 400, 0, 1);
    DailyChallengeSave::Ins().Save();

    GameUtils::SaveUserInfo("lost");
    while (platform::Http::Get().IsBusy()) Wait(0.1);
    // The daily challenges are kept in parts, and go as the one text that they always were.
    EXPECT_THAT(server.Requests("/user").at(0).body,
                testing::ContainsRegex("^dailyChallengeSave=%7B%22MonthYearChallenges%22.*%22jDataInit%22%3A%22%7B%5C%"
                                       "22board%5C%22%3A%5B7%5D%7D%22.*DailyChallengeSave.*&userProfileSave=.*"
                                       "IsFirstLogin"));
}

TEST_F(DeveloperToolsTest, WinDailyLeavesTheLastDayAndTheCurrentMonthAlone) {
    Boot();
    EXPECT_FALSE(CheatGame::WinAllButLastDay(2026, 5));
    EXPECT_TRUE(CheatGame::WinAllButLastDay(2026, 3));

    DailyChallengeSave& store = DailyChallengeSave::Ins();
    // This getter creates nothing, so null proves that the refused month left no record.
    EXPECT_EQ(store.GetMonthYearChallenge(2026, 5), nullptr);
    // March has 31 days, so 30 are won and the 31st has no record.
    EXPECT_EQ(store.GetOrCreateMonthYearChallenge(2026, 3).GetDaysCompletedChallenge(), 30);
    EXPECT_EQ(store.GetChallengeData({2026, 3, 31}), nullptr);
}

TEST_F(DeveloperToolsTest, ARecordLoadedFromItsFileSurvivesTheNextSave) {
    Boot();
    UserProfileData& profile = UserProfileData::Ins();
    profile.userId = "Đèn 灯";
    profile.Save();
    CheatGame::SaveToFile("UserProfileData");
    profile.userId = "somebody else";

    CheatGame::LoadFromFile("UserProfileData");
    // This writes what is in memory. Had the load changed only the stored text, "somebody else"
    // would overwrite it here.
    LocalData::SaveAll(true);
    EXPECT_NE(CheatGame::GetSaveContent("UserProfileData").find("Đèn 灯"), std::string::npos);

    // The userId is valid but Language is not, so a load that applied fields one by one would
    // leave "half" behind.
    CheatGame::WriteToFile(CheatGame::SavePath("UserProfileData"), R"({"userId": "half", "Language": 7})");
    EXPECT_THROW(CheatGame::LoadFromFile("UserProfileData"), engine::Error);
    EXPECT_EQ(profile.userId, "Đèn 灯");
    // The id becomes part of a file path, so one that could lead elsewhere must throw.
    for (const char* id : {"../escape", "/tmp/escape", ""}) EXPECT_THROW(CheatGame::SaveToFile(id), engine::Error);
}

TEST_F(DeveloperToolsTest, ASlowGameLowersItsResolutionToThreeQuartersAndRaisesItForALevel) {
    options.production = false;
    Boot();
    const auto extra = engine::Object::Create("Extra");
    const auto controller = engine::Object::Create("Watcher")->AddComponent<FpsAndResolutionController>(
        FpsAndResolutionController::Options{.sceneObjectsOffWhenResolutionAtMin = {extra}, .watches = true});
    Wait(0.1);
    const auto watchSlowFrames = [&](int count) {
        // A frame of 0.05 s means 20 frames a second. The controller is then updated directly, so
        // the count of slow frames is exact.
        engine::time::BeginFrame(0.05, false);
        for (int frame = 0; frame < count; ++frame) controller->UpdateGame();
        return engine::Loop().renderSize;
    };

    // A step down takes more than 100 slow frames: the 101st brings nine tenths of the size, 972 x
    // 1728.
    EXPECT_EQ(watchSlowFrames(100), Vec2i(1080, 1920));
    EXPECT_EQ(watchSlowFrames(1), Vec2i(972, 1728));
    EXPECT_TRUE(extra->IsActive());
    // Two more rounds of 101 frames reach the floor, 0.75 x 1080 = 810. Only there is the extra
    // object switched off.
    EXPECT_EQ(watchSlowFrames(202), Vec2i(810, 1440));
    EXPECT_FALSE(extra->IsActive());

    for (int level = 0; level < 4; ++level) controller->CallWhenPrepareLevelPlay();
    EXPECT_EQ(engine::Loop().renderSize, Vec2i(1080, 1920));
}

}  // namespace
