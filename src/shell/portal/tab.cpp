/*
 * Shows and hides one page of the portal and colours its button in the bar. Ordinary pages switch
 * at once, while the Journey page waits for its map when shown and fades before it is hidden. Both
 * delays are held in handles, and Show and Hide cancel each other's, so a quick change of tab is
 * not undone by a late step.
 */
#include "shell/portal/tab.h"

#include "data/user_profile_data.h"
#include "engine/base/clock.h"
#include "events/journey/journey_controller.h"
#include "shell/portal/tab_system.h"
#include "toolkit/transitions/ui_view.h"

void Tab::Awake() {
    _refs.eventTrigger->pressed.Connect(this, [this](const ui::Pointer&) { ChangeDisplayOnPointer(true); });
    _refs.eventTrigger->released.Connect(this, [this](const ui::Pointer&) { ChangeDisplayOnPointer(false); });
    ChangeDisplay(false);
    SetUpTutorialIndicator();
}

engine::Ref<UIView> Tab::View() const {
    return RequireComponent<UIView>();
}

void Tab::Show(engine::Action actionOnComplete) {
    _delayedHide.Kill();
    OnTabShown();
    if (IsJourney()) {
        _waitForMap.Stop();
        _waitForMap = StartRoutine(ShowWhenMapIsReady(std::move(actionOnComplete)));
        return;
    }
    View()->Show();
    engine::Invoke(actionOnComplete);
}

engine::Routine Tab::ShowWhenMapIsReady(engine::Action actionOnComplete) {
    constexpr double LONGEST_WAIT = 3;
    const double deadline = engine::time::Now() + LONGEST_WAIT;
    // Waits while IsSetup() is true, but gives up after 3 s or if the controller is gone, so a
    // slow map cannot hold back the page or the callback for good.
    co_await engine::Until([deadline] {
        const auto map = JourneyController::Ins();
        return !map || !map->IsSetup() || engine::time::Now() >= deadline;
    });
    View()->Show();
    View()->Bounce();
    engine::Invoke(actionOnComplete);
}

void Tab::Hide(bool bTransition, const engine::Action& actionOnComplete) {
    _waitForMap.Stop();
    if (IsJourney()) {
        Fade(false, FADE_SECONDS);
        _delayedHide.Kill();
        _delayedHide = tween::DelayedCall(this, FADE_SECONDS, [this, bTransition] { View()->Hide(bTransition); });
    } else {
        View()->Hide(bTransition);
    }
    // Called at once, even when the Journey page still has its 0.07 s fade to run before the view
    // is hidden.
    engine::Invoke(actionOnComplete);
    ChangeDisplay(false);
}

void Tab::Fade(bool isFadein, float duration) {
    View()->Fade(isFadein, duration);
}

void Tab::ChangeDisplay(bool isOn) {
    const Color color = isOn ? _refs.onColor : _refs.offColor;
    _refs.imgIconButton->SetColor(color);
    _refs.text->SetColor(color);
    _refs.highlight->SetActive(isOn);
}

void Tab::ChangeDisplayOnPointer(bool isOn) {
    const auto bar = TabSystem::Ins();
    // Pressing previews the on colours for a tab that could be opened; the current tab keeps its
    // own, and during a switch nothing changes.
    if (!bar->InTransition() && bar->tabCurr() != this && _refs.btn->IsInteractable()) ChangeDisplay(isOn);
}

void Tab::SetUpTutorialIndicator() {
    if (!_refs.tutorialTextBox) return;

    const bool isFirstRun = UserProfileData::Ins().firstTutorial;
    _refs.tutorialTextBox->SetActive(isFirstRun);
    _refs.tutorialTextBox->SetAlpha(1);
    if (!_refs.btnHideTextBox) return;
    _refs.btnHideTextBox->SetActive(isFirstRun);
    _refs.btnHideTextBox->clicked.Connect(this, &Tab::HideTutorialIndicator);
}

void Tab::HideTutorialIndicator() {
    if (!_refs.tutorialTextBox) return;

    if (_refs.btnHideTextBox) _refs.btnHideTextBox->SetActive(false);
    tween::Fade(_refs.tutorialTextBox, 0, 0.3f).OnComplete(this, [this] { _refs.tutorialTextBox->SetActive(false); });
}
