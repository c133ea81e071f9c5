/*
 * Checks tweens, sequences and animators against exact frame numbers. Callbacks made by Say append
 * a word and the current frame to the story, so one string shows what ran, in which order and
 * when. A plain step is a sixtieth of a second, so 0.1 seconds are six frames, while runtime.Step
 * takes frames of chosen length. Time for a new tween counts from the first frame after the one
 * that made it, and most expected numbers follow from that.
 */
#include "support/fixtures.h"

namespace {

using tween::Sequence;

class Tweens : public EngineTest {
protected:
    // The frame is read when the action runs, not when it is made. Only the pointer to the word is
    // kept, so the text must still exist by then.
    engine::Action Say(const char* word) {
        return [this, word] { story += fmt::format("{}@{} ", word, engine::time::FrameCount()); };
    }
    float X() const { return object->LocalPosition().x; }
    // Linear, so that the expected position is simply the elapsed share of the way.
    tween::Handle Slide(float to, float seconds) const {
        return tween::LocalMoveX(object, to, seconds).Ease(Ease::Linear);
    }

    engine::Ref<engine::Object> object = engine::Object::Create("object");
    std::string story;
};

TEST_F(Tweens, ReadTheirStartWhenTheyBeginAndEndExactlyOnTarget) {
    tween::LocalMoveX(object, 0.7f, 0.2f).Delay(0.1f).OnComplete(object, Say("done")).OnKill(object, Say("killed"));
    // Moved after the tween was made, yet it is the start that counts, as the tween reads it only
    // once its delay is over. The y of 5 must survive, since only x is driven.
    object->SetLocalPosition({-0.3f, 5});
    engine::time::SetScale(0);  // they run in real time
    Step(12);
    // Twelve frames are 0.1 of delay and 0.1 of the 0.2 of movement. Out-quad at one half gives 1
    // - 0.5 * 0.5 = 0.75 of a distance of 1.
    EXPECT_NEAR(X(), -0.3f + 0.75f, 1e-4f);  // out-quad, half way
    Wait(1);
    EXPECT_EQ(object->LocalPosition(), Vec2(0.7f, 5));
    // Delay and duration together are 0.3 seconds, or 18 frames. Completion is told before the
    // kill that follows it.
    EXPECT_EQ(story, "done@18 killed@18 ");
}

TEST_F(Tweens, NothingCompletesInline) {
    // No duration, an empty sequence and a negative delay all wait for the first frame. What a
    // callback makes in that frame runs in the second.
    Slide(1, 0).OnComplete(object, Say("tween"));
    Sequence(object).OnComplete(Say("sequence"));
    tween::DelayedCall(object, -1, [&] { tween::DelayedCall(object, 0, Say("chained")); });
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(story, "");
    Step(3);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(story, "tween@1 sequence@1 chained@2 ");
}

/// Does one thing in its start and one in its first update.
class Scheduler : public engine::Component {
public:
    Scheduler(engine::Action inStart, engine::Action inUpdate)
        : _inStart(std::move(inStart)), _inUpdate(std::move(inUpdate)) {}

