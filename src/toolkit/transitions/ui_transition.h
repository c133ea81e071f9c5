#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class UIView;
namespace ui {
class CanvasGroup;
class Rect;
}  // namespace ui

/// The base of what animates one element of a view in and out, in real time. A show or a hide that has begun runs to
/// its end, whatever is asked meanwhile.
class UITransition : public engine::Component {
public:
    float DurationShow = 0.5f, DurationHide = 0.5f;
    Ease EaseShow = Ease::Linear, EaseHide = Ease::Linear;
    /// Set by the view as it wakes.
    engine::Ref<UIView> ViewParent;
    /// When it has keys, it eases the slides from the bottom and from the top.
    tween::Curve CustomEase;

    virtual void Show() {}
    virtual void Hide() {}
    virtual void ShowWithoutAnim() {}
    virtual void HideWithoutAnim() {}

protected:
    // These run the view's action and leave it set.
    void RunShowAction() const;
    void RunHideAction() const;
};

enum class ShowType { FromTarget = 0, FromBottom = 1, FromTop = 2, FromRight = 3, FromLeft = 4 };
enum class HideType { ToTarget = 0, ToBottom = 1, ToTop = 2, ToRight = 3, ToLeft = 4 };

/// Slides its element in from an edge, and out to a target or off the screen.
class UITransitionMove : public UITransition {
public:
    struct Options {
        ShowType showType = ShowType::FromTarget;
        /// `ToBottom` and `ToLeft` leave by the top, as `ToTop` does; `ToRight` switches the element off at once.
        HideType hideType = HideType::ToTarget;
        /// Where the element rests when shown; with none, where it stands as it wakes. `ShowSimple` needs it.
        engine::Ref<engine::Node> destRect;
        /// Where `ToTarget` and `HideWithoutAnim` take it.
        engine::Ref<engine::Node> targetPos;
        float delay = 0;
        bool isHideAtShow = false;
    };

    explicit UITransitionMove(Options options) : _options(std::move(options)) {}

    /// Does nothing before the component has woken.
    void Show() override;
    void Hide() override;
    void HideWithoutAnim() override { SetPosition(_options.targetPos->Position()); }
    /// Puts the element at its destination at once.
    void ShowSimple() { SetPosition(_options.destRect->Position()); }
    /// A small pulse of the element's scale.
    void Bounce();

    void Awake() override;

private:
    Vec2 SlideStart() const;
    void SlideIn();
    void SlideOut();
    void ReportShown() const;

    Options _options;
    Vec2 _initPos{0};
    bool _isInited = false;
};

/// Grows its element from nothing, and shrinks it away.
class UITransitionScale : public UITransition {
public:
    struct Options {
        float delay = 0;
        bool isHideAtShow = false;
        /// Half a second each way with an overshoot, whatever durations and eases were set before it woke.
        bool useDefaultSettings = true;
    };

    UITransitionScale() = default;
    explicit UITransitionScale(Options options) : _options(options) {}

    /// Eases the hide when `UseCustomCurve` is set.
    tween::Curve AnimationCurve;
    bool UseCustomCurve = false;

    void Show() override;
    void Hide() override;
    /// Hides the element for good: it no longer shows.
    void ForceHide();

    void Awake() override;

private:
    Options _options;
    Vec2 _initScale{1};
    bool _isHide = false;
};

/// The base of the transitions of a whole canvas group, which does nothing without one on its object.
class UITransitionCanvas : public UITransition {
public:
    void Awake() override;

protected:
    /// Opens the group to touches at this alpha; false when there is no group.
    bool Open(float alpha);
    void SetTouchable(bool touchable);
    void FinishHide();

    engine::Ref<ui::CanvasGroup> _canvasGroup;
};

class UITransitionCanvasFade : public UITransitionCanvas {
public:
    void Show() override;
    void Hide() override;
};

/// Shows by closing a mask down to nothing, and hides by opening it wide.
class UITransitionCanvasScale : public UITransitionCanvas {
public:
    explicit UITransitionCanvasScale(engine::Ref<ui::Rect> mask, float maskScaleRatio = 10)
        : _mask(std::move(mask)), _maskScaleRatio(maskScaleRatio) {}

    void Show() override;
    void Hide() override;
    tween::Handle ScaleUpMask(engine::Action onComplete);
    tween::Handle ScaleDownMask(engine::Action onComplete);

    void Awake() override;

private:
    tween::Handle ScaleMask(float from, float to, float duration, engine::Action onComplete);

    engine::Ref<ui::Rect> _mask;
    float _maskScaleRatio;
    Vec2 _initSize{0};
};
