/*
 * Checks what becomes of the saved records when a data folder is copied, since their keys begin
 * with the path of the folder they were played in. PlayAndCopy plays in an earlier launch, copies
 * the folder and points the options at the copy, whose preferences therefore still hold the keys
 * under the old path. The first record loaded after the next Boot triggers the take-over, and
 * ExpectTheSame compares values and stored texts with those noted before the copy. Other tests
 * write the foreign keys by hand to reach cases such as several old folders. What one launch
 * learns reaches the next through small files beside the data folder.
 */
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>

#include "app/open/staged_block_game.h"
#include "blockpuzzle/play/progress_data.h"
#include "data/data_test.h"
#include "data/journey_profile_data.h"
#include "data/user_profile_data.h"
#include "events/daily/daily_challenge_save.h"
#include "platform/files.h"
#include "support/console_capture.h"
#include "support/full_disk.h"

namespace {

namespace fs = std::filesystem;
namespace prefs = platform::prefs;
using engine::Json;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The records of a played folder, as they were stored there, and the keys that held them.
struct Played {
    // The folder is the path under which the keys were first stored; the other three are the
    // stored texts, compared character for character later.
    std::string folder, profile, journey, daily;
    // Kept without the folder, so that they can be compared with the keys under another path.
    std::vector<std::string> keys;
};

/// The data folder's keys, without the folder.
std::vector<std::string> KeysOf(const std::string& folder) {
    // The slash at the end keeps out a sibling whose name merely starts the same, such as
    // "/a/lumbo2" beside "/a/lumbo".
    std::vector<std::string> keys = prefs::KeysStartingWith(folder + "/");
    // The slash stays in front: "/a/lumbo/UserProfileData" becomes "/UserProfileData".
    for (std::string& key : keys) key.erase(0, folder.size());
    return keys;
}

/// Mounts a file system of its own, of this many bytes, on the folder, for this process and those that it starts:
/// as root, or in a namespace of the user's own where the system allows one. False where it allows neither.
bool MountSmallDisk(const fs::path& folder, uintmax_t bytes) {
    // Root gets a mount namespace directly; without that right the call fails, and a user
    // namespace has to come first.
    if (unshare(CLONE_NEWNS) != 0) {
        // The ids are read before the namespace changes, because inside it they have no mapping
        // until the maps are written. For user 1000 the text is "0 1000 1": id 0 inside stands for
        // 1000 outside, for a single id.
        const std::string uid = fmt::format("0 {} 1", getuid()), gid = fmt::format("0 {} 1", getgid());
        // The order matters: the kernel accepts a gid_map from an unprivileged process only once
        // setgroups is denied. The first step that fails ends the chain.
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !platform::WriteFile("/proc/self/setgroups", "deny") ||
            !platform::WriteFile("/proc/self/uid_map", uid) || !platform::WriteFile("/proc/self/gid_map", gid)) {
            return false;
        }
    }
    fs::create_directories(folder);
    // The mounts are made private first, or the new disk could spread to the namespace that this
    // one was copied from.
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("lumbo-test", folder.c_str(), "tmpfs", 0, fmt::format("size={}", bytes).c_str()) == 0;
}

