/*
 * Checks how the record of daily challenges is kept in the preference store, across launches,
 * kills and damaged rows. Most tests run in launches: one prepares rows, the next loads the store,
 * which rewrites or repairs them and logs what it found, and the last shows that the repair held
 * and is not reported again. Helpers build a record as one text or in the rows of the layout
 * before, and spoil chosen places in it. Since the store is one shared object for each launch,
 * rows are prepared before its first use, and warnings are captured from just before that load.
 */
#include "events/daily/daily_challenge_save.h"

#include "data/data_test.h"
#include "data/defines.h"
#include "numberpair/board/model/game_defines_data.h"
#include "platform/files.h"
#include "support/console_capture.h"
#include "toolkit/util/text.h"

#include <fstream>

namespace {

using engine::DateTime;

// Two valid boards that differ, so that a test can tell a day's opening board from its current
// one.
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
    // The type name goes in last, where the store's own text has it, so that the two can be
    // compared as plain strings.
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

// The rows of a record hang from this key: a month is at "/2026-03" after it, the boards of a day
// at "/2026-03-04", and a row that was set aside keeps its name with ".damaged-1" added. The whole
// text of an old record stands at the key itself.
std::string Key() {
    return LocalData::KeyOf(DailyChallengeSave::TYPE_NAME);
}

/// The record in the rows of the version before this one, which listed its months under its own key and kept each
/// day's boards in one of two rows, naming which in its month's row. Every third day also has a stale copy in the
/// other row, as a kill during a save of that version left it.
void WriteEarlierLayout(const std::string& whole) {
    const engine::Json record = engine::Json::Parse(whole);
    engine::Json months = engine::Json::Array();
    for (const engine::Json& pair : record.At("MonthYearChallenges").AsArray()) {
        const engine::Json& month = pair.At("Value");
        const std::string row =
            fmt::format("{}/{:04}-{:02}", Key(), month.At("Year").AsInt(), month.At("Month").AsInt());
        engine::Json days = engine::Json::Array();
        for (const engine::Json& day : month.At("Data").AsArray()) {
            engine::Json figures = day.At("Value");
            const engine::Json boards = engine::Json::Object{{"jDataInit", figures.At("jDataInit")},
                                                             {"jDataCurrent", figures.At("jDataCurrent")}};
            // A day's figures without its boards: these go into the month's row, the boards into a
            // row of their own.
            engine::Json::Object kept;
            for (const auto& [name, value] : figures.AsObject()) {
                if (name != "jDataInit" && name != "jDataCurrent") kept.emplace_back(name, value);
            }
            // Day 4 goes to "2026-03-04.0" and day 3 to "2026-03-03.1". As 3 divides by three,
            // "2026-03-03.0" also gets the stale text, which must never be read as the day's
            // boards.
            const int number = day.At("Key").AsInt(), slot = number % 2;
            const std::string dayRow = fmt::format("{}-{:02}", row, number);
            platform::prefs::SetString(fmt::format("{}.{}", dayRow, slot), boards.Dump());
            if (number % 3 == 0) platform::prefs::SetString(fmt::format("{}.{}", dayRow, 1 - slot), "stale");
            days.Push(engine::Json::Object{{"Key", number}, {"Value", engine::Json(kept).Set("Boards", slot)}});
        }
        const engine::Json figures = engine::Json::Object{{"Days", days},
                                                          {"DayMax", month.At("DayMax")},
                                                          {"Year", month.At("Year")},
                                                          {"Month", month.At("Month")},
                                                          {"IsShowAnimComplete", month.At("IsShowAnimComplete")}};
        platform::prefs::SetString(row, figures.Dump());
        months.Push(pair.At("Key"));
    }
    const engine::Json list = engine::Json::Object{{"Months", months}, {"$type", DailyChallengeSave::TYPE_NAME}};
    platform::prefs::SetString(Key(), list.Dump());
}

/// The record's rows that are in no form of this version: the two rows of a day's boards that were.
std::vector<std::string> EarlierRows() {
    std::vector<std::string> rows;
    for (const std::string& row : platform::prefs::KeysStartingWith(Key() + "/")) {
        // The name of such a row ends in a dot and one digit, as in "2026-03-04.1". A copy set
        // aside ends in "-1" and is not counted, even when it is "2026-03-04.0.damaged-1".
        if (row.size() > 2 && row[row.size() - 2] == '.') rows.push_back(row);
    }
    return rows;
}

// Store() loads the record on its first call in a launch, so the place of that call in a test
// decides what is read and which warnings a capture sees.
class DailyStoreTest : public DataTest {
protected:
    static DailyChallengeSave& Store() { return DailyChallengeSave::Ins(); }
    static int TargetOf(DateTime date) { return Store().GetDailyTargetScore(date, Defines::DailyTargetScoresCalendar); }

    /// Starts on the data folder as it is now, each killed at one of the writes sampled, must leave it holding this
    /// record. Gives how many writes a start makes.
    int ExpectStartsKilledToLeave(const std::string& record, int every) {
        // Loading the store is all that such a start does, as that is when older forms of the
        // record are rewritten. The check reads the rows back as one text, so it holds whether the
        // kill came before, during or after the rewriting.
        return ExpectEachKill(
            [] { Store(); },
            [&](int kill, int) { EXPECT_EQ(Stored<DailyChallengeSave>(), record) << "killed at " << kill; }, every);
    }

    // Sets the share of days that have a level of their own design: 0 leaves the targets to the
    // draw, 100 gives each day its design's target. The file has to be written before the services
    // start and read it.
    void StartWithDesignedDays(int percent) {
        options.configFile = options.dataDir / "values.json";
        platform::WriteFile(options.configFile, fmt::format(R"({{"PerLevelManualDaily": {}}})", percent));
        StartServices();
    }
};

// Pins the stored text to the letter, since records already on devices have to stay readable. The
// time of day is dropped from the date, and February, created but without a day, does not appear
// in the text.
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
        // Changed after the last explicit save, so it is the end of the launch that has to store
        // it.
        Store().GetOrCreateChallengeData({2024, 5, 2}).jDataInit = "";
    });

    Boot();
    const std::string written = Stored<DailyChallengeSave>();
    // Days stand in the order in which they were created, 7 before 2, and not by number. The comma
    // after the 2 matters: without it the search would also find the month's key 202405.
    EXPECT_LT(written.find(R"("Key":7)"), written.find(R"("Key":2,)"));
    Store().Save();
    EXPECT_EQ(Stored<DailyChallengeSave>(), written);
}

