/*
 * Animates single elements and whole canvas groups for a view. Awake records the resting position,
 * scale or mask size, Show and Hide start a tween to or from it, and the end of the tween runs an
 * action of the view. Slides run that action through the view's InvokeActionOn methods, which
 * clear it, while the scale and canvas kinds run a copy and leave it set. ViewParent must
 * therefore be set before a tween ends.
 */
#include "toolkit/transitions/ui_transition.h"

#include "engine/base/log.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "toolkit/transitions/ui_view.h"

namespace {

constexpr float MASK_DELAY = 0.1f;

}  // namespace

void UITransition::RunShowAction() const {
    // Runs a copy, so an action that replaces OnShowAction does not destroy itself while it runs.
    engine::Invoke(engine::Action(ViewParent->OnShowAction));
}

void UITransition::RunHideAction() const {
    engine::Invoke(engine::Action(ViewParent->OnHideAction));
}

void UITransitionMove::Awake() {
    // A local position in both cases, and SlideIn applies it as this element's own, so a
    // destination has to share the element's parent space.
    _initPos = _options.destRect ? _options.destRect->LocalPosition() : LocalPosition();
    _isInited = true;
    if (_options.isHideAtShow) SetActive(false);
}

void UITransitionMove::Show() {
    if (!_isInited) return;
    SetActive(true);
    // Nothing moves here: the element appears where it stands and is reported at once, without the
    // delay.
    if (_options.showType == ShowType::FromTarget) return ReportShown();

    // Placed at the start before the delay, or the element would be seen at its old place while it
    // waits.
    SetLocalPosition(SlideStart());
    tween::DelayedCall(this, _options.delay, [this] { SlideIn(); });
}

void UITransitionMove::Hide() {
    if (_options.hideType == HideType::ToRight) return SetActive(false);
    tween::DelayedCall(this, _options.delay, [this] { SlideOut(); });
}

void UITransitionMove::Bounce() {
    constexpr float PEAK = 1.01f, HALF_SECONDS = 0.07f;

    SetActive(true);
    tween::Sequence(this)
        .Append(tween::Scale(this, PEAK, HALF_SECONDS).Ease(Ease::OutBack))
        .Append(tween::Scale(this, 1.0f, HALF_SECONDS).Ease(Ease::OutBack));
}

Vec2 UITransitionMove::SlideStart() const {
    const engine::Ref<ui::Rect> rect = RequireComponent<ui::Rect>();
    const Vec2 here = LocalPosition();
    // One axis changes and the other keeps its present value. On a 1920 by 1080 screen, an element
    // whose size and size delta are both 400 by 300 starts at y -600 from the bottom, y 1380 from
    // the top, x 2720 from the right and x -800 from the left.
    switch (_options.showType) {
        case ShowType::FromBottom: return {here.x, -2 * rect->SizeDelta().y};
        case ShowType::FromTop: return {here.x, rect->Size().y + screen::Height()};
        case ShowType::FromRight: return {2 * rect->SizeDelta().x + screen::Width(), here.y};
        case ShowType::FromLeft: return {-2 * rect->SizeDelta().x, here.y};
        case ShowType::FromTarget: break;
    }
    return here;
}

void UITransitionMove::SlideIn() {
    const bool fromTop = _options.showType == ShowType::FromTop;
    const bool fromBottom = _options.showType == ShowType::FromBottom;
    if (fromTop) engine::log::Info("Start anim");

    const tween::Handle slide = tween::LocalMove(this, _initPos, DurationShow).Ease(EaseShow);
    slide.OnComplete(this, [this] { ReportShown(); });
    // Replaces EaseShow for vertical slides; those from the sides keep EaseShow.
    if ((fromTop || fromBottom) && !CustomEase.IsEmpty()) slide.Ease(CustomEase);
    if (!fromBottom) return;

    // An element that overshoots counts as shown at the top of its rise.
    slide.OnUpdate(this, [this, lastY = std::make_shared<float>(Position().y)] {
        // Compares each height with the one before: for 10, 40, 42, 41 it reports at 41. Later
        // updates and the completion may report again, but the view has cleared its action by
        // then, so it does not run twice.
        if (Position().y <= std::exchange(*lastY, Position().y)) ReportShown();
    });
}

void UITransitionMove::SlideOut() {
    if (_options.hideType == HideType::ToTarget) {
        // Moves in world space, since the target may have another parent, then returns the element
        // to its resting place for the next show. The element stays active.
        tween::Move(this, _options.targetPos->Position(), DurationHide).Ease(EaseHide).OnComplete(this, [this] {
            SetLocalPosition(_initPos);
        });
        return;
    }
    // With a height of 300 on a screen 1080 high, this gives 1680.
    const float aboveTheScreen = 2 * RequireComponent<ui::Rect>()->Size().y + screen::Height();
    tween::LocalMoveY(this, aboveTheScreen, DurationHide).Ease(EaseHide).OnComplete(this, [this] {
        ViewParent->InvokeActionOnHide();
    });
}

