/*
 * Plays three banners that share one movement, in which Sweep slides the text through while the
 * band behind it fades in and out. The high score banner destroys its object at the end, while the
 * other two subscribe to events in Start and only hide their content, so they can show again. The
 * one for no space also waits for a running combo effect, and its end dispatches ShowEndGame.
 */
#include "blockpuzzle/play/effects/banners.h"

#include "blockpuzzle/play/effects/effect_combo_component.h"
#include "blockpuzzle/play/effects/vibrate_controller.h"
#include "engine/base/log.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/util/text.h"

tween::Handle blockpuzzle::SweepingBanner::Sweep(engine::Owner owner, const Timing& timing, engine::Action gone) const {
    constexpr float ENTER_AT = 0.3f;

    VibrateController::Haptic(platform::Haptic::MediumImpact);
    // A reused banner was left at the right end by its last sweep, so the text goes back to the
    // left before it moves.
    objectText->SetLocalPosition(objectLeft->LocalPosition());
    bgHC->SetAlpha(0);
    return tween::Sequence(std::move(owner))
        .Insert(0, tween::Fade(bgHC, timing.alpha, timing.fadeIn))
        .Insert(ENTER_AT, tween::LocalMoveX(objectText, 0, timing.slide).Ease(Ease::OutBack))
        .Insert(timing.leaveAt,
                tween::LocalMoveX(objectText, objectRight->LocalPosition().x, timing.slide).Ease(Ease::InBack))
        .Insert(timing.leaveAt + timing.fadeLag, tween::Fade(bgHC, 0, timing.slide - timing.fadeLag))
        .OnComplete(std::move(gone));
}

void EffectHighScoreComponent::ShowEffectHighScore(const engine::Template& banner,
                                                   const engine::Ref<engine::Node>& parent) {
    engine::Instantiate<EffectHighScoreComponent>(banner, parent)->ShowEffect();
}

void EffectHighScoreComponent::ShowEffect() {
    SoundManager::Play(SoundManager::SOUND_HIGH_SCORE);
    _banner.Sweep(this, {.slide = 0.5f, .fadeIn = 0.5f, .alpha = 0.97f, .leaveAt = 1.1f, .fadeLag = 0.2f},
                  [this] { DestroyObject(); });
}

void EffectNoSpaceComponent::Start() {
    EventDispatch::AddEvent(this, &EffectNoSpaceComponent::OnNoSpaceLeft, EventDispatch::ShowNoSpaceLeft);
    EventDispatch::AddEvent(this, &EffectNoSpaceComponent::OnComboDone, EventDispatch::ShowEffectComboDone);
}

void EffectNoSpaceComponent::OnNoSpaceLeft(bool isForceGameOver) {
    const bool isComboShowing = EffectComboComponent::CheckIsShowEffectCombo();
    engine::log::Info("EffectNoSpaceComponent isForceGameOver {} {}", toolkit::BoolText(isForceGameOver),
                      toolkit::BoolText(isComboShowing));
    if (isComboShowing) {
        // A further event during the wait replaces this value, so a single showing follows the
        // combo.
        _waitingForceGameOver = isForceGameOver;
    } else {
        ShowEffect(isForceGameOver);
    }
}

void EffectNoSpaceComponent::OnComboDone() {
    engine::log::Info("EffectNoSpaceComponent ShowEffectComboDone {}",
                      toolkit::BoolText(_waitingForceGameOver.has_value()));
    // The exchange empties the wait before showing, so the next finished combo does not show the
    // banner again. With nothing waiting, this does nothing.
    if (const auto isForceGameOver = std::exchange(_waitingForceGameOver, std::nullopt)) ShowEffect(*isForceGameOver);
}

void EffectNoSpaceComponent::ShowEffect(bool isForceGameOver) {
    SoundManager::Play(SoundManager::SOUND_NO_SPACE_LEFT);
    _refs.objectContent->SetActive(true);
    // The end of the game follows 1.2 + 0.3 = 1.5 seconds later, with the flag carried along in
    // the callback.
    _refs.banner.Sweep(this, {.slide = 0.3f, .fadeIn = 0.15f, .alpha = 0.97f, .leaveAt = 1.2f, .fadeLag = 0.2f},
                       [this, isForceGameOver] {
                           _refs.objectContent->SetActive(false);
                           EventDispatch::Dispatch(isForceGameOver, EventDispatch::ShowEndGame);
                       });
}

void EffectNotifyComponent::Start() {
    EventDispatch::AddEvent(this, &EffectNotifyComponent::ShowNotify, EventDispatch::ShowNotify);
    EventDispatch::AddEvent(this, &EffectNotifyComponent::StopNotify, EventDispatch::StopNotify);
}

void EffectNotifyComponent::ShowNotify(std::string_view text) {
    if (IsShowing()) return;
    _refs.objectNotify->SetActive(true);
    _refs.txtContent->SetText(text);
    // The handle is kept because it tells whether a notice is showing and lets StopNotify cut it
    // short. A full notice lasts 2.4 + 0.3 = 2.7 seconds.
    _sweep = _refs.banner.Sweep(this, {.slide = 0.3f, .fadeIn = 0.3f, .alpha = 0.9f, .leaveAt = 2.4f, .fadeLag = 0},
                                [this] { _refs.objectNotify->SetActive(false); });
}

void EffectNotifyComponent::StopNotify() {
    _sweep.Kill();  // or its end would hide the next notice
    _refs.objectNotify->SetActive(false);
}