TEST_F(DailyStoreTest, ADayKeepsItsOpeningBoardThroughSavesAndResets) {
    Boot();
    DailyChallengeData& day = Store().GetOrCreateChallengeData({2026, 5, 1});
    // `day` is held as a reference while 30 more days are added to its month. Growing the month
    // must not move the days it has, which the comparison of addresses after the reset checks
    // again.
    for (int other = 2; other <= 31; ++other) Store().GetOrCreateChallengeData({2026, 5, other});

    // An empty board, a board that is no list and a text that is no JSON must not count as a begun
    // game; otherwise the day would keep a useless opening board for good.
    for (const char* noBoard : {R"({"board":[]})", R"({"board":3})", "{broken"}) {
        day.Save(noBoard, 400, 0, 1);
        EXPECT_TRUE(day.IsNew()) << noBoard;
    }
    day.Save(OPENING, 400, 0, 1);
    // Only the first valid save sets the opening board. This one changes the current board, and
    // the opening one has to remain for a restart.
    day.Save(LATER, 400, 399, 2);
    EXPECT_EQ(day.jDataCurrent, LATER);
    EXPECT_TRUE(day.IsSaved());

    day.IsEndGame = day.IsCompleted = true;
    day.Reset();
    EXPECT_EQ(&day, Store().GetChallengeData({2026, 5, 1}));
    // A reset drops the current board and the end of the game, but keeps what belongs to the day:
    // its opening board, its target and the fact that it was won.
    EXPECT_EQ(std::tie(day.jDataInit, day.ScoreTarget, day.IsCompleted), std::tuple(OPENING, 400, true));
    EXPECT_FALSE(day.IsSaved() || day.IsEndGame);
    EXPECT_THAT(Stored<DailyChallengeSave>(), testing::HasSubstr(R"("IsCompleted":true)"));
}

TEST_F(DailyStoreTest, ATargetStaysOnceBegunAndDiffersFromItsNeighbours) {
    StartWithDesignedDays(0);
    Store().GetOrCreateChallengeData({2026, 4, 30}).Save(OPENING, 300, 0, 1);
    // A target alone does not begin a day. 350 therefore still turns up in the draws for 1 May,
    // until the save with a board below takes it out.
    Store().GetOrCreateChallengeData({2026, 5, 2}).ScoreTarget = 350;
    const auto drawMany = [] {
        std::set<int> targets;
        // Asking for a target must not fix it, or the repeats would give one value. With six
        // values drawn evenly, 200 draws miss a given one with a chance of (5/6)^200, about
        // 1.5e-16.
        for (int draw = 0; draw < 200; ++draw) targets.insert(TargetOf({2026, 5, 1}));
        return targets;
    };

    EXPECT_THAT(drawMany(), testing::ElementsAre(350, 400, 450, 500, 550, 600));
    Store().GetOrCreateChallengeData({2026, 5, 2}).Save(OPENING, 350, 0, 1);
    EXPECT_THAT(drawMany(), testing::ElementsAre(400, 450, 500, 550, 600));
    // The only value on offer is the one that 30 April has. With nothing else to choose it is
    // given all the same.
    EXPECT_EQ(Store().GetDailyTargetScore({2026, 5, 1}, {300}), 300);

    // 123 is in no list of targets, so it can only come from the day itself: once begun, the day
    // is no longer drawn for.
    Store().GetOrCreateChallengeData({2026, 5, 1}).Save(OPENING, 123, 0, 1);
    EXPECT_THAT(drawMany(), testing::ElementsAre(123));
}

TEST_F(DailyStoreTest, ADesignedDayHasItsDesignsTarget) {
    StartWithDesignedDays(100);
    const DateTime date(2026, 5, 1);
    // The day is begun with 123 to show that a design goes before even a stored target.
    Store().GetOrCreateChallengeData(date).Save(OPENING, 123, 0, 1);
    EXPECT_EQ(std::to_string(TargetOf(date)),
              GameDefinesData::Ins()->GetLevelDesignScore(GamePlay::Daily, date).RuleWin);
}

// The record as one text under Key() has to become rows for months and days, after which the text
// is removed. A start may be killed at any point of this, so the text may go only once the rows
// hold everything.
TEST_F(DailyStoreTest, AnOldRecordIsRewrittenOnceWithNothingLost) {
    const std::string old = WholeRecord(3, OPENING);
    InEarlierLaunch([&] {
        Boot();
        platform::prefs::SetString(Key(), old);
    });
    // A kill before the last batch leaves the old text, to be rewritten again at the next start.
    ExpectStartsKilledToLeave(old, 9);
    InEarlierLaunch([&] {
        Boot();
        const ConsoleCapture complaints(engine::log::Level::Warning);
        Store();
        // Rewriting an old form is ordinary work and must not be logged as damage.
        EXPECT_THAT(complaints.lines, testing::IsEmpty());
        EXPECT_FALSE(platform::prefs::HasKey(Key()));
        EXPECT_TRUE(platform::prefs::HasKey(Key() + "/2026-02"));
        EXPECT_TRUE(platform::prefs::HasKey(Key() + "/2026-02-04"));
        EXPECT_EQ(Stored<DailyChallengeSave>(), old);
        EXPECT_EQ(Store().Text(), old);
        // As a kill would leave it before the old text goes: rewritten again.
        platform::prefs::SetString(Key(), old);
    });

    Boot();
    EXPECT_EQ(Stored<DailyChallengeSave>(), old);
    // Find() goes round the store's own lookup and shows what loading alone brings in: the figures
    // from the month's row, such as the score of 250, but no boards. These stay in their rows
    // until GetChallengeData() of the store asks for the day, which then fills in the same object.
    const DailyChallengeData& unread = *Store().MonthYearChallenges.Find(202602)->Data.Find(4);
    EXPECT_EQ(std::tie(unread.jDataInit, unread.jDataCurrent, unread.ScoreAchieved),
              std::tuple(std::nullopt, std::nullopt, 250));
    EXPECT_EQ(Store().GetChallengeData({2026, 2, 4}), &unread);
    EXPECT_EQ(std::tie(unread.jDataInit, unread.jDataCurrent), std::tuple(OPENING, OPENING));
    EXPECT_TRUE(Store().GetOrCreateMonthYearChallenge(2026, 3).IsDayExistAndCompleted(3));
    // Asking the month instead of the store for a day does not load its boards, so an absent board
    // here does not mean that none is stored.
    EXPECT_EQ(Store().GetOrCreateMonthYearChallenge(2026, 3).GetChallengeData(3)->jDataInit, std::nullopt);
}

