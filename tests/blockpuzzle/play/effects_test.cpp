/*
 * Raises the block puzzle's effect events on the bus and checks what the player would see, hear
 * and feel. A test opens a game, dispatches an event, lets time pass and then looks at the screen,
 * the recorded sounds and pulses, or the number of live components. The waits matter, because most
 * checks fall at a chosen moment within an effect or just after its end. The last test needs only
 * the engine and follows a flying object along its curve.
 */
#include "blockpuzzle/play/effects/bezier_curve.h"
#include "blockpuzzle/play/effects/effect_clear_all.h"
#include "blockpuzzle/play/effects/effect_combo_component.h"
#include "blockpuzzle/play/effects/effect_score_component.h"
#include "blockpuzzle/play/effects/effect_win_block_component.h"
#include "blockpuzzle/play/game_data.h"
#include "blockpuzzle/rules/effect_payloads.h"
#include "presentation_fixture.h"

namespace {

using platform::Haptic;
using testing::ElementsAre;
using BlockEffects = PresentationTest;

void RaiseCombo(int count, Vec2 position = {0, 0}) {
    EventDispatch::Dispatch(InfoEffect({}, position, TYPE_WIN::Combo, count, -1), EventDispatch::ShowEffectCombo);
}

TEST_F(BlockEffects, MoreLinesShakeHarderAndTheCameraComesBack) {
    struct Case {
        int lines;
        std::vector<Haptic> pulses;
        float minShake, maxShake;
    };
    // More lines give a stronger pulse and allow a wider shake. The lower bound of 0.001 demands
    // that the camera moves at all, while for 0 and 1 lines it must stay still.
    const Case cases[] = {{0, {}, 0, 0},
                          {1, {Haptic::LightImpact}, 0, 0},
                          {2, {Haptic::MediumImpact}, 0.001f, 0.05f},
                          {5, {Haptic::HeavyImpact}, 0.001f, 0.15f}};
    Open("block");
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.lines);
        EventDispatch::Dispatch(expected.lines, EventDispatch::TriggerEffectWhenEatLine);
        float shake = 0;
        // The camera is sampled after every frame and the farthest offset kept, since a shake is
        // over long before the 20 frames are.
        for (int frame = 0; frame < 20; ++frame) {
            Hands().Frame();
            shake = std::max(shake, glm::length(render::Camera::Main()->Position()));
        }
        EXPECT_EQ(TakePulses(), expected.pulses);
        EXPECT_THAT(shake, testing::AllOf(testing::Ge(expected.minShake), testing::Le(expected.maxShake)));
        // Exact equality, because a small remainder would add up over many shakes.
        EXPECT_EQ(render::Camera::Main()->Position(), Vec2(0));
    }

    // The same five lines that gave a heavy pulse above must now give none.
    GameData::GetSharedGamedata().isVibrationOff = true;
    EventDispatch::Dispatch(5, EventDispatch::TriggerEffectWhenEatLine);
    EXPECT_THAT(TakePulses(), ElementsAre());
}

TEST_F(BlockEffects, AShakeLastsTwoHundredthsOfASecondAndReachesTheRadiusOfItsStrength) {
    // Offsets differ from shake to shake, so only the widest of the twelve has to come near the
    // radius.
    constexpr int SHAKES = 12;
    const std::pair<toolkit::Scope<bool>, float> strengths[] = {
        {EventDispatch::TriggerShakeWeak, 0.05f},
        {EventDispatch::TriggerShakeStrong, 0.1f},
        {EventDispatch::TriggerShakeSuper, 0.15f},
    };
    Open("block");
    for (const auto& [scope, radius] : strengths) {
        SCOPED_TRACE(scope.name);
        float widest = 0;
        for (int shake = 0; shake < SHAKES; ++shake) {
            EventDispatch::Dispatch(true, scope);
            int framesAway = 0;
            for (int frame = 0; frame < 10; ++frame) {
                Hands().Frame();
                const float offset = glm::length(render::Camera::Main()->Position());
                widest = std::max(widest, offset);
                framesAway += offset > 0 ? 1 : 0;
            }
            // 0.02 s is 1.2 frames at 60 frames a second, so the camera is seen away from its
            // place for one or two.
            EXPECT_THAT(framesAway, testing::AllOf(testing::Ge(1), testing::Le(2))) << "at 60 frames a second";
        }
        // The small addition allows for rounding in the length.
        EXPECT_LE(widest, radius + 1e-5f);
        EXPECT_GT(widest, 0.8f * radius);
    }
}

