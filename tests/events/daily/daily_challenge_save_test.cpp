#include "events/daily/daily_challenge_save.h"

#include "data/data_test.h"
#include "data/defines.h"
#include "numberpair/board/model/game_defines_data.h"
#include "platform/files.h"

namespace {

using engine::DateTime;

const std::string OPENING = R"({"board":[1,2]})", LATER = R"({"board":[1]})";

class DailyStoreTest : public DataTest {
protected:
    static DailyChallengeSave& Store() { return DailyChallengeSave::Ins(); }
    static int TargetOf(DateTime date) { return Store().GetDailyTargetScore(date, Defines::DailyTargetScoresCalendar); }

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