TEST_F(DailyStoreTest, TheRowsOfTheLayoutBeforeAreRewrittenOnceWithNothingLost) {
    const std::string whole = WholeRecord(3, OPENING);
    InEarlierLaunch([&] {
        Boot();
        WriteEarlierLayout(whole);
        // The reader must already understand the layout as it is, before any rewriting. If it did
        // not, the kills below would compare against a record that the fixture never held.
        ASSERT_EQ(Stored<DailyChallengeSave>(), whole) << "the fixture is the record";
    });
    // The rewriting has to take several writes, or the kills would not have tried a state between
    // the old rows and the new.
    EXPECT_GE(ExpectStartsKilledToLeave(whole, 7), 3);

    Boot();
    const ConsoleCapture complaints(engine::log::Level::Warning);
    EXPECT_EQ(Store().Text(), whole);
    EXPECT_THAT(complaints.lines, testing::IsEmpty());
    EXPECT_EQ(Stored<DailyChallengeSave>(), whole);
    EXPECT_FALSE(platform::prefs::HasKey(Key()));
    EXPECT_THAT(EarlierRows(), testing::IsEmpty());
    EXPECT_EQ(Store().GetChallengeData({2026, 3, 3})->jDataInit, OPENING);
}

// The list of months was the only way to the month rows in the layout before. When it is spoilt or
// incomplete, the months have to be found from the rows themselves, with one warning about it.
TEST_F(DailyStoreTest, AListOfMonthsThatIsDamagedMissingOrWrongLosesNoMonth) {
    struct Damage {
        const char* what;
        /// The text of the list, or none for no list at all.
        std::optional<std::string> list;
        // True where the list cannot be read as one: its text is then kept under ".damaged-1". A
        // list that reads well but is empty or too short is replaced without a copy.
        bool isKeptAside;
    };
    const Damage damages[] = {
        {"a text among the months", R"({"Months":[202604,202603,202602,"202501"],"$type":"DailyChallengeSave"})", true},
        {"a null among them", R"({"Months":[202604,null,202602],"$type":"DailyChallengeSave"})", true},
        {"a fraction among them", R"({"Months":[202604,202603.5,202602],"$type":"DailyChallengeSave"})", true},
        {"no JSON", R"({"Months":[202604,2026)", true},
        {"an array for the object", "[202604,202603,202602]", true},
        {"no list", std::nullopt, false},
        {"no months", R"({"Months":[],"$type":"DailyChallengeSave"})", false},
        {"no member of months", R"({"$type":"DailyChallengeSave"})", false},
        {"a month too few", R"({"Months":[202604,202602],"$type":"DailyChallengeSave"})", false},
    };
    const std::string whole = WholeRecord(3, OPENING);
    for (const Damage& damage : damages) {
        InEarlierLaunch([&] {
            Boot();
            // The cases share one data folder, so the rows and set-aside copies of the case before
            // have to go first.
            platform::prefs::DeleteAll();
            WriteEarlierLayout(whole);
            if (damage.list) {
                platform::prefs::SetString(Key(), *damage.list);
            } else {
                platform::prefs::DeleteKey(Key());
            }
            const ConsoleCapture complaints(engine::log::Level::Warning);
            EXPECT_EQ(Store().GetOrCreateMonthYearChallenge(2026, 3).GetDaysCompletedChallenge(), 24) << damage.what;
            EXPECT_THAT(complaints.lines, testing::ElementsAre(testing::HasSubstr("rebuilt"))) << damage.what;
            EXPECT_EQ(platform::prefs::GetString(Key() + ".damaged-1"), damage.isKeptAside ? *damage.list : "")
                << damage.what;
        });
        InEarlierLaunch([&] {
            Boot();
            const ConsoleCapture complaints(engine::log::Level::Warning);
            // Compared by month, because the rebuilt list need not have the order of the old one.
            EXPECT_EQ(MonthsOf(Stored<DailyChallengeSave>()), MonthsOf(whole)) << damage.what;
            EXPECT_EQ(Store().GetChallengeData({2026, 2, 4})->jDataCurrent, OPENING) << damage.what;
            EXPECT_THAT(complaints.lines, testing::IsEmpty()) << damage.what;
            EXPECT_FALSE(platform::prefs::HasKey(Key())) << damage.what;
            EXPECT_THAT(EarlierRows(), testing::IsEmpty()) << damage.what;
        });
    }
}

// Damage is contained at two levels: a broken month row loses that month, a broken row of boards
// loses only the boards of that day. What could not be read is kept aside, even when new data
// takes its place.
TEST_F(DailyStoreTest, ARowThatCannotBeReadCostsOnlyWhatItHolds) {
    InEarlierLaunch([&] {
        Boot();
        platform::prefs::SetString(Key(), WholeRecord(3, OPENING));
        Store();
        platform::prefs::SetString(Key() + "/2026-03", R"({"Days":[{"Key":1,"Value":{"IsCompleted":tru)");
        platform::prefs::SetString(Key() + "/2026-02-04", R"({"jDataInit":7})");
    });
    InEarlierLaunch([&] {
        Boot();
        const ConsoleCapture complaints(engine::log::Level::Warning);
        // Asking for 1 February is enough to bring the complaint about the 4th as well, before
        // that day itself is asked for.
        Store().GetChallengeData({2026, 2, 1});
        EXPECT_THAT(complaints.lines,
                    testing::ElementsAre(testing::HasSubstr("month 2026-03 of the daily challenges cannot be read"),
                                         testing::HasSubstr("boards of the daily challenge of 2026-02-04 cannot")));
        EXPECT_EQ(Store().GetMonthYearChallenge(2026, 3), nullptr);
        const DailyChallengeData& damaged = *Store().GetChallengeData({2026, 2, 4});
        // The boards are gone, but the score of 250 comes from the month's row and survives.
        EXPECT_EQ(std::tie(damaged.jDataInit, damaged.ScoreAchieved), std::tuple(std::nullopt, 250));
        EXPECT_EQ(Store().GetChallengeData({2026, 2, 5})->jDataInit, OPENING);
        EXPECT_EQ(Store().GetOrCreateMonthYearChallenge(2026, 4).GetDaysCompletedChallenge(), 23);
        // A new month where the damaged one was writes over nothing that was not read.
        Store().GetOrCreateChallengeData({2026, 3, 9}).Save(LATER, 400, 10, 1);
        Store().Save();
    });

    Boot();
    const ConsoleCapture complaints(engine::log::Level::Warning);
    // Only the day that was added since; the days of the broken row do not come back.
    EXPECT_EQ(Store().GetOrCreateMonthYearChallenge(2026, 3).Data.size(), 1);
    EXPECT_EQ(Store().GetChallengeData({2026, 3, 9})->jDataCurrent, LATER);
    EXPECT_EQ(Store().GetChallengeData({2026, 2, 4})->jDataInit, std::nullopt);
    EXPECT_THAT(complaints.lines, testing::IsEmpty());
    EXPECT_THAT(platform::prefs::GetString(Key() + "/2026-03.damaged-1"), testing::HasSubstr("IsCompleted\":tru"));
    // The boards of the old 9 March, a won day, so it has an opening board and null for the
    // current one.
    EXPECT_EQ(platform::prefs::GetString(Key() + "/2026-03-09.damaged-1"),
              R"({"jDataInit":"{\"board\":[1,2]}","jDataCurrent":null})");
    EXPECT_EQ(platform::prefs::GetString(Key() + "/2026-02-04.damaged-1"), R"({"jDataInit":7})");
    EXPECT_FALSE(platform::prefs::HasKey(Key() + "/2026-02-04"));
}

