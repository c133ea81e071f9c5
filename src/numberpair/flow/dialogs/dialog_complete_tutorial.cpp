/*
 * Shows a closing screen with two ways out, whose actions Setup stores before a button can use
 * them. A press moves its action out of the field, registers it as the hide action and starts
 * hiding. The shine is transparent from Init on, so Show can fade it in.
 */
#include "numberpair/flow/dialogs/dialog_complete_tutorial.h"

#include "engine/engine.h"
#include "toolkit/audio/sound_manager.h"

void DialogCompleteTutorial::Setup(engine::Action continueAction, engine::Action restartAction) {
    _continueAction = std::move(continueAction);
    _restartAction = std::move(restartAction);
}

void DialogCompleteTutorial::Init() {
    BaseDialog::Init();
    _refs.continueButton->clicked.Connect(this, &DialogCompleteTutorial::OnContinueAction);
    _refs.restartButton->clicked.Connect(this, &DialogCompleteTutorial::OnRestartAction);
    _refs.shineEffect->SetAlpha(0);
}

void DialogCompleteTutorial::Show(bool animation) {
    constexpr float TURN_SECONDS = 16;

    tween::Fade(_refs.shineEffect, 1, 0.5f).Delay(0.75f);
    tween::LocalRotate(_refs.shineEffect, -360, TURN_SECONDS, tween::Turn::Full).Delay(0.25f).Ease(Ease::OutSine);
    BaseDialog::Show(animation);
}

void DialogCompleteTutorial::Hide(bool animation) {
    constexpr float FADE_OUT_SECONDS = 0.5f;

    tween::Fade(_refs.shineEffect, 0, 0.2f);
    BaseDialog::Hide(animation);
    // Destruction waits 0.5 s so that the fade-out can be seen; without animation the delay is
    // zero.
    tween::DelayedCall(this, animation ? FADE_OUT_SECONDS : 0, [this] { DestroyObject(); });
}

void DialogCompleteTutorial::HideAndThen(engine::Action& action) {
    SoundManager::Play("ButtonClick");
    SetHideAction(std::exchange(action, {}));
    Hide(true);
}