TEST_F(BlockEffects, TheClearBoardCircleGrowsForTwoSeconds) {
    Open("block");
    EventDispatch::Dispatch(true, EventDispatch::ShowEffectClearBoard);
    Wait(1);
    const auto circle = engine::FindComponent<EffectClearAll>()->FindChild("Light");
    // The scale goes from 0.1 to 5. At 1 s of 2 the squared progress is 0.5 x 0.5 = 0.25, so about
    // 1.325 is expected.
    EXPECT_NEAR(circle->Scale().x, 0.1f + 4.9f * 0.25f, 0.1f) << "half way, a quarter of the growth";
}

TEST_F(BlockEffects, CombosRiseInPitchAndThenInBonusChimes) {
    // The combo sound stops rising at 9. From there the chime is the count less 7, at most 5: 9
    // gives 2, 12 gives 5, and 15 still gives 5. A combo of 4 has a chime of its own, and 8 has
    // none.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {1, {"SOUND_COMBO_1"}},
        {4, {"SOUND_COMBO_4", "COLLECT_BONUS_1"}},
        {8, {"SOUND_COMBO_8"}},
        {9, {"SOUND_COMBO_9", "COLLECT_BONUS_2"}},
        {12, {"SOUND_COMBO_9", "COLLECT_BONUS_5"}},
        {15, {"SOUND_COMBO_9", "COLLECT_BONUS_5"}},
    };
    Open("block");
    for (const auto& [combo, sounds] : cases) {
        RaiseCombo(combo);
        EXPECT_EQ(TakeSounds(), sounds);
        // Lets one combo finish before the next is raised.
        Wait(1.2);
    }
}

TEST_F(BlockEffects, TextsAtTheBoardsEdgeStayOnTheScreen) {
    Open("block");
    // Both sides are tried, with a combo and with scores for one and for four lines.
    for (const float x : {-2.4f, 2.4f}) {
        RaiseCombo(12, {x, 0});
        for (const int lines : {1, 4}) {
            EventDispatch::Dispatch(InfoScore{880, {x, 2.2f}, 99, lines}, EventDispatch::ShowEffectWinScore);
        }
        Wait(0.7);
        // Without these texts on the screen the loop below could pass with nothing to measure.
        ASSERT_TRUE(Shows("Amazing!") && Shows("12"));
        for (const app::Sighting& seen : app::Look()) {
            if (seen.kind != app::Sighting::Kind::Label) continue;
            EXPECT_TRUE(seen.bounds.min.x > 0 && seen.bounds.max.x < screen::Width()) << seen.text;
        }
        Wait(1);
    }
}

TEST_F(BlockEffects, EachScoreIsShownOnceAndNoCopyIsLeftBehind) {
    Open("block");
    // Counts every component, so whatever an effect leaves behind shows up at the end, of
    // whichever type it is.
    const size_t partsBefore = CountOf<engine::Component>();

    for (const auto type : {TYPE_WIN_BLOCK::HORIZONTAL, TYPE_WIN_BLOCK::VERTICAL, TYPE_WIN_BLOCK::SQUARE_3,
                            TYPE_WIN_BLOCK::SQUARE_5, TYPE_WIN_BLOCK::SQUARE_7}) {
        EventDispatch::Dispatch(EffectWinData{-1, {1, 1}, type}, EventDispatch::ShowEffectWinBlock);
    }
    RaiseCombo(3);
    Game().ShowEffectHightScore();
    EventDispatch::Dispatch(InfoScore{.score = 10, .countWin = 1}, EventDispatch::ShowEffectWinScore);
    Wait(0.1);
    // The second score comes while the first is still showing, and both must be visible together.
    EventDispatch::Dispatch(InfoScore{.score = 60, .countWin = 2}, EventDispatch::ShowEffectWinScore);
    Wait(0.6);
    EXPECT_TRUE(Shows("+10") && Shows("+60") && Shows("Good!"));
    // One for each of the five shapes dispatched above.
    EXPECT_EQ(CountOf<EffectWinBlockComponent>(), 5);

    Wait(1.5);
    EXPECT_EQ(CountOf<engine::Component>(), partsBefore);
}