// The cost of a save has to follow what changed and not the length of the record. 36 months of
// boards of 2000 bytes make the whole record so large that rewriting it would go far past the
// limit of 102400 bytes.
TEST_F(DailyStoreTest, ASaveAfterYearsWritesWhatChangedAndNothingWhenNothingDid) {
    // Against some 3 MB for the whole record.
    constexpr int64_t FEW_PAGES = 100 << 10;
    const std::string board = BoardOf(2000);
    InEarlierLaunch([&] {
        Boot();
        platform::prefs::SetString(LocalData::KeyOf(DailyChallengeSave::TYPE_NAME), WholeRecord(36, board));
        // Loads the store here so that the rewriting into rows is done, and its bytes are not
        // counted in the launch that measures.
        Store();
    });

    Boot();
    int64_t before = BytesWritten();
    DailyChallengeData& today = Store().GetOrCreateChallengeData({2026, 5, 10});
    today.Save(board, 400, 0, 1);
    Store().Save();
    today.Save(BoardOf(2100), 400, 30, 1);
    Store().Save();
    // Two saves of a new day, each within the limit for one.
    EXPECT_LT(BytesWritten() - before, 2 * FEW_PAGES);

    before = BytesWritten();
    // 8 February 2024 is a day in progress far back in the record. Reading its boards must not
    // mark it as changed, so the two saves after it must write not a single byte.
    DailyChallengeData& past = *Store().GetChallengeData({2024, 2, 8});
    EXPECT_EQ(past.jDataCurrent, board);
    Store().Save();
    LocalData::SaveAll(true);
    EXPECT_EQ(BytesWritten(), before);

    // A change to an old day is as cheap as one to today: `before` still stands where it was, as
    // nothing has been written since.
    past.Save(LATER, 400, 260, 1);
    Store().Save();
    EXPECT_LT(BytesWritten() - before, FEW_PAGES);
    // The 36 months of the old record and May 2026, which the new day began.
    EXPECT_EQ(MonthsOf(Stored<DailyChallengeSave>()).size(), 37);
}

// A save spread over several rows can be cut off between two of them, so a kill may leave one
// month new beside another that is old. What must not happen is a month that matches none of its
// saved versions, or the loss of a month that was there before.
TEST_F(DailyStoreTest, AKillAtAnyWriteOfASaveLeavesEachMonthOldOrNew) {
    // Beside the data folder and not in it, so that the notes of the test are no part of the store
    // under test.
    const std::filesystem::path versions = options.dataDir.parent_path() / "versions";
    /// Three saves, each followed by what the store holds.
    const auto play = [&] {
        std::string kept = Stored<DailyChallengeSave>();
        const auto saved = [&] { kept += "\n" + Stored<DailyChallengeSave>(); };
        Store().GetChallengeData({2026, 3, 4})->Save(LATER, 400, 300, 2);
        // A second old month changes along with March, so that a save has more than one month to
        // write.
        Store().GetChallengeData({2026, 4, 1})->IsCompleted = false;
        DailyChallengeData& today = Store().GetOrCreateChallengeData({2026, 5, 10});
        saved();
        today.Save(OPENING, 400, 20, 1);
        Store().Save();
        saved();
        today.Save(LATER, 400, 40, 1);
        Store().Save();
        saved();
        // Written only at the end, with the state before the saves as its first line. A run that
        // is killed earlier does not get this far, so the check depends on a run that went
        // through.
        platform::WriteFile(versions, kept);
    };

    InEarlierLaunch([&] {
        Boot();
        platform::prefs::SetString(LocalData::KeyOf(DailyChallengeSave::TYPE_NAME), WholeRecord(2, OPENING));
        Store();
    });
    const int writes = ExpectEachKill(play, [&](int kill, int) {
        // For each month, the texts it had in any of the kept versions. The records hold no raw
        // line break, since JSON escapes it, so splitting by lines gives them back whole.
        std::map<int64_t, std::set<std::string>> kept;
        const std::string records = *platform::ReadFile(versions);
        for (const std::string_view record : toolkit::Split(records, '\n')) {
            for (const auto& [key, month] : MonthsOf(std::string(record))) kept[key].insert(month);
        }
        const auto found = MonthsOf(Stored<DailyChallengeSave>());
        // March and April were stored before the saves began and must survive any kill. May is new
        // and may be missing when the kill comes early.
        for (const int64_t key : {202603, 202604}) EXPECT_TRUE(found.contains(key)) << key << ", killed at " << kill;
        for (const auto& [key, month] : found) {
            // A month that no version holds gets an empty set here and so fails the check.
            EXPECT_TRUE(kept[key].contains(month)) << key << ", killed at " << kill;
        }
    });
    EXPECT_GE(writes, 8) << "a write of each page of three saves";
}

