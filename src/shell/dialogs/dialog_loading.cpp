/*
 * Fades a frame of its own beside the base transition, with one handle so that a hide replaces an
 * unfinished show.
 */
#include "shell/dialogs/dialog_loading.h"

void DialogLoading::Show(bool) {
    _refs.loadingText->SetTerm("TXT_LOADING");
    // Switched off first, so that the animation restarts even if the icon was on.
    _refs.loadingIcon->SetActive(false);
    _refs.loadingIcon->SetActive(true);
    FadeFrame(1, 0.35f);
    BaseDialog::Show(true);
}

void DialogLoading::Hide(bool animation) {
    FadeFrame(0, 0.2f);
    BaseDialog::Hide(animation);
}

void DialogLoading::ShowWithDuration(terms::Phrase text, float duration) {
    Show();
    // Has to follow `Show`, which resets the text.
    SetText(std::move(text));
    HideWithDuration(duration);
}

void DialogLoading::HideWithDuration(float duration) {
    tween::DelayedCall(this, duration, [this] { Hide(); });
}

void DialogLoading::FadeFrame(float alpha, float seconds) {
    _fade.Kill();
    _fade = tween::Fade(_refs.loadingFrame, alpha, seconds);
}