void UITransitionMove::ReportShown() const {
    ViewParent->InvokeActionOnShow();
}

void UITransitionScale::Awake() {
    constexpr float DEFAULT_SECONDS = 0.5f;

    if (_options.useDefaultSettings) {
        DurationShow = DurationHide = DEFAULT_SECONDS;
        EaseShow = Ease::OutBack;
        EaseHide = Ease::InBack;
    }
    // Must be read before Show sets the scale to 0, since each show grows back to this value.
    _initScale = Scale();
    if (_options.isHideAtShow) SetActive(false);
}

void UITransitionScale::Show() {
    if (_isHide) return;
    SetActive(true);  // first, or an element that wakes now would take nothing for its full size
    SetScale(0);
    tween::Scale(this, _initScale, DurationShow).Delay(_options.delay).Ease(EaseShow).OnComplete(this, [this] {
        RunShowAction();
    });
}

void UITransitionScale::Hide() {
    const tween::Handle shrink = tween::Scale(this, 0.0f, DurationHide).Delay(_options.delay).Ease(EaseHide);
    if (UseCustomCurve) shrink.Ease(AnimationCurve);
    shrink.OnComplete(this, [this] {
        // The element is still active while the action runs, and is switched off after it.
        RunHideAction();
        SetActive(false);
    });
}

void UITransitionScale::ForceHide() {
    _isHide = true;
    SetActive(false);
}

void UITransitionCanvas::Awake() {
    _canvasGroup = GetComponent<ui::CanvasGroup>();
}

bool UITransitionCanvas::Open(float alpha) {
    if (!_canvasGroup) return false;
    // Touches are let in as the animation starts, for a hide as well; they stay on until
    // FinishHide shuts them off.
    SetTouchable(true);
    _canvasGroup->SetAlpha(alpha);
    return true;
}

void UITransitionCanvas::SetTouchable(bool touchable) {
    if (!_canvasGroup) return;
    _canvasGroup->SetInteractable(touchable);
    _canvasGroup->SetBlocksTouches(touchable);
}

void UITransitionCanvas::FinishHide() {
    // Comes before the action, so an action that shows the group again keeps the touches it turns
    // on.
    SetTouchable(false);
    RunHideAction();
}

void UITransitionCanvasFade::Show() {
    if (Open(0))
        tween::Fade(_canvasGroup, 1, DurationShow).Ease(EaseShow).OnComplete(this, [this] { RunShowAction(); });
}

void UITransitionCanvasFade::Hide() {
    if (Open(1)) tween::Fade(_canvasGroup, 0, DurationHide).Ease(EaseHide).OnComplete(this, [this] { FinishHide(); });
}

void UITransitionCanvasScale::Awake() {
    // Has to come first: SetTouchable does nothing until the base has found the group.
    UITransitionCanvas::Awake();
    SetTouchable(false);
    _initSize = _mask->SizeDelta();
}

void UITransitionCanvasScale::Show() {
    // The alpha is 1 both here and in Hide, because the mask alone does the animating.
    if (Open(1)) ScaleDownMask([this] { RunShowAction(); }).Delay(MASK_DELAY);
}

void UITransitionCanvasScale::Hide() {
    if (Open(1)) ScaleUpMask([this] { FinishHide(); }).Delay(MASK_DELAY);
}

tween::Handle UITransitionCanvasScale::ScaleUpMask(engine::Action onComplete) {
    return ScaleMask(0, _maskScaleRatio, DurationHide, std::move(onComplete)).Ease(EaseHide);
}

tween::Handle UITransitionCanvasScale::ScaleDownMask(engine::Action onComplete) {
    return ScaleMask(_maskScaleRatio, 0, DurationShow, std::move(onComplete)).Ease(EaseShow);
}

tween::Handle UITransitionCanvasScale::ScaleMask(float from, float to, float duration, engine::Action onComplete) {
    // Scales the size recorded in Awake, not the current one, so repeated runs do not add up. With
    // a ratio of 10, a 200 by 100 mask goes from 2000 by 1000 to nothing on a show, and back on a
    // hide.
    return tween::Value(this, from, to, duration, [this](float factor) { _mask->SetSizeDelta(_initSize * factor); })
        .OnComplete(this, std::move(onComplete));
}