// A replacement is the full truth: rows of months that the new text lacks have to go as well, or
// the next load would find them and bring the month back. This is tried with the store loaded,
// across a launch, and before the store is loaded.
TEST_F(DailyStoreTest, AWholeTextReplacesTheRecordAndLeavesNoPartOfTheOldBehind) {
    InEarlierLaunch([&] {
        Boot();
        const std::string march = LocalData::KeyOf(DailyChallengeSave::TYPE_NAME) + "/2026-03";
        platform::prefs::SetString(LocalData::KeyOf(DailyChallengeSave::TYPE_NAME), WholeRecord(2, OPENING));
        Store().GetChallengeData({2026, 3, 4});
        EXPECT_TRUE(platform::prefs::HasKey(march));

        const std::string april = WholeRecord(1, LATER);
        // The store is loaded at this point, so the replacement has to reach the record in memory
        // as well as the rows.
        LocalData::Replace(DailyChallengeSave::TYPE_NAME, april);
        EXPECT_EQ(Stored<DailyChallengeSave>(), april);
        EXPECT_FALSE(platform::prefs::HasKey(march));
        EXPECT_FALSE(platform::prefs::HasKey(march + "-04.0"));
    });

    InEarlierLaunch([&] {
        Boot();
        EXPECT_EQ(Stored<DailyChallengeSave>(), WholeRecord(1, LATER));
        EXPECT_EQ(Store().GetChallengeData({2026, 3, 4}), nullptr);
        EXPECT_EQ(Store().GetChallengeData({2026, 4, 4})->jDataCurrent, LATER);
    });

    // Before the record is loaded, too: no month that the rows hold and the text lacks comes back.
    InEarlierLaunch([&] {
        Boot();
        LocalData::Replace(DailyChallengeSave::TYPE_NAME, WholeRecord(2, OPENING));
        Store();
        // Confirms that March is there as rows, so that its absence after the next replacement
        // means something.
        EXPECT_TRUE(platform::prefs::HasKey(Key() + "/2026-03-04"));
    });
    Boot();
    LocalData::Replace(DailyChallengeSave::TYPE_NAME, WholeRecord(1, LATER));
    // Read before Store() is called, so the stored text has to be right without the help of a
    // load.
    EXPECT_EQ(Stored<DailyChallengeSave>(), WholeRecord(1, LATER));
    EXPECT_EQ(Store().GetChallengeData({2026, 3, 4}), nullptr);
    EXPECT_EQ(Store().GetChallengeData({2026, 4, 4})->jDataCurrent, LATER);
}

// Works on a month by itself, with the wall clock set by hand. The answer is the latest day, up to
// today or the end of a past month, that is not won, and -1 when there is none.
TEST(DailyMonthTest, TheDefaultDayIsTheLatestOneStillToWin) {
    engine::wall::Set({2026, 5, 10});
    MonthYearChallenge may{.DayMax = 31, .Year = 2026, .Month = 5};
    const auto win = [&](int first, int last) {
        for (int day = first; day <= last; ++day) may.GetOrCreateChallengeData(day).IsCompleted = true;
    };

    // A month that holds no day at all also gives -1, although the 10th is still open.
    EXPECT_EQ(may.GetLastDayNotCompleteChallenge(), -1);
    win(8, 10);
    // With 8 to 10 won, the search goes back from today to 7, a day that has no entry in the
    // month.
    EXPECT_EQ(may.GetLastDayNotCompleteChallenge(), 7);
    win(1, 30);
    // Day 31 is not won, but it lies after the 10th and is not offered yet; the month as a whole
    // is still not complete.
    EXPECT_EQ(may.GetLastDayNotCompleteChallenge(), -1);
    EXPECT_FALSE(may.IsCompleted());

    engine::wall::Set({2027, 5, 10});
    // A year later the whole of May 2026 is past, so its last day counts.
    EXPECT_EQ(may.GetLastDayNotCompleteChallenge(), 31);
    win(31, 31);
    EXPECT_TRUE(may.IsCompleted());
}

}  // namespace

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The months from February to April 2026, in rows as a start leaves them.
void StoreThreeMonths() {
    platform::prefs::SetString(Key(), WholeRecord(3, OPENING));
    DailyChallengeSave::Ins();
}

/// In the row of a month ("2026-03"), the first `from` from the entry of this day on becomes `to`.
void EditDay(const std::string& month, int day, std::string_view from, std::string_view to) {
    const std::string row = Key() + "/" + month;
    std::string text = platform::prefs::GetString(row);
    const size_t entry = text.find(fmt::format(R"({{"Key":{},"Value")", day));
    const size_t at = entry == std::string::npos ? entry : text.find(from, entry);
    // Fails the test when the place is not found, since an edit that changes nothing would let a
    // test of damage pass on a sound row.
    ASSERT_NE(at, std::string::npos) << month << ", day " << day << ": " << from;
    platform::prefs::SetString(row, text.replace(at, from.size(), to));
}

/// The text of a day's boards as this version writes them.
std::string BoardsRow(const std::optional<std::string>& init, const std::optional<std::string>& current) {
    return engine::Json(engine::Json::Object{{"jDataInit", init ? engine::Json(*init) : engine::Json()},
                                             {"jDataCurrent", current ? engine::Json(*current) : engine::Json()}})
        .Dump();
}

// Two entries for one day cannot both be kept. The won one stays wherever it stands, so that no
// star is lost, and the month still counts 24. The boards of the renamed days 4 and 9 have no
// entry left that points to them and are set aside.
TEST_F(DailyStoreTest, AMonthThatHoldsADayTwiceKeepsTheWonOneAndSetsTheOtherBoardsAside) {
    InEarlierLaunch([&] {
        Boot();
        StoreThreeMonths();
        // Days 3 and 9 are won, 4 and 8 are not: the won one comes first once, and once second.
        EditDay("2026-03", 4, R"("Key":4)", R"("Key":3)");
        EditDay("2026-03", 9, R"("Key":9)", R"("Key":8)");
    });
    InEarlierLaunch([&] {
        Boot();
        const ConsoleCapture complaints(engine::log::Level::Warning);
        const MonthYearChallenge march = Store().GetOrCreateMonthYearChallenge(2026, 3);
        EXPECT_TRUE(march.IsDayExistAndCompleted(3));
        EXPECT_TRUE(march.IsDayExistAndCompleted(8));
        EXPECT_EQ(march.GetDaysCompletedChallenge(), 24);
        EXPECT_THAT(complaints.lines,
                    ElementsAre(HasSubstr("month 2026-03 of the daily challenges holds day 3 twice"),
                                HasSubstr("month 2026-03 of the daily challenges holds day 8 twice"),
                                HasSubstr("boards 2026-03-04 of the daily challenges belong to no day"),
                                HasSubstr("boards 2026-03-09 of the daily challenges belong to no day")));
    });

    Boot();
    const ConsoleCapture complaints(engine::log::Level::Warning);
    EXPECT_EQ(Store().GetOrCreateMonthYearChallenge(2026, 3).GetDaysCompletedChallenge(), 24);
    EXPECT_TRUE(Store().GetOrCreateMonthYearChallenge(2026, 3).IsDayExistAndCompleted(3));
    EXPECT_THAT(complaints.lines, IsEmpty());
    // Day 4 was in progress and had both boards; day 9 was won and had only the opening one.
    EXPECT_EQ(platform::prefs::GetString(Key() + "/2026-03-04.damaged-1"), BoardsRow(OPENING, OPENING));
    EXPECT_EQ(platform::prefs::GetString(Key() + "/2026-03-09.damaged-1"), BoardsRow(OPENING, std::nullopt));
    EXPECT_FALSE(platform::prefs::HasKey(Key() + "/2026-03-04"));
}

