#include "events/daily/daily_challenge_save.h"

#include "data/data_test.h"
#include "data/defines.h"
#include "numberpair/board/model/game_defines_data.h"
#include "platform/files.h"
#include "toolkit/util/text.h"

#include <fstream>

namespace {

using engine::DateTime;

const std::string OPENING = R"({"board":[1,2]})", LATER = R"({"board":[1]})";

/// A board of about this many bytes.
std::string BoardOf(size_t bytes) {
    std::string cells = "1";
    while (cells.size() + 12 < bytes) cells += ",1";
    return R"({"board":[)" + cells + "]}";
}

/// The months before May 2026 as an earlier version of the game wrote them, as one text: three days of four won, the
/// others in progress.
std::string WholeRecord(int months, const std::string& board) {
    DailyChallengeSave record;
    for (DateTime first(2026, 5, 1); months-- > 0;) {
        first = first.AddMonths(-1);
        MonthYearChallenge& month = record.MonthYearChallenges[first.Year() * 100 + first.Month()] = {
            .DayMax = DateTime::DaysInMonth(first.Year(), first.Month()), .Year = first.Year(), .Month = first.Month()};
        for (int day = 1; day <= month.DayMax; ++day) {
            const bool won = day % 4 != 0;
            month.Data[day] = {.jDataInit = board,
                               .jDataCurrent = won ? std::nullopt : std::optional(board),
                               .ScoreTarget = 400,
                               .ScoreAchieved = won ? 0 : 250,
                               .ScoreMultiCoeff = 1,
                               .Date = {first.Year(), first.Month(), day},
                               .IsCompleted = won};
        }
    }
    return engine::ToJson(record).Set("$type", DailyChallengeSave::TYPE_NAME).Dump();
}

/// What this process has written through the system so far.
int64_t BytesWritten() {
    std::ifstream io("/proc/self/io");
    for (std::string name; io >> name;) {
        int64_t bytes = 0;
        io >> bytes;
        if (name == "wchar:") return bytes;
    }
    return -1;
}

/// Each month of a stored record, by its key.
std::map<int64_t, std::string> MonthsOf(const std::string& record) {
    std::map<int64_t, std::string> months;
    const engine::Json parsed = engine::Json::Parse(record);
    for (const engine::Json& pair : parsed.At("MonthYearChallenges").AsArray()) {
        months[pair.At("Key").AsInt64()] = pair.At("Value").Dump();
    }
    return months;
}

class DailyStoreTest : public DataTest {
protected:
    static DailyChallengeSave& Store() { return DailyChallengeSave::Ins(); }
    static int TargetOf(DateTime date) { return Store().GetDailyTargetScore(date, Defines::DailyTargetScoresCalendar); }

    /// The data folder as it is now, to come back to.
    void SetFolderAside() {
        std::filesystem::remove_all(Aside());
        std::filesystem::copy(options.dataDir, Aside(), std::filesystem::copy_options::recursive);
    }
    void TakeFolderBack() {
        std::filesystem::remove_all(options.dataDir);
        std::filesystem::copy(Aside(), options.dataDir, std::filesystem::copy_options::recursive);
    }
    std::filesystem::path Aside() const { return options.dataDir.parent_path() / "aside"; }

    /// An earlier launch, killed just before its write of this number. Gives how many it made when it was not.
    int LaunchKilledAt(int kill, const std::function<void()>& play) {
        const std::filesystem::path count = options.dataDir.parent_path() / "writes";
        InEarlierLaunch([&] {
            Boot();
            int writes = 0;
            platform::Storing().Connect(engine::TheRun(), [&](std::string_view, std::string_view) {
                if (writes++ == kill) Kill();
            });
            play();
            platform::WriteFile(count, std::to_string(writes));
        });
        return std::stoi(platform::ReadFile(count).value_or("0"));
    }

