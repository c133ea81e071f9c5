/*
 * Listens for the board's events and starts the matching effect for each. Start subscribes the
 * handlers; clears become copies under this object, while combos, points and high scores go under
 * bannerParent. The combo handler also reaches back to clears already on show, so it has to run
 * after they are made and before their tiles burst. Journeys show no points and no high-score
 * banner.
 */
#include "blockpuzzle/play/effects/effect_game_controller.h"

#include "blockpuzzle/play/effects/banners.h"
#include "blockpuzzle/play/effects/effect_clear_all.h"
#include "blockpuzzle/play/effects/effect_combo_component.h"
#include "blockpuzzle/play/effects/effect_score_component.h"
#include "blockpuzzle/play/effects/effect_win_block_component.h"
#include "blockpuzzle/play/effects/vibrate_controller.h"
#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/rules/effect_payloads.h"
#include "toolkit/events/event_dispatch.h"

void EffectGameController::Start() {
    // The flag is static: a banner destroyed before its Finish would leave it set, and the next
    // game would believe a banner was still up.
    EffectComboComponent::isShowingEffect = false;

    EventDispatch::AddEvent(this, &EffectGameController::OnCleared, EventDispatch::ShowEffectWinBlock);
    EventDispatch::AddEvent(this, &EffectGameController::OnCombo, EventDispatch::ShowEffectCombo);
    EventDispatch::AddEvent(this, &EffectGameController::OnScored, EventDispatch::ShowEffectWinScore);
    EventDispatch::AddEvent(this, &EffectGameController::OnHighScore, EventDispatch::ShowEffectHightScore);
    EventDispatch::AddEvent(this, &EffectGameController::OnLinesCounted, EventDispatch::TriggerEffectWhenEatLine);
    EventDispatch::AddEvent(this, &EffectGameController::OnBoardEmptied, EventDispatch::ShowEffectClearBoard);
}

void EffectGameController::OnCleared(const EffectWinData& data) {
    const bool isLine = data.type == TYPE_WIN_BLOCK::HORIZONTAL || data.type == TYPE_WIN_BLOCK::VERTICAL;
    isLine ? CreateBlockEffect(data) : CreateSquareEffect(data);
}

void EffectGameController::CreateBlockEffect(const EffectWinData& data) {
    engine::Instantiate<EffectWinBlockComponent>(_refs.effectWinBlockObject, this)->OnShow(data);
}

void EffectGameController::CreateSquareEffect(const EffectWinData& data) {
    // Whatever is neither a 3 nor a 5 ring takes the 7 ring, so a new type needs its own case
    // here.
    const engine::Template& ring = data.type == TYPE_WIN_BLOCK::SQUARE_3   ? _refs.effectWinSquareObject_3
                                   : data.type == TYPE_WIN_BLOCK::SQUARE_5 ? _refs.effectWinSquareObject_5
                                                                           : _refs.effectWinSquareObject_7;
    engine::Instantiate<EffectWinBlockComponent>(ring, this)->OnShow(data);
}

void EffectGameController::OnCombo(const InfoEffect& info) {
    // The board names the combo after its lines, but before any of their tiles has burst.
    for (const auto& child : Children()) {
        // Children without this component, such as the clear-board effect, are passed over. Clears
        // that have grown already ignore the call.
        if (const auto clear = child->GetComponent<EffectWinBlockComponent>()) clear->GrowWithCombo(info.value);
    }
    _refs._effectClearBoardObject->KeepClearOf(info.positionWorld.y);
    EffectComboComponent::ShowEffectCombo(_refs.effectComboObject, _refs.bannerParent, info);
}

void EffectGameController::OnScored(const InfoScore& info) {
    constexpr float DELAY_SECONDS = 0.3f;

    if (GameController::IsJourneyMode()) return;
    // In a combo, OnCombo hands over the height to keep clear of, so the score leaves it alone.
    if (!info.isCombo) _refs._effectClearBoardObject->KeepClearOf(info.pos.y);
    // The info is captured by value, because the reference may be gone when the call comes 0.3
    // seconds later.
    tween::DelayedCall(this, DELAY_SECONDS, [this, info] { CreateScoreEffect(info); });
}

void EffectGameController::CreateScoreEffect(const InfoScore& info) {
    engine::Instantiate<EffectScoreComponent>(_refs.effectScoreObject, _refs.bannerParent)->ShowEffectScore(info);
}

void EffectGameController::OnHighScore() {
    if (GameController::IsJourneyMode()) return;
    EffectHighScoreComponent::ShowEffectHighScore(_refs.effectHighScoreObject, _refs.bannerParent);
}

void EffectGameController::OnBoardEmptied() {
    _refs._effectClearBoardObject->SetActive(true);
}

void EffectGameController::OnLinesCounted(int lines) {
    // Two lines give a weak shake and a medium tap, one line only a light tap, and zero nothing.
    if (lines >= 3) {
        EventDispatch::Dispatch(true, EventDispatch::TriggerShakeSuper);
        VibrateController::Haptic(platform::Haptic::HeavyImpact);
    } else if (lines == 2) {
        EventDispatch::Dispatch(true, EventDispatch::TriggerShakeWeak);
        VibrateController::Haptic(platform::Haptic::MediumImpact);
    } else if (lines == 1) {
        VibrateController::Haptic(platform::Haptic::LightImpact);
    }
}