// The mark "Boards" in a day's entry says that it has a row of boards. A mark with some other
// value is reported with that value, but the row is there and is read, and the next launch finds
// nothing more to say.
TEST_F(DailyStoreTest, ADaysBoardsMarkedWithAnotherValueAreKept) {
    for (const std::string mark : {"7", "-1", "false", "null", R"("yes")"}) {
        InEarlierLaunch([&] {
            Boot();
            platform::prefs::DeleteAll();
            StoreThreeMonths();
            EditDay("2026-03", 3, R"("Boards":true)", R"("Boards":)" + mark);
        });
        InEarlierLaunch([&] {
            Boot();
            const ConsoleCapture complaints(engine::log::Level::Warning);
            EXPECT_EQ(Store().GetOrCreateMonthYearChallenge(2026, 3).GetDaysCompletedChallenge(), 24) << mark;
            EXPECT_EQ(Store().GetChallengeData({2026, 3, 3})->jDataInit, OPENING) << mark;
            EXPECT_THAT(complaints.lines, ElementsAre(AllOf(HasSubstr("2026-03-03"), HasSubstr(mark)))) << mark;
        });
        InEarlierLaunch([&] {
            Boot();
            const ConsoleCapture complaints(engine::log::Level::Warning);
            EXPECT_EQ(Store().GetChallengeData({2026, 3, 3})->jDataInit, OPENING) << mark;
            EXPECT_THAT(complaints.lines, IsEmpty()) << mark;
            // Only the mark was wrong, so the row itself has to be the same as before.
            EXPECT_EQ(platform::prefs::GetString(Key() + "/2026-03-03"), BoardsRow(OPENING, std::nullopt)) << mark;
        });
    }
}

// 0 and 1 are the marks by which the layout before named one of its two rows. They are followed
// only where the named row exists; otherwise the day's own row is read, and failing that the day
// has no boards.
TEST_F(DailyStoreTest, TheMarksOfTheLayoutBeforeNameItsRowsOnlyWhereTheyAreThere) {
    // Day 4 of March is in progress, with both boards in its row.
    struct Case {
        const char* what;
        // The value put in place of `true` in the day's entry, as JSON text.
        std::string mark;
        /// Rows beside the day's own, by what follows its key, or none to remove its own row.
        std::vector<std::pair<std::string, std::optional<std::string>>> rows;
        // The current board that the day must have after loading, or none where no row is left to
        // read.
        std::optional<std::string> current;
        // Part of each warning expected, in order; the number of them is checked as well.
        std::vector<std::string> lines;
        /// Where a row found goes aside, by what follows `Key()`, with the text it has there.
        std::vector<std::pair<std::string, std::string>> asides;
    };
    // What the day's own row holds at the start of each case. In the last case it has to give way
    // to the row ".1" and is found again under ".damaged-1".
    const std::string own = BoardsRow(OPENING, OPENING);
    const Case cases[] = {
        {"1, on a month of this layout", "1", {}, OPENING, {"with 1: they are read from their row 2026-03-04"}, {}},
        {"0, on a month of this layout", "0", {}, OPENING, {"with 0: they are read from their row 2026-03-04"}, {}},
        {"1, beside the other row of the layout before",
         "1",
         {{".0", "stale"}},
         OPENING,
         {"with 1: they are read from their row 2026-03-04",
          "boards 2026-03-04.0 of the daily challenges belong to no day"},
         {{"/2026-03-04.0.damaged-1", "stale"}}},
        {"1, where neither row is there", "1", {{"", std::nullopt}}, std::nullopt, {"with 1, and there is no row"}, {}},
        {"1, where its row is there beside the day's own",
         "1",
         {{".1", BoardsRow(OPENING, LATER)}},
         LATER,
         {"boards 2026-03-04 of the daily challenges belong to no day", "has no list of its months"},
         {{"/2026-03-04.damaged-1", own}}},
    };
    for (const Case& test : cases) {
        InEarlierLaunch([&] {
            Boot();
            platform::prefs::DeleteAll();
            StoreThreeMonths();
            EditDay("2026-03", 4, R"("Boards":true)", R"("Boards":)" + test.mark);
            for (const auto& [suffix, text] : test.rows) {
                if (text) {
                    platform::prefs::SetString(Key() + "/2026-03-04" + suffix, *text);
                } else {
                    platform::prefs::DeleteKey(Key() + "/2026-03-04" + suffix);
                }
            }
        });
        InEarlierLaunch([&] {
            Boot();
            const ConsoleCapture complaints(engine::log::Level::Warning);
            EXPECT_EQ(Store().GetChallengeData({2026, 3, 4})->jDataCurrent, test.current) << test.what;
            std::vector<testing::Matcher<const std::string&>> lines;
            for (const std::string& line : test.lines) lines.push_back(HasSubstr(line));
            EXPECT_THAT(complaints.lines, testing::ElementsAreArray(lines)) << test.what;
        });
        InEarlierLaunch([&] {
            Boot();
            const ConsoleCapture complaints(engine::log::Level::Warning);
            EXPECT_EQ(Store().GetChallengeData({2026, 3, 4})->jDataCurrent, test.current) << test.what;
            // The score comes from the month's row, so it is there whichever row of boards was
            // read, or none.
            EXPECT_EQ(Store().GetOrCreateMonthYearChallenge(2026, 3).GetChallengeData(4)->ScoreAchieved, 250);
            EXPECT_THAT(complaints.lines, IsEmpty()) << test.what;
            if (test.current) {
                // Wherever the boards came from, they have to end up in the day's own row. With a
                // mark of 1 and a row ".1", that row's later board moves there.
                EXPECT_EQ(platform::prefs::GetString(Key() + "/2026-03-04"), BoardsRow(OPENING, test.current))
                    << test.what;
            }
            for (const auto& [aside, text] : test.asides) {
                EXPECT_EQ(platform::prefs::GetString(Key() + aside), text) << test.what;
            }
            EXPECT_THAT(EarlierRows(), IsEmpty()) << test.what;
        });
    }
}

