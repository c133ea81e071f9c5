/*
 * Checks the rules a player's profile follows for best scores, goals, badges, daily targets and
 * journey progress. The first group fills a UserProfileData of its own and calls one rule at a
 * time, with the test clock giving today's date where a rule needs it. The second launches through
 * DataTest first and uses the shared record behind UserProfileData::Ins(), because those rules
 * also reach the current game, the journey tables, analytics or the stored text.
 */
#include "data/data_test.h"
#include "data/journey_profile_data.h"
#include "data/user_profile_data.h"
#include "events/daily/daily_challenge_save.h"
#include "events/journey/journey_controller.h"
#include "numberpair/flow/game.h"
#include "numberpair/flow/game_manager.h"
#include "support/platform_doubles.h"

namespace {

using engine::DateTime;
using testing::ElementsAre;
using Scores = std::array<int, 5>;
using enum ScoreType;

// The slots run from day, week, month and year to all time. The week ends on a new day that is a
// Monday or after more than seven days, so Saturday the 7th to Tuesday the 10th keeps it. A new
// month clears the week too: 31 March to 1 April is one day, without a Monday.
TEST(ProfileRulesTest, BestScoresEndWithTheirPeriod) {
    const struct {
        DateTime last, today;
        Scores kept;
    } cases[] = {
        {{2026, 3, 9, 1}, {2026, 3, 9, 23}, {1, 1, 1, 1, 1}},  // twice on one Monday
        {{2026, 3, 8}, {2026, 3, 9}, {0, 0, 1, 1, 1}},         // Sunday to Monday
        {{2026, 3, 7}, {2026, 3, 10}, {0, 1, 1, 1, 1}},        // the Monday between was not played
        {{2026, 3, 4}, {2026, 3, 11}, {0, 1, 1, 1, 1}},        // seven days
        {{2026, 3, 3}, {2026, 3, 11}, {0, 0, 1, 1, 1}},        // eight
        {{2026, 3, 31}, {2026, 4, 1}, {0, 0, 0, 1, 1}},        // a new month
        {{2025, 3, 11}, {2026, 3, 11}, {0, 0, 0, 0, 1}},       // the same day a year on
    };
    for (const auto& [last, today, kept] : cases) {
        UserProfileData profile;
        profile.Score.fill(1);
        profile.lastLoginDate = last;
        engine::wall::Set(today);
        profile.CheckResetScore();
        EXPECT_EQ(profile.Score, kept) << last.ToIso() << " to " << today.ToIso();
    }
}

// The first goal is the longest period holding the smallest score above zero: in 0, 50, 50, 80, 80
// that is 50, shared by week and month, so Month.
TEST(ProfileRulesTest, TheGoalIsTheLongestPeriodThatTheNextScoreHolds) {
    const struct {
        Scores scores;
        ScoreType first, afterDay;
    } cases[] = {
        {{0, 0, 0, 0, 0}, None, AllTime},
        {{0, 50, 50, 80, 80}, Month, AllTime},
        {{120, 120, 120, 120, 120}, AllTime, AllTime},
        {{10, 20, 20, 30, 30}, Day, AllTime},
        {{10, 10, 20, 30, 30}, Week, Month},
    };
    for (const auto& [scores, first, afterDay] : cases) {
        UserProfileData profile;
        profile.Score = scores;
        profile.SetCurrentGoalScore(Day, false);
        EXPECT_EQ(profile.GetGoalType(), first) << testing::PrintToString(scores);
        EXPECT_EQ(profile.GetNextGoalType(Day), afterDay) << testing::PrintToString(scores);
    }
}

TEST(ProfileRulesTest, AConditionalGoalOnlyRisesAndPopupsQueueByPeriod) {
    UserProfileData profile;
    profile.SetCurrentGoalScore(Year, false);
    // With true the goal may only rise, so Day leaves Year in place.
    profile.SetCurrentGoalScore(Day, true);
    EXPECT_EQ(profile.GetNextGoalType(Day), Year);
    profile.SetCurrentGoalScore(static_cast<ScoreType>(7), true);
    EXPECT_EQ(profile.CurrentGoalScoreType, AllTime);

    profile.AddScoreType(Year, true);
    profile.AddScoreType(Day, false);
    // A second Day adds no entry and leaves the flag of the first.
    profile.AddScoreType(Day, true);
    EXPECT_THAT(profile.ListScoreOrder, ElementsAre(ScorePopup{Day, false}, ScorePopup{Year, true}));
}

TEST(ProfileRulesTest, StagesPayUpToTheNinthAndGemsNeverRunBelowZero) {
    UserProfileData profile;
    for (const auto& [stage, score] : {std::pair(1, 150), {8, 1200}, {9, 1350}, {40, 1350}}) {
        profile.SetStage(GameMode::Gem, stage);
        EXPECT_EQ(profile.GetStageScore(GameMode::Gem), score);
    }
    EXPECT_THROW(profile.GetStage(GameMode::None), engine::Error);

    profile.gemRemain = GemLevelData::GetLevelData({1});
    // One gem of kind 0 remains, so the second stops at 0 rather than -1. Kind 3 was not asked
    // for: it counts as collected but gains no entry in gemRemain.
    for (const int kind : {0, 0, 3}) profile.CollectGem(kind);
    EXPECT_EQ(profile.gemCollected.GemData, (std::map<int, int>{{0, 2}, {3, 1}}));
    EXPECT_EQ(profile.gemRemain.GemData, (std::map<int, int>{{0, 0}}));
}

TEST(ProfileRulesTest, BadgesInARowShareTheAwardOfTheFirst) {
    UserProfileData profile;
    // April's badge of journey 2 joins the award of March and keeps its date, so it counts in the
    // first quarter. June's starts a new award, because journey 3 came between.
    for (const auto& [journey, month] : {std::pair(2, 3), {2, 4}, {3, 4}, {2, 6}, {4, 7}}) {
        engine::wall::Set({2025, month, 30});
        profile.currentJourneyEvent = journey;
        profile.CollectBadge();
    }
    EXPECT_THAT(profile.GetAwardsInfoByQuarter(1, 2025), ElementsAre(AwardsInfo{{2025, 3, 30}, 2, 2}));
    EXPECT_THAT(profile.GetAwardsInfoByQuarter(2, 2025),
                ElementsAre(AwardsInfo{{2025, 4, 30}, 3, 1}, AwardsInfo{{2025, 6, 30}, 2, 1}));
    EXPECT_THAT(profile.GetAwardsInfoByQuarter(2, 2026), ElementsAre());
    EXPECT_FALSE(profile.DidShowAward(1));
}

TEST(ProfileRulesTest, TheDailyTargetLeavesThePoolAndZeroIsNeverDrawn) {
    UserProfileData profile;
    profile.dailyTargetScore = 400;
    profile.GetDailyTargetScore();
    EXPECT_EQ(profile.GetDailyTargetScore(), 400);
    profile.dailyTargetScore = 300;
    profile.GetDailyTargetScore();
    // The target in use is out of the pool, and the one it displaces returns at the end: 300 is
    // gone, 400 is last.
    EXPECT_THAT(profile.dailyTargetScores, ElementsAre(350, 450, 500, 550, 600, 0, 400));

    for (int draw = 0, previous = 300; draw < 100; ++draw) {
        // Setting 0 asks for a new draw; the 0 in the pool must not come out, nor the target just
        // replaced.
        profile.dailyTargetScore = 0;
        const int target = profile.GetDailyTargetScore();
        ASSERT_THAT(target, testing::AllOf(testing::Ge(300), testing::Ne(previous)));
        previous = target;
    }
}

using ProfileTest = DataTest;

TEST_F(ProfileTest, PassingTheLastLevelCompletesTheJourney) {
    Launch("block");
    const auto& analytics = platform::Analytics::Install<FakeAnalytics>();
    UserProfileData& profile = UserProfileData::Ins();
    const auto journey = JourneyController::CurrentJourney();

    while (!profile.IsFinishCurrentJourney()) {
        ASSERT_FALSE(profile.completedJourney);
        // PlayJourneyLevel sets up the TargetProgress that PassLevelJourney clears, so the two go
        // in this order; passing also moves journeyLevelToPlay on, which ends the loop.
        profile.PlayJourneyLevel(JourneyController::GetJourneyNodeByLevel(profile.journeyLevelToPlay));
        ASSERT_TRUE(profile.TargetProgress);
        profile.PassLevelJourney();
        ASSERT_FALSE(profile.TargetProgress);
    }
    EXPECT_EQ(profile.journeyLevelToPlay, journey->LevelCount() + 1);
    EXPECT_TRUE(profile.completedJourney);
    EXPECT_FALSE(profile.isLevelUpJourney);
    // One journey's badges come in a row, so the first award holds them all.
    EXPECT_EQ(profile.awardsInfo.value().at(0).numberOfBadges,
              std::ranges::count(journey->levelDatas, true, &LevelData::hasBadge));
    EXPECT_THAT(analytics.Names(), testing::Contains("Journey1_complete_level_5"));
    EXPECT_EQ(analytics.Names().back(), "journey_complete");

    EXPECT_FALSE(profile.IsFinishAllJourneyCollection());
    // Finishing all takes the last journey and a level number beyond its last level, so standing
    // on LevelCount() is not enough.
    profile.currentJourneyEvent = JourneyController::GetCountJourney() - 1;
    profile.journeyLevelToPlay = JourneyController::CurrentJourney()->LevelCount();
    EXPECT_FALSE(profile.IsFinishAllJourneyCollection());
    ++profile.journeyLevelToPlay;
    EXPECT_TRUE(profile.IsFinishAllJourneyCollection());
}

TEST_F(ProfileTest, ANumberBoardWinCountsForItsModeAndIsWritten) {
    Launch("home");
    UserProfileData& profile = UserProfileData::Ins();
    // Classic counts with Score, hence 1 and 2; three wins take journeyLevelToPlay from 1 to 4.
    for (const GameMode mode : {GameMode::Gem, GameMode::Classic, GameMode::Score}) {
        Game::instance->GameManager().SetGameMode(mode);
        profile.WinJourney();
    }
    const JourneyProfileData& record = JourneyProfileData::Ins();
    EXPECT_EQ(std::tuple(record.LevelDesignGem, record.LevelDesignScore, record.LevelDesignBlock), std::tuple(1, 2, 0));
    EXPECT_THAT(Stored<UserProfileData>(), testing::HasSubstr(R"("journeyLevelToPlay":4)"));
}

TEST_F(ProfileTest, ADailyWinCountsItsDayOnceAndMovesOnTheForcedTargets) {
    Launch("home");
    UserProfileData& profile = UserProfileData::Ins();
    profile.isUnlockJourney = false;
    Game::instance->DailyChallengeDataCurrent = &DailyChallengeSave::Ins().GetOrCreateChallengeData({2025, 3, 5});
    EXPECT_EQ(profile.GetDailyTargetForceScore(), 300);

    profile.WinDaily();
    EXPECT_EQ(profile.GetDailyTargetForceScore(), 350);
    // A second win on the same day adds neither to the total nor to the list.
    profile.WinDaily();
    EXPECT_EQ(profile.totalWinDaily, 1);
    EXPECT_THAT(profile.listWinDaily, ElementsAre("5/3/2025"));
}

TEST_F(ProfileTest, AMissingJourneyOrLevelGivesNeutralAnswers) {
    StartServices();
    UserProfileData& profile = UserProfileData::Ins();
    // No journey answers to 9. It is set before the snapshot, so that the comparison shows just
    // what the calls changed.
    profile.currentJourneyEvent = 9;
    const std::string before = engine::ToJson(profile).Dump();

    profile.PlayJourneyLevel({});
    profile.PassLevelJourney();
    profile.WinJourney();
    profile.UpdateGemSpriteIndex();
    profile.UpdateBlockSpriteIndex();
    EXPECT_EQ(engine::ToJson(profile).Dump(), before);
    EXPECT_EQ(profile.GetCurrentJourneyTargetScore(), 0);
    EXPECT_THAT(profile.GetGemAmountTargetJourney(), ElementsAre());
    EXPECT_FALSE(profile.IsFinishCurrentJourney());
    EXPECT_FALSE(profile.IsOutOfTimeJourney());
}

}  // namespace