    void StartWithDesignedDays(int percent) {
        options.configFile = options.dataDir / "values.json";
        platform::WriteFile(options.configFile, fmt::format(R"({{"PerLevelManualDaily": {}}})", percent));
        StartServices();
    }
};

TEST_F(DailyStoreTest, TheStoredFormIsFixedAndReadsBackInItsOrder) {
    InEarlierLaunch([&] {
        Boot();
        Store().GetOrCreateChallengeData({2024, 5, 7, 18, 30});
        EXPECT_EQ(Store().GetOrCreateMonthYearChallenge(2024, 2).DayMax, 29);
        Store().Save();
        EXPECT_EQ(Stored<DailyChallengeSave>(),
                  R"({"MonthYearChallenges":[{"Key":202405,"Value":{"Data":[{"Key":7,"Value":{"jDataInit":null,)"
                  R"("jDataCurrent":null,"ScoreTarget":-1,"ScoreAchieved":0,"ScoreMultiCoeff":1,)"
                  R"("Date":"2024-05-07T00:00:00.0000000","IsEndGame":false,"IsCompleted":false}}],"DayMax":31,)"
                  R"("Year":2024,"Month":5,"IsShowAnimComplete":false}}],"$type":"DailyChallengeSave"})");
        Store().GetOrCreateChallengeData({2024, 5, 2}).jDataInit = "";
    });

    Boot();
    const std::string written = Stored<DailyChallengeSave>();
    EXPECT_LT(written.find(R"("Key":7)"), written.find(R"("Key":2,)"));
    Store().Save();
    EXPECT_EQ(Stored<DailyChallengeSave>(), written);
}

TEST_F(DailyStoreTest, ADayKeepsItsOpeningBoardThroughSavesAndResets) {
    Boot();
    DailyChallengeData& day = Store().GetOrCreateChallengeData({2026, 5, 1});
    for (int other = 2; other <= 31; ++other) Store().GetOrCreateChallengeData({2026, 5, other});

    for (const char* noBoard : {R"({"board":[]})", R"({"board":3})", "{broken"}) {
        day.Save(noBoard, 400, 0, 1);
        EXPECT_TRUE(day.IsNew()) << noBoard;
    }
    day.Save(OPENING, 400, 0, 1);
    day.Save(LATER, 400, 399, 2);
    EXPECT_EQ(day.jDataCurrent, LATER);
    EXPECT_TRUE(day.IsSaved());

    day.IsEndGame = day.IsCompleted = true;
    day.Reset();
    EXPECT_EQ(&day, Store().GetChallengeData({2026, 5, 1}));
    EXPECT_EQ(std::tie(day.jDataInit, day.ScoreTarget, day.IsCompleted), std::tuple(OPENING, 400, true));
    EXPECT_FALSE(day.IsSaved() || day.IsEndGame);
    EXPECT_THAT(Stored<DailyChallengeSave>(), testing::HasSubstr(R"("IsCompleted":true)"));
}

TEST_F(DailyStoreTest, ATargetStaysOnceBegunAndDiffersFromItsNeighbours) {
    StartWithDesignedDays(0);
    Store().GetOrCreateChallengeData({2026, 4, 30}).Save(OPENING, 300, 0, 1);
    Store().GetOrCreateChallengeData({2026, 5, 2}).ScoreTarget = 350;
    const auto drawMany = [] {
        std::set<int> targets;
        for (int draw = 0; draw < 200; ++draw) targets.insert(TargetOf({2026, 5, 1}));
        return targets;
    };

    EXPECT_THAT(drawMany(), testing::ElementsAre(350, 400, 450, 500, 550, 600));
    Store().GetOrCreateChallengeData({2026, 5, 2}).Save(OPENING, 350, 0, 1);
    EXPECT_THAT(drawMany(), testing::ElementsAre(400, 450, 500, 550, 600));
    EXPECT_EQ(Store().GetDailyTargetScore({2026, 5, 1}, {300}), 300);

    Store().GetOrCreateChallengeData({2026, 5, 1}).Save(OPENING, 123, 0, 1);
    EXPECT_THAT(drawMany(), testing::ElementsAre(123));
}

TEST_F(DailyStoreTest, ADesignedDayHasItsDesignsTarget) {
    StartWithDesignedDays(100);
    const DateTime date(2026, 5, 1);
    Store().GetOrCreateChallengeData(date).Save(OPENING, 123, 0, 1);
    EXPECT_EQ(std::to_string(TargetOf(date)),
              GameDefinesData::Ins()->GetLevelDesignScore(GamePlay::Daily, date).RuleWin);
}

TEST_F(DailyStoreTest, AnOldRecordIsTakenApartOnceWithNothingLost) {
    const std::string old = WholeRecord(3, OPENING);
    InEarlierLaunch([&] {
        Boot();
        platform::prefs::SetString(LocalData::KeyOf(DailyChallengeSave::TYPE_NAME), old);
    });
    SetFolderAside();
    const int writes = LaunchKilledAt(-1, [] { Store(); });
    // A kill before any of its writes leaves the old text whole, to be taken apart at the next start.
    for (int kill = 0; kill < writes; kill += 9) {
        TakeFolderBack();
        LaunchKilledAt(kill, [] { Store(); });
        InEarlierLaunch([&] {
            Boot();
            EXPECT_EQ(Stored<DailyChallengeSave>(), old) << "killed at " << kill;
        });
    }
    InEarlierLaunch([&] {
        Boot();
        const std::string key = LocalData::KeyOf(DailyChallengeSave::TYPE_NAME);
        Store();
        EXPECT_THAT(platform::prefs::GetString(key), testing::HasSubstr(R"("Months":[202604,202603,202602])"));
        EXPECT_EQ(Stored<DailyChallengeSave>(), old);
        // As a kill would leave it before the old text is replaced: taken apart again.
        platform::prefs::SetString(key, old);
    });

    Boot();
    EXPECT_EQ(Stored<DailyChallengeSave>(), old);
    const DailyChallengeData& unread = *Store().MonthYearChallenges.Find(202602)->Data.Find(4);
    EXPECT_EQ(std::tie(unread.jDataInit, unread.jDataCurrent, unread.ScoreAchieved),
              std::tuple(std::nullopt, std::nullopt, 250));
    EXPECT_EQ(Store().GetChallengeData({2026, 2, 4}), &unread);
    EXPECT_EQ(std::tie(unread.jDataInit, unread.jDataCurrent), std::tuple(OPENING, OPENING));
    EXPECT_TRUE(Store().GetOrCreateMonthYearChallenge(2026, 3).IsDayExistAndCompleted(3));
    EXPECT_EQ(Store().GetOrCreateMonthYearChallenge(2026, 3).GetChallengeData(3)->jDataInit, std::nullopt);
}

TEST_F(DailyStoreTest, ASaveAfterYearsWritesWhatChangedAndNothingWhenNothingDid) {
    // Against some 3 MB for the whole record.
    constexpr int64_t FEW_PAGES = 100 << 10;
    const std::string board = BoardOf(2000);
    InEarlierLaunch([&] {
        Boot();
        platform::prefs::SetString(LocalData::KeyOf(DailyChallengeSave::TYPE_NAME), WholeRecord(36, board));
        Store();
    });

    Boot();
    int64_t before = BytesWritten();
    DailyChallengeData& today = Store().GetOrCreateChallengeData({2026, 5, 10});
    today.Save(board, 400, 0, 1);
    Store().Save();
    today.Save(BoardOf(2100), 400, 30, 1);
    Store().Save();
    EXPECT_LT(BytesWritten() - before, 2 * FEW_PAGES);

    before = BytesWritten();
    DailyChallengeData& past = *Store().GetChallengeData({2024, 2, 8});
    EXPECT_EQ(past.jDataCurrent, board);
    Store().Save();
    LocalData::SaveAll(true);
    EXPECT_EQ(BytesWritten(), before);

    past.Save(LATER, 400, 260, 1);
    Store().Save();
    EXPECT_LT(BytesWritten() - before, FEW_PAGES);
    EXPECT_EQ(MonthsOf(Stored<DailyChallengeSave>()).size(), 37);
}

TEST_F(DailyStoreTest, AKillBeforeAnyWriteOfASaveLeavesEachMonthOldOrNew) {
    const std::filesystem::path versions = options.dataDir.parent_path() / "versions";
    /// Three saves, each followed by what the store holds.
    const auto play = [&] {
        std::string kept = Stored<DailyChallengeSave>();
        const auto saved = [&] { kept += "\n" + Stored<DailyChallengeSave>(); };
        Store().GetChallengeData({2026, 3, 4})->Save(LATER, 400, 300, 2);
        Store().GetChallengeData({2026, 4, 1})->IsCompleted = false;
        DailyChallengeData& today = Store().GetOrCreateChallengeData({2026, 5, 10});
        saved();
        today.Save(OPENING, 400, 20, 1);
        Store().Save();
        saved();
        today.Save(LATER, 400, 40, 1);
        Store().Save();
        saved();
        platform::WriteFile(versions, kept);
    };

    InEarlierLaunch([&] {
        Boot();
        platform::prefs::SetString(LocalData::KeyOf(DailyChallengeSave::TYPE_NAME), WholeRecord(2, OPENING));
        Store();
    });
    SetFolderAside();
    const int writes = LaunchKilledAt(-1, play);
    ASSERT_GE(writes, 8);
    std::map<int64_t, std::set<std::string>> kept;
    const std::string records = *platform::ReadFile(versions);
    for (const std::string_view record : toolkit::Split(records, '\n')) {
        for (const auto& [key, month] : MonthsOf(std::string(record))) kept[key].insert(month);
    }

    for (int kill = 0; kill < writes; ++kill) {
        TakeFolderBack();
        LaunchKilledAt(kill, play);
        InEarlierLaunch([&] {
            Boot();
            const auto found = MonthsOf(Stored<DailyChallengeSave>());
            for (const int64_t key : {202603, 202604})
                EXPECT_TRUE(found.contains(key)) << key << ", killed at " << kill;
            for (const auto& [key, month] : found) {
                EXPECT_TRUE(kept[key].contains(month)) << key << ", killed at " << kill;
            }
        });
    }
}

TEST_F(DailyStoreTest, AWholeTextReplacesTheRecordAndLeavesNoPartOfTheOldBehind) {
    InEarlierLaunch([&] {
        Boot();
        const std::string march = LocalData::KeyOf(DailyChallengeSave::TYPE_NAME) + "/2026-03";
        platform::prefs::SetString(LocalData::KeyOf(DailyChallengeSave::TYPE_NAME), WholeRecord(2, OPENING));
        Store().GetChallengeData({2026, 3, 4});
        EXPECT_TRUE(platform::prefs::HasKey(march));

        const std::string april = WholeRecord(1, LATER);
        LocalData::Replace(DailyChallengeSave::TYPE_NAME, april);
        EXPECT_EQ(Stored<DailyChallengeSave>(), april);
        EXPECT_FALSE(platform::prefs::HasKey(march));
        EXPECT_FALSE(platform::prefs::HasKey(march + "-04.0"));
    });

    Boot();
    EXPECT_EQ(Stored<DailyChallengeSave>(), WholeRecord(1, LATER));
    EXPECT_EQ(Store().GetChallengeData({2026, 3, 4}), nullptr);
    EXPECT_EQ(Store().GetChallengeData({2026, 4, 4})->jDataCurrent, LATER);
}

TEST(DailyMonthTest, TheDefaultDayIsTheLatestOneStillToWin) {
    engine::wall::Set({2026, 5, 10});
    MonthYearChallenge may{.DayMax = 31, .Year = 2026, .Month = 5};
    const auto win = [&](int first, int last) {
        for (int day = first; day <= last; ++day) may.GetOrCreateChallengeData(day).IsCompleted = true;
    };

    EXPECT_EQ(may.GetLastDayNotCompleteChallenge(), -1);
    win(8, 10);
    EXPECT_EQ(may.GetLastDayNotCompleteChallenge(), 7);
    win(1, 30);
    EXPECT_EQ(may.GetLastDayNotCompleteChallenge(), -1);
    EXPECT_FALSE(may.IsCompleted());

    engine::wall::Set({2027, 5, 10});
    EXPECT_EQ(may.GetLastDayNotCompleteChallenge(), 31);
    win(31, 31);
    EXPECT_TRUE(may.IsCompleted());
}

}  // namespace
