/*
 * Shows and hides a dialog by tweening its canvas group, its optional backdrop and its content
 * frame. `Init` has to run before the first `Show`, since it records the backdrop's strength.
 * `Show` and `Hide` first kill whatever transition is running, so either can interrupt the other.
 * The object goes inactive when a hide completes.
 */
#include "shell/dialogs/base_dialog.h"

#include "engine/render/screen.h"
#include "toolkit/audio/sound_manager.h"

namespace {

constexpr float POP_SECONDS = 0.15f, POP_SCALE = 1.1f;
constexpr float FADE_SECONDS = 0.2f, BACKDROP_FADE_OUT_SECONDS = 0.5f;

}  // namespace

BaseDialog::BaseDialog(const Frame& frame)
    : canvasGroup(frame.canvasGroup),
      darkPanel(frame.darkPanel),
      contentFrame(frame.contentFrame),
      _isMultiInstances(frame.isMultiInstances) {}

// Must run once: a second call would record the alpha of 0 set here, and the backdrop would stay
// clear.
void BaseDialog::Init() {
    if (!darkPanel) return;
    _baseAlpha = darkPanel->Alpha();
    darkPanel->SetAlpha(0);
}

void BaseDialog::Show(bool animation) {
    StopTransition();
    _isHiding = false;
    // Undoes what an earlier hide switched off.
    canvasGroup->SetInteractable(true);
    canvasGroup->SetBlocksTouches(true);

    if (animation && contentFrame) {
        contentFrame->SetScale(0);
        canvasGroup->SetAlpha(1);
        tween::Sequence pop(this);
        if (darkPanel) pop.Insert(0, tween::Fade(darkPanel, _baseAlpha, POP_SECONDS));
        _transition = pop.Insert(0, tween::Scale(contentFrame, POP_SCALE, POP_SECONDS))
                          .Append(tween::Scale(contentFrame, 1, POP_SECONDS));
        Announce(OnShowTweenCompleted);
    }
    SetAsLastSibling();
    SetActive(true);
}

// Without animation the dialog goes at once and `OnHideTweenCompleted` is not raised.
void BaseDialog::Hide(bool animation) {
    StopTransition();
    if (!animation || !contentFrame) return SetActive(false);

    _isHiding = true;
    canvasGroup->SetInteractable(false);
    tween::KillTarget(contentFrame->GetObject());
    // Once nothing of it can be seen, it must not swallow taps either.
    tween::Sequence fade = tween::Sequence(this).Append(HideContenFrame()).AppendCallback([this] {
        canvasGroup->SetBlocksTouches(false);
    });
    // Runs beside the content's fade and lasts longer, so the dialog stays active for 0.3 seconds
    // after its content has gone.
    if (darkPanel) fade.Insert(0, tween::Fade(darkPanel, 0, BACKDROP_FADE_OUT_SECONDS));
    _transition = fade.OnComplete([this] { SetActive(false); });
    Announce(OnHideTweenCompleted);
}

void BaseDialog::StopTransition() {
    _transition.Kill();
    _announcement.Kill();
}

// Needs `_transition` to be set already. A show lasts 0.3 seconds and is announced at 0.12; a hide
// with a backdrop lasts 0.5 and is announced at 0.2.
void BaseDialog::Announce(engine::Signal<>& event) {
    constexpr float SHARE = 0.4f;
    _announcement = tween::DelayedCall(this, _transition.Duration() * SHARE, [&event] { event(); });
}

void BaseDialog::Close() {
    DialogManager::Instance()->Pop();
}

tween::Sequence BaseDialog::ShowContenFrame() {
    return tween::Sequence(this).Append(tween::Fade(canvasGroup, 1, FADE_SECONDS));
}

tween::Sequence BaseDialog::HideContenFrame() {
    return tween::Sequence(this).Append(tween::Fade(canvasGroup, 0, FADE_SECONDS));
}

void BaseDialog::SetHideAction(engine::Action action) {
    OnHideTweenCompleted.Clear();
    OnHideTweenCompleted.Connect(this, std::move(action));
}

void BaseDialog::SetTouchOutsideEvent() {
    if (const auto shade = FindChild("shade")) {
        shade->RequireComponent<ui::Button>()->clicked.Connect(this, &BaseDialog::Close);
    }
}

float BaseDialog::GetScreenHeight() {
    return -2 * screen::Height();
}

// The pointer is kept until the click, so `sound` must outlive the button; a literal does.
void BaseDialog::HideOnClick(const engine::Ref<ui::Button>& button, const char* sound) {
    button->clicked.Connect(this, [this, sound] {
        SoundManager::Play(sound);
        Hide();
    });
}
