/*
 * Steps a simulated clock and checks what delayed calls, tweens, view transitions, the loading
 * screen and cameras have done by given moments. Callbacks append letters to one shared string, so
 * a single comparison proves both which of them ran and in what order. Most waits stop just before
 * or just after an expected moment, so a changed duration or delay breaks them. Setting the time
 * scale to 0 separates scaled from unscaled timers, and a test that needs scaled time again must
 * set it back.
 */
#include "app/developer/templates/loading_screen_template.h"
#include "support/fixtures.h"
#include "toolkit/components/camera_components.h"
#include "toolkit/components/shining_item.h"
#include "toolkit/transitions/ui_view.h"
#include "toolkit/tweening/executer.h"
#include "toolkit/tweening/quorv_tween.h"
#include "toolkit/tweening/tween_utils.h"
#include "toolkit/util/game_utils.h"
#include "toolkit/util/screen_utils.h"
#include "toolkit/util/vector_ext.h"

namespace {

using engine::Object;

class TimingTest : public EngineTest {
protected:
    // The returned action writes to this fixture's string, so it must not run after the fixture is
    // gone. The text is held as a pointer, which suits the string literals passed here.
    engine::Action Note(const char* what) {
        return [=, this] { heard += what; };
    }

    const engine::Ref<Object> object = Object::Create("Object");
    std::string heard;
};

TEST_F(TimingTest, APollStopsAtSuccessOrAtTheFirstCheckAfterItsTimeOut) {
    int checks = 0;
    const auto noteOutcome = [&](bool timedOut) { heard += timedOut ? "late " : "done "; };
    // The time-out is noticed only at a check. With checks 0.2 s apart, the first one past 0.5 s
    // comes at 0.6 s, so nothing is heard from this poll at 0.55 s.
    Utils::IntervalUpdate(
        object, 0.2f, 0.5f, [] { return false; }, noteOutcome);
    Utils::IntervalUpdate(
        object, 0.2f, 0.5f, [&] { return ++checks == 2; }, noteOutcome);

    Wait(0.55);
    EXPECT_EQ(heard, "done ");
    Wait(2);
    EXPECT_EQ(heard, "done late ");
    // Still two after the long wait, which shows that a poll stops checking once it has succeeded.
    EXPECT_EQ(checks, 2);
}

TEST_F(TimingTest, QuorvCasesKeepToTheirClockAndTheirOwner) {
    using Quorv::Tween;
    // This must come before the next line: without a Tween component in the scene there is nothing
    // to run the call, and it throws.
    EXPECT_THROW(Tween::NextFrame(object, Note("!")), engine::Error);
    Object::Create("Runner")->AddComponent<Tween>();
    const auto doomed = Object::Create("Doomed");

    // A delay of 0 runs the action at once and hands back no tween, so there is nothing to kill
    // later.
    EXPECT_FALSE(Tween::DelayedCall(object, 0, Note("0")));
    Tween::NextFrame(object, Note("b"), 2);
    // The inner call is registered while the frame's calls are being run, yet it must wait for the
    // next frame. The first step therefore gives "0a", and the second adds b, registered earlier,
    // and then c.
    Tween::NextFrame(object, [&] { Tween::NextFrame(object, Note("c")), Note("a")(); });
    // Destroying the owner before the step drops its pending call, just as Kill drops the one
    // below.
    Tween::NextFrame(doomed, Note("!"));
    Tween::NextFrame(object, Note("!"))->Kill();
    doomed->DestroyObjectNow();
    Step();
    EXPECT_EQ(heard, "0a");
    Step();
    EXPECT_EQ(heard, "0abc");

    object->SetScale(2);
    // From 2 to 1 in one second, the scale is 1.5 at half time. It must still be 1.5 after the
    // frozen wait, whereas the unscaled call fires during it.
    Quorv::TweenExtensions::DOScale(object, 1, 1);
    Wait(0.5);
    engine::time::SetScale(0);
    Tween::DelayedCall(object, 1, Note("u"), true);
    Wait(2);
    EXPECT_NEAR(object->Scale().x, 1.5f, 0.001f);
    EXPECT_EQ(heard, "0abcu");
}

TEST_F(TimingTest, TheExecuterWaitsInTheClockAskedFor) {
    // A command is found by its name and receives its parameters as std::any, so the 's' given
    // below must be a char for the cast to succeed.
    Executer executer(object->AddComponent<engine::Component>(),
                      {{"Say", [&](const auto& parameters) { heard += std::any_cast<char>(parameters.at(0)); }}});
    executer.DelayExecuteByFrame(3, Note("3"));
    executer.DelayExecuteByFrame(0, Note("0"));
    executer.StopExecute(executer.DelayExecuteByFrame(1, Note("!")));
    // No command has this name, so the executer returns nothing that could be stopped.
    EXPECT_FALSE(executer.DelayExecute(0, "Shout"));
    Step(2);
    EXPECT_EQ(heard, "0");

    engine::time::SetScale(0);
    // Delays in a sequence add up: a is due after 1 s and b after 1 + 2 = 3 s of scaled time. That
    // is why b is missing at 2.9 s and present at 3.1 s.
    executer.ExecuteSequences({{1, Note("a")}, {2, Note("b")}});
    executer.DelayExecuteUnscale(1, {Note("u")});
    // The condition holds only while u is the last letter heard, so s has to arrive before a does.
    executer.ConditionExecute([&] { return heard.ends_with('u'); }, "Say", {'s'});
    Wait(2);
    engine::time::SetScale(1);
    Wait(2.9);
    EXPECT_EQ(heard, "03usa");
    Wait(0.2);
    EXPECT_EQ(heard, "03usab");
}

TEST_F(TimingTest, TheShineSweepsRestsAndPauses) {
    const auto sprite = object->AddComponent<render::SpriteRenderer>();
    object->AddComponent<ShiningItem>();

    // The samples fall at 0.5, 1.5, 2.5 and 3.5 s: halfway through the sweep, at its end, with the
    // shine's width at 0, and halfway again, as the cycle starts over after three seconds.
    for (const auto& [shine, width] : {std::pair(0.5f, 0.2f), {1, 0.2f}, {1, 0}, {0.5f, 0.2f}}) {
        Wait(0.5);
        EXPECT_NEAR(sprite->effects.shine, shine, 0.07f);
        EXPECT_EQ(sprite->effects.shineWidth, width);
        Wait(0.5);
    }
}

TEST_F(TimingTest, AJumpPassesItsPeakAndATurnGoesTheWholeWay) {
    TweenExt::DOJump2D(object, {0, 0}, {4, 0}, 1, {0, 2}).Ease(Ease::Linear);
    // One whole turn backwards ends at the angle it began with, so a tween that took the shortest
    // way would not move. A quarter of the way it is at -90, and the remainder below makes 270 and
    // -90 compare equal.
    Utils::Spin(object, -1, 1).Ease(Ease::Linear);
    Wait(0.25);
    EXPECT_NEAR(std::remainder(object->Rotation(), 360), -90, 7);
    Wait(0.25);
    // Halfway along, the jump is at x = 4 / 2 = 2, raised by the full peak of 2.
    EXPECT_LT(glm::distance(object->Position(), Vec2(2, 2)), 0.15f);
    Wait(0.6);
    EXPECT_EQ(object->Position(), Vec2(4, 0));

    Vector2Ext::RotateWithVector2(object, Vector2Ext::ForAngle(30));
    EXPECT_NEAR(object->Rotation(), 30, 0.01);
    EXPECT_NEAR(Vector3Ext::AngleY({0, 0, 0}, {1, 0, 1}), 45, 0.01);
}

class ViewTest : public TimingTest {
protected:
    /// A view with a move transition, in a canvas whose units are not the world's.
    engine::Ref<UIView> AddView(UITransitionMove::Options options) {
        return engine::Instantiate<UIView>({"View",
                                            [&](engine::Ref<Object> root) {
                                                root->AddComponent<ui::Rect>(ui::At(ui::CENTER, {30, 40}, {100, 200}));
                                                root->AddComponent<ui::CanvasGroup>();
                                                root->AddComponent<UIView>("Page");
                                                root->AddComponent<UITransitionMove>(options);
                                            }},
                                           canvas);
    }