// March has no day 0 or 32, and a day given as the text "12" is no number. Such entries are left
// out, their boards are set aside, and one copy of the month's row keeps them as they were; the
// three warnings all name that same copy.
TEST_F(DailyStoreTest, ADayThatIsNoDayOfItsMonthIsSaidOnceAndKeptAside) {
    InEarlierLaunch([&] {
        Boot();
        StoreThreeMonths();
        // Days 4, 8 and 12 are in progress, with their boards in rows of their own.
        EditDay("2026-03", 4, R"("Key":4)", R"("Key":0)");
        EditDay("2026-03", 8, R"("Key":8)", R"("Key":32)");
        EditDay("2026-03", 12, R"("Key":12)", R"("Key":"12")");
    });
    InEarlierLaunch([&] {
        Boot();
        const ConsoleCapture complaints(engine::log::Level::Warning);
        EXPECT_EQ(Store().GetOrCreateMonthYearChallenge(2026, 3).GetDaysCompletedChallenge(), 24);
        // 31 entries less the three that were spoilt. All three were in progress, which is why the
        // count of won days stays at 24.
        EXPECT_EQ(Store().GetMonthYearChallenge(2026, 3)->Data.size(), 28);
        EXPECT_EQ(Store().GetChallengeData({2026, 3, 5})->jDataInit, OPENING);
        const std::string aside = "kept as " + Key() + "/2026-03.damaged-1";
        EXPECT_THAT(
            complaints.lines,
            ElementsAre(AllOf(HasSubstr("month 2026-03 of the daily challenges holds day 0,"), HasSubstr(aside)),
                        AllOf(HasSubstr("month 2026-03 of the daily challenges holds day 32,"), HasSubstr(aside)),
                        AllOf(HasSubstr(R"(month 2026-03 of the daily challenges holds day "12",)"), HasSubstr(aside)),
                        HasSubstr("boards 2026-03-04 of the daily challenges belong to no day"),
                        HasSubstr("boards 2026-03-08 of the daily challenges belong to no day"),
                        HasSubstr("boards 2026-03-12 of the daily challenges belong to no day")));
    });

    Boot();
    const ConsoleCapture complaints(engine::log::Level::Warning);
    EXPECT_EQ(Store().GetOrCreateMonthYearChallenge(2026, 3).GetDaysCompletedChallenge(), 24);
    EXPECT_EQ(Store().GetChallengeData({2026, 3, 4}), nullptr);
    EXPECT_EQ(Store().GetChallengeData({2026, 3, 5})->jDataInit, OPENING);
    EXPECT_THAT(complaints.lines, IsEmpty());
    EXPECT_THAT(platform::prefs::GetString(Key() + "/2026-03.damaged-1"),
                AllOf(HasSubstr(R"("Key":0,)"), HasSubstr(R"("Key":32,)"), HasSubstr(R"("Key":"12",)")));
    // The row in use has been written again without the bad entries; only the copy still has them.
    EXPECT_THAT(platform::prefs::GetString(Key() + "/2026-03"), Not(HasSubstr(R"("Key":0,)")));
    for (const std::string day : {"04", "08", "12"}) {
        EXPECT_EQ(platform::prefs::GetString(Key() + "/2026-03-" + day + ".damaged-1"), BoardsRow(OPENING, OPENING));
    }
}

// A key is the year times 100 plus the month, so 2026040 would be month 40 of the year 20260. No
// row can be named after it, so the copy set aside is the whole old text, under the record's own
// key.
TEST_F(DailyStoreTest, AMonthThatNoCalendarHasInAnOldRecordGoesAsideWithTheText) {
    std::string old = WholeRecord(2, OPENING);
    const std::string april = R"("Key":202604)";
    old.replace(old.find(april), april.size(), R"("Key":2026040)");
    InEarlierLaunch([&] {
        Boot();
        platform::prefs::SetString(Key(), old);
        const ConsoleCapture complaints(engine::log::Level::Warning);
        EXPECT_EQ(Store().GetChallengeData({2026, 3, 4})->jDataCurrent, OPENING);
        EXPECT_THAT(complaints.lines, ElementsAre(AllOf(HasSubstr("month 2026040 names no month of a calendar"),
                                                        HasSubstr("kept as " + Key() + ".damaged-1"))));
    });

    Boot();
    const ConsoleCapture complaints(engine::log::Level::Warning);
    // March alone is left; April could not be taken over and exists only in the copy.
    EXPECT_EQ(MonthsOf(Stored<DailyChallengeSave>()).size(), 1);
    EXPECT_THAT(complaints.lines, IsEmpty());
    EXPECT_EQ(platform::prefs::GetString(Key() + ".damaged-1"), old);
    EXPECT_FALSE(platform::prefs::HasKey(Key()));
}

// The same bad days, but in a record still kept as one text, where the boards stand inside the
// entries. The copy therefore goes under the month's name and holds the boards too, and no
// separate row is made for them.
TEST_F(DailyStoreTest, ADayThatIsNoDayOfItsMonthInAnOldRecordIsSaidOnceAndKeptAside) {
    // April comes first in the text.
    std::string old = WholeRecord(3, OPENING);
    for (const auto& [from, to] : {std::pair(R"({"Key":4,"Value")", R"({"Key":0,"Value")"),
                                   std::pair(R"({"Key":8,"Value")", R"({"Key":100,"Value")")}) {
        // Only the first match is replaced, so March and February keep their days 4 and 8.
        old.replace(old.find(from), std::string_view(from).size(), to);
    }
    InEarlierLaunch([&] {
        Boot();
        platform::prefs::SetString(Key(), old);
        const ConsoleCapture complaints(engine::log::Level::Warning);
        EXPECT_EQ(Store().GetMonthYearChallenge(2026, 4)->Data.size(), 28);
        const std::string aside = "kept as " + Key() + "/2026-04.damaged-1";
        EXPECT_THAT(
            complaints.lines,
            ElementsAre(AllOf(HasSubstr("month 2026-04 of the daily challenges holds day 0,"), HasSubstr(aside)),
                        AllOf(HasSubstr("month 2026-04 of the daily challenges holds day 100,"), HasSubstr(aside))));
    });

    Boot();
    const ConsoleCapture complaints(engine::log::Level::Warning);
    // The two spoilt days were in progress, so the 23 won days of April are all still there.
    EXPECT_EQ(Store().GetOrCreateMonthYearChallenge(2026, 4).GetDaysCompletedChallenge(), 23);
    EXPECT_EQ(Store().GetChallengeData({2026, 4, 5})->jDataInit, OPENING);
    EXPECT_THAT(complaints.lines, IsEmpty());
    EXPECT_THAT(platform::prefs::GetString(Key() + "/2026-04.damaged-1"),
                AllOf(HasSubstr(R"({"Key":0,"Value":{"jDataInit")"), HasSubstr(R"({"Key":100,"Value")")));
    EXPECT_THAT(platform::prefs::KeysStartingWith(Key() + "/2026-04-"), testing::Each(testing::Not(HasSubstr("-00"))));
    // 30 days less the two bad ones. The copy "/2026-04.damaged-1" has a dot where the prefix has
    // a dash, so it is not counted.
    EXPECT_EQ(platform::prefs::KeysStartingWith(Key() + "/2026-04-").size(), 28);
    EXPECT_FALSE(platform::prefs::HasKey(Key()));
}

