/*
 * Plays fingers against buttons, drag surfaces, colliders and touch zones, and checks the scale,
 * position or signals that result. The hands helper performs gestures, while input::feed places a
 * raw touch and leaves the test to step the frame itself where timing matters. Screen points are
 * written as MIDDLE plus multiples of UNIT, so that an offset in pixels reads directly as world
 * units.
 */
#include "support/fixtures.h"
#include "toolkit/input/collider_event_trigger.h"
#include "toolkit/input/custom_input.h"
#include "toolkit/input/touch_object.h"
#include "toolkit/input/tween_button_ui.h"

namespace {

using engine::Object;

/// The default camera shows 192 pixels to a unit, around the origin.
constexpr Vec2 MIDDLE{540, 960}, UNIT{192, 0};

class InputHelperTest : public EngineTest {
protected:
    engine::Ref<ui::Rect> AddTarget() {
        return ui::AddRect(ui::AddCanvas(Object::Create("Root"), "Canvas"), "Target",
                           ui::At(ui::CENTER, {}, {300, 300}));
    }
};

TEST_F(InputHelperTest, AHeldButtonShrinksAndRecoversWhenTheFingerSlidesOff) {
    const auto button = AddTarget()->AddComponent<ui::Button>();
    button->AddComponent<TweenButtonUI>();

    hands.Down(MIDDLE);
    // Part of the way through the shrink; the further 0.12 seconds complete it at exactly 0.8.
    Wait(0.1);
    EXPECT_GT(button->Scale().x, 0.8f);
    Wait(0.12);
    EXPECT_EQ(button->Scale(), Vec2(0.8f));
    // Two units are 384 pixels, enough to leave the button while the finger is still down.
    hands.Move(MIDDLE + UNIT * 2.0f);
    Wait(0.22);
    EXPECT_EQ(button->Scale(), Vec2(1));
    hands.Up();

    button->SetInteractable(false);
    hands.Down(MIDDLE);
    Wait(0.22);
    EXPECT_EQ(button->Scale(), Vec2(1));
}

TEST_F(InputHelperTest, AButtonThatHidItselfComesBackAtFullSize) {
    const auto button = AddTarget()->AddComponent<ui::Button>();
    button->AddComponent<TweenButtonUI>();
    button->clicked.Connect(button, [button] { button->SetActive(false); });

    hands.Down(MIDDLE);
    // Longer than the 0.22 seconds the shrink needs, so the button is at its smallest when the
    // click hides it and no frames are left for it to grow back.
    Wait(0.3);
    hands.Up();
    button->SetActive(true);
    EXPECT_EQ(button->Scale(), Vec2(1));
}

TEST_F(InputHelperTest, ADragsSpeedIsZeroWhileTimeStandsStill) {
    const auto surface = AddTarget()->AddComponent<CustomInput>();
    hands.Down(MIDDLE);
    hands.Move(MIDDLE + UNIT);
    input::feed::TouchMove(MIDDLE + UNIT * 2.0f);
    Step();
    // One unit in one frame of a sixtieth of a second makes 60 units a second.
    EXPECT_NEAR(surface->DragAcceleration.x, 60, 0.01f);

    engine::time::SetScale(0);
    input::feed::TouchMove(MIDDLE);
    Step();
    // The movement is still reported with time stopped; only the speed, which has no meaning over
    // a frame of zero length, reads zero.
    EXPECT_NEAR(surface->DragTickDeltaPosition.x, -2, 0.001f);
    EXPECT_EQ(surface->DragAcceleration, Vec2(0));
}

TEST_F(InputHelperTest, AColliderReportsItsPressWhereverItEnds) {
    const auto cell = Object::Create("Cell");
    cell->AddComponent<input::Collider>();
    const auto trigger = cell->AddComponent<ColliderEventTrigger>();
    std::string heard;
    trigger->OnPointerPress.Connect(cell, [&] { heard += "press "; });
    trigger->OnPointerRelease.Connect(cell, [&] { heard += "release"; });

    // The finger lifts two units away from the cell, yet the release is still reported to it.
    hands.Drag(MIDDLE, MIDDLE + UNIT * 2.0f);
    trigger->SetInteractable(false);
    hands.Tap(MIDDLE);
    EXPECT_EQ(heard, "press release");
}

TEST_F(InputHelperTest, AZoneFiresOnlyForAPressThatBeginsAndEndsOnIt) {
    const auto object = Object::Create("Zone");
    object->AddComponent<RectEx>(Vec2(1, 1), Vec2(0.5f, 0))->ScaleTouch = {2, 1};
    int releases = 0;
    object->AddComponent<TouchZone>()->onTouchReleased.Connect(object, [&] { ++releases; });
    // The inside point lies beyond the one-unit width of the rectangle and counts only because
    // ScaleTouch doubles its reach in x.
    const Vec2 inside = MIDDLE + UNIT * 1.9f, outside = MIDDLE - UNIT * 0.1f;

    hands.Drag(inside, outside);
    hands.Drag(outside, inside);
    EXPECT_EQ(releases, 0);
    hands.Tap(inside);
    EXPECT_EQ(releases, 1);
}

TEST_F(InputHelperTest, DraggedObjectsKeepTheirGrip) {
    const auto byRectangle = Object::Create("By rectangle"), byCollider = Object::Create("By collider");
    byRectangle->AddComponent<RectEx>(Vec2(1, 1));
    byRectangle->AddComponent<TouchDrag>();
    byCollider->AddComponent<input::Collider>();
    byCollider->AddComponent<Dragging>();

    // Grips both objects a quarter unit off their centres; that offset must last, so a finger at
    // 2.25 puts the rectangle at 2.
    hands.Down(MIDDLE + UNIT * 0.25f);
    hands.Move(MIDDLE + UNIT * 1.25f);
    input::feed::TouchDown({0, 0}, 1);
    hands.Move(MIDDLE + UNIT * 2.25f);

    EXPECT_NEAR(byRectangle->Position().x, 2, 0.001f);
    EXPECT_NEAR(byCollider->Position().x, 1, 0.001f) << "the second finger drops it";
}

TEST_F(InputHelperTest, AHandledObjectSettlesBesideAMovingFinger) {
    const auto object = Object::Create("Object");
    object->AddComponent<input::Collider>();
    object->AddComponent<TouchObject2DHandler>();

    input::feed::TouchDown(MIDDLE);
    for (int frame = 0; frame < 30; ++frame) {
        runtime.Step(0.021);
        // Shifts by one pixel, about 0.005 units, so the touch keeps moving without disturbing the
        // 0.01 tolerance.
        input::feed::TouchMove(MIDDLE + Vec2(frame % 2, 0));
    }
    EXPECT_LT(glm::distance(object->Position(), Vec2(1, 1)), 0.01f);
}

}  // namespace