    // Built from the base fixture's object, which exists by then because base members are
    // initialised first.
    const engine::Ref<ui::Canvas> canvas = ui::AddCanvas(object, "Canvas");
};

TEST_F(ViewTest, AHideToItsTargetEndsWhereTheElementBegan) {
    const auto view = AddView({.targetPos = ui::AddRect(canvas, "Away", ui::At(ui::CENTER, {2000, 40}))});
    view->Hide();
    Wait(0.4);
    EXPECT_GT(view->LocalPosition().x, 1000);
    Wait(0.2);
    // Once the move is over the element is put back at its own position, not left at the target,
    // so a later show starts from the right place.
    EXPECT_EQ(view->LocalPosition(), Vec2(30, 40));
}

TEST_F(ViewTest, AMoveReportsOnceAndAFadeEveryTime) {
    const auto view = AddView({.showType = ShowType::FromLeft, .hideType = HideType::ToLeft, .delay = 0.3f});
    view->OnHideAction = Note("h");
    view->Hide();
    // The second call comes while the first hide is under way and must not cause a second report.
    view->Hide();
    Wait(0.9);
    EXPECT_EQ(view->LocalPosition(), Vec2(30, 2 * 200 + 1920));
    EXPECT_EQ(heard, "h");

    view->GetComponent<UITransitionMove>()->Show();
    // The delay of 0.3 s is still running, so the view waits at its starting point left of its
    // place.
    Wait(0.25);
    EXPECT_EQ(view->LocalPosition().x, -200);
    Wait(0.65);
    EXPECT_EQ(view->LocalPosition(), Vec2(30, 40));

    const auto fade = view->AddComponent<UITransitionCanvasFade>();
    // The fade reports through the view it is given here, so this must be set before the first
    // Hide.
    fade->ViewParent = view;
    view->OnHideAction = Note("f");
    for (int round = 0; round < 2; ++round) {
        fade->Hide();
        Wait(0.6);
    }
    EXPECT_EQ(heard, "hff");
    EXPECT_FALSE(view->GetComponent<ui::CanvasGroup>()->BlocksTouches());
}

TEST_F(ViewTest, AScaleGrowsToItsOwnSizeUntilItIsHiddenForGood) {
    const auto view = AddView({});
    view->OnShowAction = Note("s");
    // Set before the transition is added, so that a show has to grow back to 2 and not to a plain
    // 1.
    view->SetScale(2);
    const auto scale = view->AddComponent<UITransitionScale>();
    scale->ViewParent = view;

    scale->Hide();
    Wait(0.6);
    EXPECT_FALSE(view->IsActive());
    scale->Show();
    Wait(0.6);
    EXPECT_EQ(view->Scale(), Vec2(2));

    // After a forced hide the next Show is ignored: the view stays inactive and the show action is
    // not heard a second time.
    scale->ForceHide();
    scale->Show();
    Wait(0.6);
    EXPECT_FALSE(view->IsActive());
    EXPECT_EQ(heard, "s");
}

TEST_F(ViewTest, AMaskClosesToShowAndOpensToHide) {
    const auto view = AddView({});
    const auto mask = ui::AddRect(view, "Mask", ui::At(ui::CENTER, {0, 0}, {10, 20}));
    const auto iris = view->AddComponent<UITransitionCanvasScale>(mask);
    iris->ViewParent = view;

    iris->Show();
    Wait(0.35);
    // The opening is measured from the view's width of 100, not the mask's own 10, so about 50 is
    // left halfway.
    EXPECT_NEAR(mask->SizeDelta().x, 50, 4);
    Wait(0.3);
    EXPECT_EQ(mask->SizeDelta(), Vec2(0));
    EXPECT_TRUE(view->GetComponent<ui::CanvasGroup>()->BlocksTouches());

    iris->Hide();
    Wait(0.65);
    EXPECT_EQ(mask->SizeDelta(), Vec2(100, 200));
    EXPECT_FALSE(view->GetComponent<ui::CanvasGroup>()->BlocksTouches());
}

TEST_F(ViewTest, AFadeOutRestoresItsAlphaAndAViewEnabledAgainGoesLast) {
    const auto first = AddView({}), second = AddView({});
    // Alpha reaches 0 and is later set back to 1, so the group is not left invisible for its next
    // use.
    first->Fade(false, 0.07f);
    Wait(0.15);
    EXPECT_EQ(first->GetComponent<ui::CanvasGroup>()->Alpha(), 0);
    Wait(0.2);
    EXPECT_EQ(first->GetComponent<ui::CanvasGroup>()->Alpha(), 1);

    // Both views are called "Page" and the lookup answers the earliest one, so sending the first
    // to the end makes it find the second.
    first->SetActive(false);
    first->SetActive(true);
    EXPECT_EQ(UIViewManager::Instance()->GetView("Page"), second);
}

using LoadingScreenTest = GameTest;

TEST_F(LoadingScreenTest, FillsItsBarBeforeItFadesUnlessForced) {
    Boot();
    const auto panel = engine::Instantiate({"Loading", app::BuildLoadingScreen})->FindChild("Loading Panel");
    int hides = 0;

    GameUtils::ShowFullScreenLoading();
    Wait(0.5);
    GameUtils::HideFullScreenLoading([&] { ++hides; });
    // The bar still has to fill after the hide is asked for: the panel is there 3.4 s later and
    // gone at 3.6 s.
    Wait(3.4);
    EXPECT_TRUE(panel->IsActive());
    Wait(0.2);
    EXPECT_FALSE(panel->IsActive());

    GameUtils::ShowFullScreenLoading();
    // Forced, the panel closes and the callback runs before the call returns, so no wait is
    // needed.
    GameUtils::HideFullScreenLoading([&] { ++hides; }, true);
    EXPECT_FALSE(panel->IsActive());
    EXPECT_EQ(hides, 2);
}

using ScreenFitTest = EngineTest;

TEST_F(ScreenFitTest, SevenTenthsIsATablet) {
    screen::SetPixelSize({1400, 2000});
    EXPECT_TRUE(ScreenUtils::IsTabletRatio());
    // 1380 / 2000 is 0.69, just below the limit that 1400 / 2000 = 0.7 meets exactly.
    screen::SetPixelSize({1380, 2000});
    EXPECT_FALSE(ScreenUtils::IsTabletRatio());
}

TEST_F(ScreenFitTest, CamerasFitTheScreen) {
    const auto camera = Object::Create("Camera")->AddComponent<render::Camera>();
    camera->AddComponent<CameraScaler>();
    Step();
    EXPECT_NEAR(camera->Size(), 24.65f, 0.01f);

    const auto rink = render::AddSprite(Object::Create("World"), "Rink", render::Sprite::White());
    rink->SetScale({10, 20});
    screen::SetPixelSize({1080, 2340});
    camera->AddComponent<CameraScript>(rink);
    Step();
    // The size is half the visible height. Showing a width of 10 on 1080 by 2340 takes 5 * 2340 /
    // 1080 = 10.83, more than the 10 that the height of 20 needs, so the width decides.
    EXPECT_NEAR(camera->Size(), 10.83f, 0.01f);
}

}  // namespace