// The names of rows decide which month and day an entry belongs to; a date or month inside the row
// that disagrees is put right or passed over. So the warning about the boards has to say
// 2026-03-04 although the entry's own date is in July.
TEST_F(DailyStoreTest, ALineNamesTheRowByItsKeyAndSaysThatBoardsOfNothingAreLost) {
    InEarlierLaunch([&] {
        Boot();
        StoreThreeMonths();
        EditDay("2026-03", 4, "2026-03-04T", "2026-07-01T");
        // The month's own figures follow its last day.
        EditDay("2026-03", 31, R"("Month":3)", R"("Month":7)");
        platform::prefs::SetString(Key() + "/2026-03-04", "{}");
    });
    InEarlierLaunch([&] {
        Boot();
        const ConsoleCapture complaints(engine::log::Level::Warning);
        const DailyChallengeData& day = *Store().GetChallengeData({2026, 3, 4});
        // A row of boards that holds neither board counts as unreadable, because the entry says
        // that there are boards. The score is untouched.
        EXPECT_EQ(std::tie(day.jDataInit, day.jDataCurrent, day.ScoreAchieved),
                  std::tuple(std::nullopt, std::nullopt, 250));
        EXPECT_THAT(complaints.lines,
                    ElementsAre(HasSubstr("month 2026-03 of the daily challenges has Month 7, and now 3"),
                                AllOf(HasSubstr("boards of the daily challenge of 2026-03-04 cannot be read"),
                                      Not(HasSubstr("2026-07")))));
        Store().Save();
    });

    Boot();
    const ConsoleCapture complaints(engine::log::Level::Warning);
    EXPECT_EQ(Store().GetChallengeData({2026, 3, 4})->ScoreAchieved, 250);
    EXPECT_THAT(complaints.lines, IsEmpty());
    // The text is kept aside as it was, even though it holds no board.
    EXPECT_EQ(platform::prefs::GetString(Key() + "/2026-03-04.damaged-1"), "{}");
}

// Without its row a month has no figures to restore, and the rows of boards are the only sign that
// it was there. It is reported once as a month and not 31 times by day, and is not made up from
// the boards.
TEST_F(DailyStoreTest, AMonthWhoseRowIsGoneSaysSoOnceAndKeepsItsDaysBoardsAside) {
    InEarlierLaunch([&] {
        Boot();
        StoreThreeMonths();
        platform::prefs::DeleteKey(Key() + "/2026-03");
    });
    InEarlierLaunch([&] {
        Boot();
        const ConsoleCapture complaints(engine::log::Level::Warning);
        Store();
        EXPECT_THAT(complaints.lines, ElementsAre(HasSubstr("month 2026-03 of the daily challenges is missing")));
    });

    Boot();
    const ConsoleCapture complaints(engine::log::Level::Warning);
    EXPECT_EQ(Store().GetMonthYearChallenge(2026, 3), nullptr);
    EXPECT_EQ(Store().GetOrCreateMonthYearChallenge(2026, 2).GetDaysCompletedChallenge(), 21);
    EXPECT_THAT(complaints.lines, IsEmpty());
    const std::vector<std::string> march = platform::prefs::KeysStartingWith(Key() + "/2026-03");
    // One row for each day of March: won days have a row as well, because of their opening board.
    EXPECT_EQ(march.size(), 31);
    EXPECT_THAT(march, testing::Each(testing::EndsWith(".damaged-1")));
    EXPECT_EQ(platform::prefs::GetString(Key() + "/2026-03-04.damaged-1"), BoardsRow(OPENING, OPENING));
}

// The data folder's own name ends in the mark of a set-aside copy. Rows kept under it must still
// be taken as live ones and be read, moved aside, rewritten and removed as usual.
TEST_F(DailyStoreTest, AFolderWhosePathHoldsTheMarkOfADamagedCopyKeepsItsRowsAsAnyOther) {
    options.dataDir = options.dataDir.parent_path() / "old.damaged-1";
    InEarlierLaunch([&] {
        Boot();
        StoreThreeMonths();
        platform::prefs::SetString(Key() + "/2026-03", "{broken");
    });
    InEarlierLaunch([&] {
        Boot();
        const ConsoleCapture complaints(engine::log::Level::Warning);
        Store();
        // One warning covers the broken month row and the rows of its days, which are moved aside
        // along with it.
        EXPECT_THAT(complaints.lines, ElementsAre(HasSubstr("its days' boards beside it")));
        EXPECT_EQ(platform::prefs::GetString(Key() + "/2026-03-04.damaged-1"), BoardsRow(OPENING, OPENING));
        EXPECT_FALSE(platform::prefs::HasKey(Key() + "/2026-03-04"));
    });
    const std::string whole = WholeRecord(3, OPENING);
    InEarlierLaunch([&] {
        Boot();
        // Clears the copies set aside by the launch before, so that the last check can ask for no
        // March row of any kind.
        platform::prefs::DeleteAll();
        WriteEarlierLayout(whole);
        EXPECT_EQ(Store().Text(), whole);
        EXPECT_THAT(EarlierRows(), IsEmpty());
    });
    // A replacement leaves no row of a month that it lacks.
    Boot();
    LocalData::Replace(DailyChallengeSave::TYPE_NAME, WholeRecord(1, LATER));
    EXPECT_EQ(Store().GetChallengeData({2026, 3, 4}), nullptr);
    // The prefix would match the month's row, the rows of its days and copies of either, so an
    // empty answer rules out each of these.
    EXPECT_THAT(platform::prefs::KeysStartingWith(Key() + "/2026-03"), IsEmpty());
}

}  // namespace
