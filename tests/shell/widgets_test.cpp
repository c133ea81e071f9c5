/*
 * Presses one button on a bare canvas and checks what the components added to it report. Input
 * comes from simulated hands, or for the slide toggle from direct click events, and time passes
 * only as the tests step frames. Handlers note what they hear in a local string, list or count,
 * which is then compared.
 */
#include "look/look.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/toggles.h"
#include "support/fixtures.h"

namespace {

constexpr Vec2 MIDDLE{540, 960};

struct WidgetTest : EngineTest {
    engine::Ref<ui::Canvas> canvas = engine::Object::Create("Canvas")->AddComponent<ui::Canvas>();
    engine::Ref<ui::Button> button = look::AddButton(canvas, "Button", {.text = "Press"}, {});
};

TEST_F(WidgetTest, APushButtonRepeatsOnlyWhileHeld) {
    const auto push = button->AddComponent<PushButton>();
    std::string heard;
    push->OnPush.Connect(push, [&] { heard += 'p'; });
    push->OnPushAndHold.Connect(push, [&] { heard += 'h'; });
    const auto hold = [&](double seconds) {
        hands.Down(MIDDLE);
        Wait(seconds);
        hands.Up();
        Wait(0.3);
        // The wait after the release lets a late repeat still be heard; the exchange then empties
        // the record for the next hold.
        return std::exchange(heard, "");
    };

    EXPECT_EQ(hold(0.02), "p");
    // Wait rounds to whole frames: 0.02 s is one frame, too short for a hold, while 0.35 s is 21
    // frames and brings three repeats.
    EXPECT_EQ(hold(0.35), "phhh");
    push->RepeatPushAndHold = false;
    EXPECT_EQ(hold(0.35), "ph");
}

TEST_F(WidgetTest, ALockedButtonComesBackEvenIfTheClickHidIt) {
    int clicks = 0;
    button->clicked.Connect(button, [&] { ++clicks; });
    button->AddComponent<ButtonSpamPrevention>(button);
    Step();
    hands.Tap(MIDDLE);
    hands.Tap(MIDDLE);
    EXPECT_EQ(clicks, 1);

    // The lock's time runs out while the button is hidden, so its release must not depend on the
    // button being active.
    button->SetActive(false);
    Wait(1.1);
    button->SetActive(true);
    hands.Tap(MIDDLE);
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, ASlideToggleTakesNoClickWhileItMoves) {
    const auto mark = [this](float x) { return ui::AddRect(button, "Mark", ui::At(ui::CENTER, {x, 0})); };
    const ToggleSlide::Refs refs{mark(0), mark(0), mark(0), mark(40), mark(-40)};
    const auto toggle = button->AddComponent<ToggleSlide>(refs);
    std::vector<bool> heard;
    toggle->HandleAction = [&](bool on) { heard.push_back(on); };
    Step();

    button->OnPointerClick({});
    // No frame passes between the two clicks. Had the second been taken, the list would hold a
    // second entry.
    button->OnPointerClick({});
    Wait(0.2);
    EXPECT_EQ(heard, std::vector{true});
    EXPECT_EQ(refs.handle->LocalPosition().x, 40);
    EXPECT_FALSE(refs.offState->IsActive());
}

TEST_F(WidgetTest, APressOnAButtonsVeryEdgeStillClicksAndLeavesNoDent) {
    int clicks = 0;
    button->clicked.Connect(button, [&] {
        ++clicks;
        button->SetActive(false);
    });
    // Two units inside the edge, the point is left outside the face once that shrinks by more than
    // this on each side, yet the release must still count as a click.
    hands.Down(MIDDLE + Vec2(look::BUTTON_SIZE.x / 2 - 2, 0));
    Wait(0.3);
    EXPECT_LT(button->FindChild("Face")->Scale().x, 1);
    hands.Up();
    Wait(0.3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->FindChild("Face")->Scale().x, 1);
}

}  // namespace
