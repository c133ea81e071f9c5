#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "shell/dialogs/dialog_manager.h"

/// A popup of the home scene, on the root of its template. It is made once and reused: shown means active.
class BaseDialog : public engine::Component {
public:
    struct Frame {
        engine::Ref<ui::CanvasGroup> canvasGroup;
        /// The dimmed backdrop; optional.
        engine::Ref<ui::Image> darkPanel;
        /// What pops in. Without it the dialog comes and goes at once.
        engine::Ref<ui::Rect> contentFrame;
        /// Asking for it while it shows gives an extra one.
        bool isMultiInstances = false;
    };

    DialogManager::DialogType type{};
    /// Raised two fifths of the way through the animation.
    engine::Signal<> OnShowTweenCompleted, OnHideTweenCompleted;

    /// Called once by the manager, before the first showing.
    virtual void Init();
    /// Also stops a hide that is under way.
    virtual void Show(bool animation = true);
    /// The dialog's buttons stop acting at once.
    virtual void Hide(bool animation = true);
    /// Hides the top of the manager's stack, which need not be this dialog.
    virtual void Close();
    virtual void SetTab(int /*tab*/) {}

    tween::Sequence ShowContenFrame();
    tween::Sequence HideContenFrame();

    bool IsMultiInstances() const { return _isMultiInstances; }
    /// Still on screen, but on its way out.
    bool IsHiding() const { return _isHiding && IsActive(); }
    /// Replaces every subscriber of `OnHideTweenCompleted`.
    void SetHideAction(engine::Action action);
    /// Makes the button of a child named "shade" close the dialog.
    void SetTouchOutsideEvent();
    /// A y well below the screen.
    static float GetScreenHeight();

protected:
    explicit BaseDialog(const Frame& frame);

    /// Makes a button play a sound and hide the dialog.
    void HideOnClick(const engine::Ref<ui::Button>& button, const char* sound = "ButtonClick");

    engine::Ref<ui::CanvasGroup> canvasGroup;
    engine::Ref<ui::Image> darkPanel;
    engine::Ref<ui::Rect> contentFrame;

private:
    void StopTransition();
    void Announce(engine::Signal<>& event);

    bool _isMultiInstances;
    bool _isHiding = false;
    float _baseAlpha = 0;
    tween::Handle _transition, _announcement;
};