/// Takes all but this much of the room that is left on the folder's file system.
void FillDisk(const fs::path& folder, uintmax_t bytesLeft) {
    // The ballast is a plain file in the folder, so that deleting it gives the room back later.
    const int ballast = open((folder / "ballast").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(ballast, 0);
    // posix_fallocate reserves real blocks, where a file merely set to that length could stay
    // sparse and take no room. It returns the error number instead of setting errno, so 0 is
    // success. The subtraction is unsigned: bytesLeft must not exceed what is available, or the
    // size wraps round.
    EXPECT_EQ(posix_fallocate(ballast, 0, static_cast<off_t>(fs::space(folder).available - bytesLeft)), 0);
    close(ballast);
}

// PlayAndCopy changes options.dataDir, so a test calls it before the Boot that is to start in the
// copy.
class MovedFolderTest : public DataTest {
protected:
    /// A launch that plays every record, the daily over two months with boards and the years before with some, and
    /// leaves a damaged copy of the profile and of a month. Then the folder is copied to another place, where the next
    /// launches start.
    Played PlayAndCopy(fs::path copy = {}, int years = 0, int boardCells = 400) {
        // Lies beside the data folder, not in it, so the copy does not carry it along.
        const fs::path kept = options.dataDir.parent_path() / "played.json";
        InEarlierLaunch([&] {
            Boot();
            UserProfileData& profile = UserProfileData::Ins();
            profile.totalWinDaily = 24;
            profile.soundOn = false;
            profile.Save();
            JourneyProfileData::Ins().CurGameMode = GameMode::Block;
            JourneyProfileData::Ins().Save();
            DailyChallengeSave& daily = DailyChallengeSave::Ins();
            // April gets a completed day without a board and May a board without completion, so
            // that both kinds of day are carried over.
            daily.GetOrCreateChallengeData({2026, 4, 2}).IsCompleted = true;
            daily.GetOrCreateChallengeData({2026, 5, 9}).Save(R"({"board":[1,2]})", 400, 120, 1);
            // Counts back from 2025: years = 3 fills 2023 to 2025, and 0 skips the loop.
            for (int year = 2026 - years; year < 2026; ++year) {
                for (int month = 1; month <= 12; ++month) {
                    // Creates the month, because GetMonthYearChallenge gives null for one that
                    // does not exist and the loop below dereferences its result.
                    daily.GetOrCreateChallengeData({year, month, 1});
                    for (int day = 1; day <= engine::DateTime::DaysInMonth(year, month); ++day) {
                        // The board repeats the day's number boardCells times, so boardCells sets
                        // how much room each day takes.
                        const std::string board = Json(Json::Object{{"board", Json::Array(boardCells, day)}}).Dump();
                        daily.GetMonthYearChallenge(year, month)->GetOrCreateChallengeData(day).Save(board, 300, 90, 1);
                    }
                }
            }
            daily.Save();
            // Written straight to the preferences, as no record would save such text. These copies
            // have to move along with their records.
            prefs::SetString(LocalData::KeyOf("UserProfileData.damaged-1"), "{broken");
            prefs::SetString(LocalData::KeyOf("DailyChallengeSave") + "/2026-03.damaged-1", "{broken");

            const std::string folder = platform::DataFolder().string();
            platform::WriteFile(kept, Json(Json::Object{{"folder", folder},
                                                        {"profile", Stored<UserProfileData>()},
                                                        {"journey", Stored<JourneyProfileData>()},
                                                        {"daily", Stored<DailyChallengeSave>()},
                                                        {"keys", engine::ToJson(KeysOf(folder))}})
                                          .Dump());
        });
        const Json played = Json::Parse(*platform::ReadFile(kept));
        // The 7 are the profile and the journey, two months, one board and two damaged copies: 2 +
        // 2 + 1 + 2. It is a lower bound, as filled years add more.
        EXPECT_GE(played.At("keys").AsArray().size(), 7) << "each record, two months and a day's boards, two copies";

        if (copy.empty()) copy = options.dataDir.parent_path() / "elsewhere" / "lumbo";
        fs::create_directories(copy.parent_path());
        // The preferences are copied as they are, so the copy's keys still name the old folder.
        fs::copy(options.dataDir, copy, fs::copy_options::recursive);
        options.dataDir = copy;
        std::vector<std::string> keys;
        engine::FromJson(played.At("keys"), keys);
        return {.folder = played.At("folder").AsString(),
                .profile = played.At("profile").AsString(),
                .journey = played.At("journey").AsString(),
                .daily = played.At("daily").AsString(),
                .keys = keys};
    }

    /// Loads every record, as a start does.
    static void ExpectTheSame(const Played& played) {
        // The first Ins() after a start is where a take-over happens, so a test that inspects the
        // keys beforehand has to do so before this call.
        EXPECT_EQ(UserProfileData::Ins().totalWinDaily, 24);
        EXPECT_EQ(JourneyProfileData::Ins().CurGameMode, GameMode::Block);
        // A missing month would be null in the next line; the assertion leaves this helper, while
        // the calling test goes on.
        ASSERT_TRUE(DailyChallengeSave::Ins().GetMonthYearChallenge(2026, 4));
        EXPECT_TRUE(DailyChallengeSave::Ins().GetMonthYearChallenge(2026, 4)->IsDayExistAndCompleted(2));
        EXPECT_EQ(DailyChallengeSave::Ins().GetChallengeData({2026, 5, 9})->jDataCurrent, R"({"board":[1,2]})");
        // The stored texts are compared as well as the values, so a take-over that rewrote or
        // dropped a field would show.
        EXPECT_EQ(Stored<UserProfileData>(), played.profile);
        EXPECT_EQ(Stored<JourneyProfileData>(), played.journey);
        EXPECT_EQ(Stored<DailyChallengeSave>(), played.daily);
    }
};

TEST_F(MovedFolderTest, ACopiedFolderTakesItsRecordsOverFromThePlaceWhereItWasPlayed) {
    const Played played = PlayAndCopy();
    Boot();
    const std::string here = platform::DataFolder().string();
    // With equal paths nothing would need taking over, and the checks below would prove nothing.
    ASSERT_NE(here, played.folder);
    const ConsoleCapture console;
    ExpectTheSame(played);

    // The damaged copies are among these keys, so they must have moved too.
    EXPECT_EQ(KeysOf(here), played.keys);
    EXPECT_THAT(KeysOf(played.folder), IsEmpty());
    for (const char* record : {"UserProfileData", "JourneyProfileData", "DailyChallengeSave"}) {
        const std::string line =
            fmt::format("The saved {} is taken over from the data folder {}", record, played.folder);
        EXPECT_EQ(console.Count(line), 1) << record;
    }
    // One line for each of the three records, and no other message.
    EXPECT_EQ(console.lines.size(), 3);
}

TEST_F(MovedFolderTest, AKillDuringTheTakeOverLeavesEveryRecordWhereItWasOrEveryRecordHere) {
    const Played played = PlayAndCopy();
    const auto start = [&] {
        int stored = 0;
        const engine::Tracked listening;
        platform::Storing().Connect(&listening, [&](std::string_view, std::string_view) { ++stored; });
        // Loading one record is enough: the count below covers the keys of all three, so they move
        // together.
        UserProfileData::Ins();
        EXPECT_EQ(stored, std::ssize(played.keys)) << "each key is written once, and nothing else";
    };
    ExpectEachKill(start, [&](int kill, int writes) {
        // Both lists are read before ExpectTheSame, whose loading would itself finish the
        // take-over and hide the state that the kill left.
        const std::vector<std::string> here = KeysOf(platform::DataFolder().string()), there = KeysOf(played.folder);
        const bool isThere = here.empty() && there == played.keys, isHere = there.empty() && here == played.keys;
        // A kill before the last write may find the keys entirely in the old folder or entirely
        // here, but never split. Once every write is through, they must be here.
        EXPECT_TRUE(kill < writes ? isThere || isHere : isHere) << "killed at " << kill << " of " << writes;
        ExpectTheSame(played);
    });
}

TEST_F(MovedFolderTest, OwnRecordsWinAndTheMissingOnesAreTakenWhateverTheOtherFolderIsCalled) {
    Boot();
    // The other folder's path contains a record's name itself, so cutting the key at the first
    // "DailyChallengeSave" would give "/srv" instead of the whole folder.
    const std::string own = LocalData::KeyOf("UserProfileData"), other = "/srv/DailyChallengeSave/lumbo";
    prefs::SetString(own, R"({"soundOn":false})");
    prefs::SetString(other + "/UserProfileData", R"({"totalWinDaily":5})");
    prefs::SetString(other + "/UserProfileData.damaged-2", "{broken");
    // Here the months sit in one text under the record's bare key. A month's key is year times 100
    // plus month: 2026 * 100 + 4 = 202604.
    prefs::SetString(other + "/DailyChallengeSave",
                     R"({"MonthYearChallenges":[{"Key":202604,"Value":{"Data":[{"Key":2,"Value":{"IsCompleted":true,)"
                     R"("Date":"2026-04-02T00:00:00.0000000"}}],"DayMax":30,"Year":2026,"Month":4}}]})");
    prefs::SetString(other + "/DailyChallengeSave/2026-04.damaged-1", "{broken");
    const ConsoleCapture console;

    EXPECT_FALSE(UserProfileData::Ins().soundOn);
    // The own profile has no totalWinDaily, and the other's 5 must not fill the gap: a record is
    // taken whole or not at all.
    EXPECT_EQ(UserProfileData::Ins().totalWinDaily, 0);
    EXPECT_TRUE(DailyChallengeSave::Ins().GetMonthYearChallenge(2026, 4)->IsDayExistAndCompleted(2));
    // The month's damaged copy came along with its record.
    EXPECT_EQ(prefs::GetString(LocalData::KeyOf("DailyChallengeSave") + "/2026-04.damaged-1"), "{broken");

    EXPECT_THAT(prefs::KeysStartingWith(other + "/"),
                ElementsAre(other + "/UserProfileData", other + "/UserProfileData.damaged-2"))
        << "what this folder has stays the other's";
    EXPECT_THAT(console.lines, ElementsAre("The saved DailyChallengeSave is taken over from the data folder " + other));
}

TEST_F(MovedFolderTest, AnyKeyOfARecordHereKeepsTheOtherFoldersCopyFromBeingTaken) {
    const std::string other = "/old/lumbo";
    struct Own {
        std::string_view record, key;
    };
    // The own key is in turn the record's bare key, a damaged copy and a single month; each alone
    // must count as having the record.
    for (const auto& [record, ownKey] : {Own{"JourneyProfileData", ""}, Own{"JourneyProfileData", ".damaged-1"},
                                         Own{"DailyChallengeSave", "/2026-04"}}) {
        InEarlierLaunch([&] {
            Boot();
            // Clears what the round before left, which would otherwise count as an own or a
            // foreign record.
            prefs::DeleteAll();
            prefs::SetString(other + "/JourneyProfileData", R"({"CurGameMode":1})");
            prefs::SetString(other + "/DailyChallengeSave",
                             R"({"MonthYearChallenges":[{"Key":202605,"Value":{"Data":[],"DayMax":31,"Year":2026,)"
                             R"("Month":5}}]})");
            prefs::SetString(LocalData::KeyOf(record) + std::string(ownKey), "{}");
            // Either result differs from what the other folder holds: its journey has CurGameMode
            // 1, and its dailies have May 2026.
            const bool isOwn = record == "JourneyProfileData"
                                   ? JourneyProfileData::Ins().CurGameMode == GameMode::None
                                   : !DailyChallengeSave::Ins().GetMonthYearChallenge(2026, 5);
            EXPECT_TRUE(isOwn) << record << ownKey;
            EXPECT_TRUE(prefs::HasKey(fmt::format("{}/{}", other, record))) << record << ownKey;
        });
    }
}

TEST_F(MovedFolderTest, TheRecordsOfSeveralOtherFoldersAreNotMixedIntoOnePlayer) {
    Boot();
    // The two folders hold different records, so nothing collides, and still neither may be taken.
    const std::map<std::string, std::string> others = {
        {"/home/ana/.local/share/lumbo/UserProfileData", R"({"totalWinDaily":5})"},
        {"/home/ben/.local/share/lumbo/DailyChallengeSave",
         R"({"MonthYearChallenges":[{"Key":202604,"Value":{"Data":[],"DayMax":30,"Year":2026,"Month":4}}]})"},
    };
    for (const auto& [key, value] : others) prefs::SetString(key, value);
    const ConsoleCapture console;

    EXPECT_EQ(UserProfileData::Ins().totalWinDaily, 0);
    EXPECT_EQ(DailyChallengeSave::Ins().GetMonthYearChallenge(2026, 4), nullptr);
    // Both stay untouched under their old keys.
    for (const auto& [key, value] : others) EXPECT_EQ(prefs::GetString(key), value);
    EXPECT_THAT(console.lines,
                ElementsAre(AllOf(HasSubstr("several other data folders"),
                                  HasSubstr("/home/ana/.local/share/lumbo, /home/ben/.local/share/lumbo"))));
}

TEST_F(MovedFolderTest, ATakeOverThatAFullDiskRefusesKeepsTheRecordsWhereTheyAreAndTheNextStartTakesThemWhole) {
    const Played played = PlayAndCopy({}, 1);  // a year of dailies: more than the full disk has room for
    const fs::path kept = options.dataDir.parent_path() / "kept.json";
    InEarlierLaunch([&] {
        Boot();
        const std::string here = platform::DataFolder().string();
        const ConsoleCapture console;
        OnAFullDisk([&] {
            // Loading must still give the old values although nothing could be moved.
            ExpectTheSame(played);
            // Play goes on, and what it saves lands where the records are.
            UserProfileData::Ins().totalWinDaily = 25;
            // These small saves have to fit where the year of dailies did not, as the next start
            // expects to find them.
            UserProfileData::Ins().Save();
            DailyChallengeSave::Ins().GetOrCreateChallengeData({2026, 5, 10}).Save(R"({"board":[3]})", 350, 10, 1);
            DailyChallengeSave::Ins().Save();
        });
        EXPECT_THAT(console.lines, Contains(HasSubstr("Cannot write the preferences")));
        // Exactly one message names the three records together, although each is loaded
        // separately.
        EXPECT_EQ(console.Count(fmt::format("The saved DailyChallengeSave, JourneyProfileData, UserProfileData of the "
                                            "data folder {} cannot be taken over now: this run keeps them there, and "
                                            "the next start takes them over",
                                            played.folder)),
                  1);
        // A refused take-over leaves no part behind in the new folder.
        EXPECT_THAT(KeysOf(here), IsEmpty());
        // Noted after the late saves, so the next start is measured against what was played on the
        // full disk, not against the first copy.
        platform::WriteFile(kept, Json(Json::Object{{"profile", Stored<UserProfileData>()},
                                                    {"journey", Stored<JourneyProfileData>()},
                                                    {"daily", Stored<DailyChallengeSave>()},
                                                    {"keys", engine::ToJson(KeysOf(played.folder))}})
                                      .Dump());
    });
    const Json then = Json::Parse(*platform::ReadFile(kept));
    // The board of May 10 adds a key; without it the comparison below would not show that late
    // saves are carried over.
    ASSERT_GT(then.At("keys").AsArray().size(), played.keys.size()) << "the day played is kept there";

    Boot();
    const ConsoleCapture console;
    EXPECT_EQ(UserProfileData::Ins().totalWinDaily, 25);
    EXPECT_EQ(DailyChallengeSave::Ins().GetChallengeData({2026, 5, 10})->jDataCurrent, R"({"board":[3]})");
    EXPECT_EQ(Stored<UserProfileData>(), then.At("profile").AsString());
    EXPECT_EQ(Stored<JourneyProfileData>(), then.At("journey").AsString());
    EXPECT_EQ(Stored<DailyChallengeSave>(), then.At("daily").AsString());
    EXPECT_EQ(engine::ToJson(KeysOf(platform::DataFolder().string())), then.At("keys"));
    EXPECT_THAT(KeysOf(played.folder), IsEmpty());
    EXPECT_EQ(console.lines.size(), 3);
}

TEST_F(MovedFolderTest, ATakeOverThatASmallDiskRefusesGivesItsRoomBackToTheRunsOtherSaves) {
    // 64 MiB, which has to hold the copied folder as well as the ballast.
    constexpr uintmax_t DISK_BYTES = 64 << 20;
    // Three years of boards as real play leaves them, some 12 kB a day: more than the room left.
    const Played played = PlayAndCopy({}, 3, 2000);
    // Taken after PlayAndCopy, so this is the copy, from which each round fills its own small
    // disk.
    const fs::path disk = options.dataDir.parent_path() / "small", copied = options.dataDir;
    // Both files lie outside the mount point, so they can be read after the launch and its mount
    // are gone.
    const fs::path unmounted = disk.parent_path() / "unmounted", scored = disk.parent_path() / "score";
    // The rounds leave 8 MiB and 1.5 MB, so the refusal is met with differing amounts of room.
    for (const uintmax_t room : {8 << 20, 1'500'000}) {
        InEarlierLaunch([&] {
            // The mount has to happen inside the launch, which cannot skip the test itself; the
            // file tells the test to do so.
            if (!MountSmallDisk(disk, DISK_BYTES)) return (void)platform::WriteFile(unmounted, "");
            options.dataDir = disk / "lumbo";
            fs::copy(copied, options.dataDir, fs::copy_options::recursive);
            FillDisk(disk, room);
            // SQLite's write-ahead log. Pages of an abandoned transaction can stay in it and go on
            // taking up room.
            const fs::path log = options.dataDir / "preferences.db-wal";
            InEarlierLaunch([&] {
                Boot();
                const ConsoleCapture console(engine::log::Level::Error);
                const uintmax_t logBefore = fs::exists(log) ? fs::file_size(log) : 0;
                EXPECT_EQ(UserProfileData::Ins().totalWinDaily, 24) << room;
                // The log may not be larger than before the refused take-over, or the saves below
                // would lack the room it holds. A missing log counts as 0 bytes.
                EXPECT_LE(fs::exists(log) ? fs::file_size(log) : 0, logBefore) << room;

                // A block game paused, then a day won: both are kept where they belong.
                app::StageBlockGame({}, {"#", "##", "###"}, 120);
                Launch("block");
                Drive("wait 0.7\nautoplay 6\nbackground\nwait 0.5\nforeground\nwait 0.2");
                // The score in memory is compared with the one read back from storage, after the
                // game has been in the background.
                const int score = ProgressData::GetSharedProgressData().progressClassic.value().pointsScored;
                EXPECT_EQ(SaveLoadProgress::LoadGame2().progressClassic.value_or(GameProgressRavo()).pointsScored,
                          score)
                    << room;
                DailyChallengeData& day = DailyChallengeSave::Ins().GetOrCreateChallengeData({2026, 5, 10});
                day.Save(R"({"board":[3]})", 350, 360, 1);
                day.IsCompleted = true;
                DailyChallengeSave::Ins().Save();
                ++UserProfileData::Ins().totalWinDaily;
                UserProfileData::Ins().Save();

                // The take-over is not tried again, and its refusal is said once.
                const std::string refused = fmt::format(
                    "The saved DailyChallengeSave, JourneyProfileData, UserProfileData of the data folder {} cannot "
                    "be taken over now: this run keeps them there, and the next start takes them over",
                    played.folder);
                // ElementsAre allows exactly these two errors, so a later save that failed would
                // add a line and be noticed.
                EXPECT_THAT(console.lines, ElementsAre(testing::StartsWith(fmt::format(
                                                           "Cannot write the preferences under \"{}/", played.folder)),
                                                       refused))
                    << room;
                EXPECT_THAT(KeysOf(options.dataDir.string()), IsEmpty()) << room;
                platform::WriteFile(scored, std::to_string(score));
            });
            // If the inner launch ended before writing its score, -1 fails the next check.
            const int score = std::stoi(platform::ReadFile(scored).value_or("-1"));
            // The game was staged with 120, so a higher score shows that points were made and
            // saved on the small disk.
            ASSERT_GT(score, 120) << room;

            // With room again, the next start takes the records over with what was played.
            fs::remove(disk / "ballast");
            Boot();
            const ConsoleCapture console;
            EXPECT_EQ(UserProfileData::Ins().totalWinDaily, 25) << room;
            EXPECT_TRUE(DailyChallengeSave::Ins().GetMonthYearChallenge(2026, 5)->IsDayExistAndCompleted(10)) << room;
            EXPECT_EQ(SaveLoadProgress::LoadGame2().progressClassic.value().pointsScored, score) << room;
            EXPECT_THAT(KeysOf(played.folder), IsEmpty()) << room;
            EXPECT_EQ(console.lines.size(), 3) << room;
        });
        // Checked after the first round, since the second would meet the same refusal.
        if (fs::exists(unmounted)) GTEST_SKIP() << "the system lets no test mount a file system";
    }
}

TEST_F(MovedFolderTest, AFolderNamedAfterARecordIsTakenOverWhenItIsMovedUpIntoItsParent) {
    // The old folder lies inside the new one. A key such as "P/DailyChallengeSave/UserProfileData"
    // then looks like a part of the new folder's own DailyChallengeSave, though it is the profile
    // of the old one.
    const fs::path parent = options.dataDir.parent_path() / "P";
    for (const char* name : {"DailyChallengeSave", "UserProfileData"}) {
        InEarlierLaunch([&] {
            fs::remove_all(parent);
            options.dataDir = parent / name;
            // Copies the folder's contents up into its parent, which already exists.
            const Played played = PlayAndCopy(parent);
            fs::remove_all(parent / name);
            Boot();
            const ConsoleCapture console;
            ExpectTheSame(played);
            // Keys left under the old path would be listed here too, as that path starts with the
            // parent's, so equality also shows that none remain.
            EXPECT_EQ(KeysOf(parent.string()), played.keys) << name;
            EXPECT_EQ(console.lines.size(), 3) << name;
        });
    }
}

TEST_F(MovedFolderTest, AReplacementRemovesTheRecordsOwnRowsButNotAnotherFoldersKeysBelowIt) {
    // With the second name every key contains ".damaged-1" through its folder, so a damaged copy
    // must be told by the part after the record's name.
    for (const char* name : {"lumbo", "old.damaged-1"}) {
        InEarlierLaunch([&] {
            options.dataDir = options.dataDir.parent_path() / name;
            Boot();
            // The last key belongs to a folder "DailyChallengeSave/lumbo" below this one, yet it
            // starts like the record's own rows.
            const std::string key = LocalData::KeyOf("DailyChallengeSave"), below = key + "/lumbo/UserProfileData";
            prefs::SetString(key + "/2026-03", R"({"Days":[],"DayMax":31,"Year":2026,"Month":3})");
            prefs::SetString(key + "/2026-03-04", R"({"jDataInit":null,"jDataCurrent":null})");
            prefs::SetString(key + "/2026-02.damaged-1", "{broken");
            prefs::SetString(below, R"({"totalWinDaily":5})");

            LocalData::Replace("DailyChallengeSave", R"({"MonthYearChallenges":[]})");
            // Replacing the record with an empty list removes its month and day rows. The damaged
            // copy and the other folder's profile stay, listed in key order.
            EXPECT_THAT(prefs::KeysStartingWith(key + "/"), ElementsAre(key + "/2026-02.damaged-1", below)) << name;
        });
    }
}

}  // namespace