    void Start() override { _inStart(); }
    void Update() override {
        // The action is moved out before it is called, so later updates find nothing and it runs
        // once.
        if (_inUpdate) std::exchange(_inUpdate, {})();
    }

private:
    engine::Action _inStart, _inUpdate;
};

engine::Routine WaitThenSay(float seconds, engine::Action say) {
    co_await engine::Seconds(seconds);
    say();
}

// What a frame makes counts time from the next frame on, as a routine's wait does: the time of its own frame passed
// before it existed.
TEST_F(Tweens, DelaysCountOnlyTheFramesAfterTheOneThatMadeThem) {
    engine::Ref<Scheduler> scheduler;
    // The handle is declared first and captured by reference; the start action uses it only during
    // the first step, when it has been assigned.
    scheduler = object->AddComponent<Scheduler>(
        [&] {
            tween::DelayedCall(object, 0.1f, Say("delay"));
            // Each loop is two frames long and counting starts with frame 2, so it speaks at 3 and
            // 5.
            Sequence(object).AppendInterval(1.0f / 30).AppendCallback(Say("loop")).Loops(2);
            Slide(6, 0.1f);
            scheduler->StartRoutine(WaitThenSay(0.1f, Say("routine")));
        },
        [&] {
            tween::DelayedCall(object, 0.05f, Say("update"));
            tween::DelayedCall(object, 0, [&] {
                Say("zero")();
                tween::DelayedCall(object, 1.0f / 30, Say("chained"));
            });
        });
    Step(4);  // frame 1 starts and updates the scheduler
    // Four frames have passed but only three count: 3 / 6 of the way to 6.
    EXPECT_NEAR(X(), 3, 1e-4f);
    Step(3);
    EXPECT_EQ(X(), 6);
    // Made in frame 1, a delay of 0.1 ends at 1 + 6 = 7 and one of 0.05 at 1 + 3 = 4. The chained
    // call is made in frame 2 and needs two more, so it also comes at 4.
    EXPECT_EQ(story, "zero@2 loop@3 update@4 chained@4 loop@5 routine@7 delay@7 ");
}

TEST_F(Tweens, ALongFrameDoesNotCountForWhatItMade) {
    engine::Ref<Scheduler> scheduler;
    scheduler = object->AddComponent<Scheduler>(
        [&] {
            tween::DelayedCall(object, 0.25f, Say("long"));
            scheduler->StartRoutine(WaitThenSay(0.25f, Say("routine")));
        },
        [&] {
            tween::DelayedCall(object, 0.05f, Say("short"));
            Slide(6, 0.2f);
        });
    // After the first frame the sums run 0.03, 0.04, 0.06, 0.16, 0.21, 0.26. So 0.05 is passed in
    // the fourth frame and 0.25 in the seventh.
    const double frames[] = {0.5, 0.03, 0.01, 0.02, 0.1, 0.05, 0.05, 0.1};  // the first is cut to the longest frame
    for (size_t frame = 0; frame < std::size(frames); ++frame) {
        runtime.Step(frames[frame]);
        if (frame == 2) {
            // By the third frame 0.04 of the slide's 0.2 seconds has counted, which puts it at
            // 1.2.
            EXPECT_NEAR(X(), 6 * 0.04f / 0.2f, 1e-4f);
        }
    }
    EXPECT_EQ(story, "short@4 routine@7 long@7 ");
}

TEST_F(Tweens, SequencesAppendJoinInsertAndNest) {
    const tween::Handle member = Slide(6, 0.1f).OnComplete(object, Say("moved"));
    Sequence(object)
        .AppendInterval(0.1f)
        .Join(tween::DelayedCall(object, 0.05f, Say("joined")))
        .Append(member)
        .Append(Sequence(object).AppendCallback(Say("inner")).Append(Slide(0, 0.1f)))
        .InsertCallback(0.25f, Say("inserted"))
        .OnComplete(Say("end"));
    // Once appended, the tween belongs to the sequence; killing its own handle changes nothing,
    // and "moved" is still told.
    member.Kill();  // only its sequence drives it
    Step(15);
    // Frame 15 is 0.25 seconds in. The nested sequence began at 0.2 and takes the object from 6 to
    // 0 in 0.1, so it is half way.
    EXPECT_NEAR(X(), 3, 1e-3f);
    Wait(1);
    EXPECT_EQ(story, "joined@3 moved@12 inner@12 inserted@15 end@18 ");
}

TEST_F(Tweens, OneLongFrameSkipsNoCallback) {
    Sequence(object).AppendCallback(Say("a")).AppendInterval(0.02f).AppendCallback(Say("b")).Loops(3).OnComplete(
        object, Say("end"));
    // Three loops of 0.02 seconds fit into this one frame, and each callback must still run, in
    // order and as often as there are loops.
    runtime.Step(5);
    EXPECT_EQ(story, "a@1 b@1 a@1 b@1 a@1 b@1 end@1 ");
}

TEST_F(Tweens, LoopsRestartOrYoyo) {
    for (const auto& [kind, afterOneAndAThird] : {std::pair{tween::Loop::Restart, 4.0f}, {tween::Loop::Yoyo, 10.0f}}) {
        object->SetLocalPosition({0, 0});
        int loops = 0;
        // One round is 6 frames, a delay of 1 and another 5, so 12 in all.
        const auto handle = Sequence(object)
                                .Append(Slide(6, 0.1f))
                                .Append(Slide(16, 1.0f / 12).Delay(1.0f / 60))
                                .Loops(tween::FOREVER, kind);
        handle.OnStepComplete(object, [&] { ++loops; });
        // Restart is 4 frames into its second round, at 4 / 6 of the way to 6. Yoyo is 3 frames
        // into its way back, at 16 - 3 * 2 = 10.
        Step(kind == tween::Loop::Restart ? 16 : 15);
        EXPECT_NEAR(X(), afterOneAndAThird, 1e-2f);
        Step(kind == tween::Loop::Restart ? 21 : 22);
        // Both kinds have now run 37 frames, just past the end of the third round at 36.
        EXPECT_EQ(loops, 3);
        // It would loop forever, and its callback refers to a counter that ends with this pass.
        handle.Kill();
    }
}

TEST_F(Tweens, KillFindsThemByIdOrTargetAndMayComplete) {
    Slide(5, 1).Id("slide").OnComplete(object, Say("done")).OnKill(object, Say("killed"));
    tween::Scale(object, 3, 1).OnComplete(object, Say("scaled"));
    // Completing puts the object on its target and tells "done" and "killed" inside the call,
    // still in frame 0. Killing by target below does not complete, so the scale stays at 1 and
    // "scaled" is never told.
    EXPECT_EQ(tween::KillId("slide", true), 1);
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(tween::KillTarget(object), 1);
    Wait(2);
    EXPECT_EQ(object->Scale(), Vec2(1));
    EXPECT_EQ(story, "done@0 killed@0 ");
}

TEST_F(Tweens, ACallbackMayKillItsTweenOrDestroyItsOwner) {
    tween::Handle self;
    self =
        Sequence(object).AppendCallback([&] { self.Kill(); }).AppendCallback(Say("after kill")).OnKill(Say("killed"));
    // Destroying the owner in a callback silences the rest of the sequence, its kill callback
    // included, so "orphan" is not told.
    Sequence(object)
        .AppendCallback([&] { object->DestroyObjectNow(); })
        .Append(Slide(1, 0))
        .AppendCallback(Say("after death"))
        .OnKill(Say("orphan"));
    Step(2);
    EXPECT_EQ(story, "killed@1 ");
}

TEST_F(Tweens, AnyCallbackMayKillAndCompleteItsTween) {
    using tween::Handle;
    // Runs each hook by pointer to member, with one loop and with three. Eight steps cover one
    // loop of six frames but not three, so only the completing kill can bring the object to 5 in
    // the latter case.
    for (const auto hook : {&Handle::OnStart, &Handle::OnUpdate, &Handle::OnStepComplete}) {
        for (const int loops : {1, 3}) {
            object->SetLocalPosition({0, 0});
            std::string told;
            const Handle self = Slide(5, 0.1f).Loops(loops);
            self.OnComplete(object, [&] { told += "done "; }).OnKill(object, [&] { told += "killed"; });
            (self.*hook)(object, [&] { self.Kill(true); });
            Step(8);
            EXPECT_EQ(X(), 5);
            // Each word appears once: completing from inside a hook must not complete or kill a
            // second time.
            EXPECT_EQ(told, "done killed");
        }
    }
}

TEST_F(Tweens, RotationsTakeTheShortWayOrTheLongOne) {
    // The short way to 350 is 10 degrees backwards, so half way is -5. The full turn goes the
    // whole 350 and is then at 175.
    for (const auto& [turn, halfWay] : {std::pair{tween::Turn::Short, -5.0f}, {tween::Turn::Full, 175.0f}}) {
        object->SetLocalRotation(0);
        tween::LocalRotate(object, 350, 1, turn).Ease(Ease::Linear);
        Wait(0.5);
        EXPECT_NEAR(engine::DeltaAngle(0, object->LocalRotation()), halfWay, 0.01f);
        Wait(0.5);
    }
}

TEST_F(Tweens, PunchesAndShakesComeHomeAndPathsArrive) {
    object->SetPosition({1, 2});
    Sequence(object)
        .Append(tween::PunchPosition(object, {1, 0}, 0.5f))
        .Append(tween::ShakePosition(object, {1, 1}, 0.5f));
    Step(2);
    EXPECT_GT(X(), 1.5f);
    Wait(1);
    EXPECT_EQ(object->Position(), Vec2(1, 2));

    // Both legs, (1, 2) to (3, 6) and on to (5, 2), are equally long, so half the time ends at the
    // corner.
    tween::Path(object, {{3, 6}, {5, 2}}, 1).Ease(Ease::Linear);
    Wait(0.5);
    EXPECT_LT(glm::distance(object->Position(), Vec2(3, 6)), 0.01f);
    Wait(0.5);
    EXPECT_EQ(object->Position(), Vec2(5, 2));
}

TEST_F(Tweens, ANamedAnimationWearsItsSkinTellsItsEndAndMayLeadToTheNext) {
    const auto animator = object->AddComponent<tween::Animator>();
    animator->AddSkin("gold", Say("gold"));
    animator->AddClip("hop", [this] {
        object->SetLocalPosition({0, 0});
        return Slide(2, 0.1f);
    });
    animator->AddClip("rest", [this] { return Slide(0, 0.1f); });
    animator->completed.Connect(object, [&](const std::string& name) {
        Say(name.c_str())();
        // Playing the next clip from inside the signal is allowed. It is made in frame 6 and so
        // ends at 12.
        if (name == "hop") animator->Play("rest");
    });

    animator->SetSkin("gold");
    animator->Play("hop");
    EXPECT_TRUE(animator->IsPlaying());
    Wait(1);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(story, "gold@0 hop@6 rest@12 ");
    EXPECT_THROW(animator->Play("fly"), engine::Error);
    EXPECT_THROW(animator->SetSkin("silver"), engine::Error);

    story.clear();
    // The second argument makes it loop. The wait before ended at frame 60, so rounds end at 66
    // and 72; the object is destroyed after frame 75, before the one due at 78.
    animator->Play("rest", true);
    Wait(0.25);
    object->DestroyObject();
    Wait(1);
    EXPECT_EQ(story, "rest@66 rest@72 ");
}

TEST(Eases, HaveTheirTextbookValues) {
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::InQuad, 0.0625f},   {Ease::OutCubic, 0.578f}, {Ease::InOutSine, 0.146f}, {Ease::OutBack, 0.817f},
        {Ease::OutBounce, 0.473f}, {Ease::InExpo, 0.0055f},  {Ease::OutCirc, 0.661f},   {Ease::OutElastic, 0.912f}};
    for (const auto& [ease, value] : atAQuarter)
        EXPECT_NEAR(tween::Evaluate(ease, 0.25f), value, 0.002f) << static_cast<int>(ease);
}

}  // namespace