TEST_F(BlockEffects, AJourneyHasTheComboSoundButNoBannersOrPoints) {
    Open("journey-level", 5);
    RaiseCombo(2);
    EventDispatch::Dispatch(InfoScore{.score = 10}, EventDispatch::ShowEffectWinScore);
    Game().ShowEffectHightScore();
    Wait(0.6);
    // Exactly one sound: the high score effect and the points must stay silent too.
    EXPECT_THAT(TakeSounds(), ElementsAre("SOUND_COMBO_2"));
    EXPECT_EQ(CountOf<EffectComboComponent>() + CountOf<EffectScoreComponent>(), 0);
}

TEST_F(BlockEffects, TheNoSpaceBannerWaitsForTheComboAndKeepsItsFlag) {
    Open("block");
    std::vector<bool> ends;
    EventDispatch::AddEvent(
        this, [&](bool isForced) { ends.push_back(isForced); }, EventDispatch::ShowEndGame);

    RaiseCombo(1);
    // Sent right after the combo. The banner is still held back at 0.9 s, is there at 1.9 s, and
    // the end of the game follows by 2.9 s.
    EventDispatch::Dispatch(true, EventDispatch::ShowNoSpaceLeft);
    Wait(0.9);
    EXPECT_FALSE(Shows("No space left"));
    Wait(1);
    EXPECT_TRUE(Shows("No space left"));
    Wait(1);
    // One element means that the end was announced once, and its value is the flag that was sent
    // with the notice.
    EXPECT_THAT(ends, ElementsAre(true));
}

TEST_F(BlockEffects, ASecondNoticeIsDroppedButAStoppedOneDoesNotCutTheNextShort) {
    Open("block");
    EventDispatch::Dispatch("First", EventDispatch::ShowNotify);
    EventDispatch::Dispatch("Second", EventDispatch::ShowNotify);
    // The second notice is dropped, not queued: it does not show even after 2 s, while the first
    // is still up.
    Drive("wait 2\nuntil First\nabsent Second");

    EventDispatch::Dispatch("", EventDispatch::StopNotify);
    EventDispatch::Dispatch("Third", EventDispatch::ShowNotify);
    Wait(2);
    // The stopped notice would have ended by now. Had its timer lived on, it would have hidden
    // this one early.
    EXPECT_TRUE(Shows("Third"));
    Drive("wait 1\nabsent Third");
}

TEST_F(BlockEffects, BurstsThatOverlapLeaveTheScoreAndTheHeartsPiecesInPlace) {
    Open("block");
    const auto piece = engine::FindObject("Heart")->FindChild("Piece");
    // Taken before any burst. A burst that took the piece's position in mid-flight as its home
    // would let it drift.
    const Vec2 home = piece->LocalPosition();
    for (int burst = 0; burst < 3; ++burst) {
        EventDispatch::Dispatch(true, EventDispatch::ActiveEffectHeartExplosive);
        // Shorter than a burst, so each one starts while the last is still running.
        Wait(0.27);
    }
    Wait(2);
    EXPECT_LT(glm::distance(piece->LocalPosition(), home), 0.01f);
    EXPECT_EQ(engine::FindObject("Score")->Scale(), Vec2(1));
}

using Flight = EngineTest;

TEST_F(Flight, ArrivesOnceAndHurriesOnlyWhenItClimbs) {
    // The first end lies below the start and the second above it.
    for (const auto& [end, isHurried] : {std::pair{Vec2(1, -5), false}, {Vec2(1, 8), true}}) {
        const auto curve = engine::Object::Create("Gem")->AddComponent<BezierCurve>();
        int arrivals = 0;
        curve->SetPointEnd(end);
        curve->StartMoving([&] { ++arrivals; });
        Wait(0.9);
        // The climb is over within 0.9 s, while the fall is still under way and ends within the
        // next second.
        EXPECT_EQ(arrivals, isHurried ? 1 : 0);
        Wait(1);
        // Still one, so the callback does not run again after the arrival.
        EXPECT_EQ(arrivals, 1);
        EXPECT_EQ(curve->Position(), end);
    }
}

}  // namespace
