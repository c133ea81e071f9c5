/*
 * Answers a combo with a note, a shake and, outside the tutorial and the journeys, a banner near
 * the clear that caused it. ShowEffectCombo is the way in: it plays the sound and the shake, then
 * makes a copy of the template, whose ShowEffect places it and starts the banner and the burst
 * side by side. When the banner's sequence ends, Finish reports it and destroys the copy. The
 * static isShowingEffect is set before the copy exists and cleared in Finish.
 */
#include "blockpuzzle/play/effects/effect_combo_component.h"

#include "blockpuzzle/play/effects/board_space.h"
#include "blockpuzzle/play/effects/vibrate_controller.h"
#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/rules/effect_payloads.h"
#include "engine/base/log.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/util/text.h"

namespace {

constexpr int HIGHEST_NOTE = 9;
constexpr int TWO_DIGITS = 10;

void Shake(int combo) {
    if (combo == 1) return EventDispatch::Dispatch(true, EventDispatch::TriggerShakeWeak);
    if (combo == 2) return EventDispatch::Dispatch(true, EventDispatch::TriggerShakeStrong);
    EventDispatch::Dispatch(true, EventDispatch::TriggerShakeSuper);
    VibrateController::Haptic(platform::Haptic::HeavyImpact);
}

}  // namespace

void EffectComboComponent::ShowEffectCombo(const engine::Template& banner, const engine::Ref<engine::Node>& parent,
                                           const InfoEffect& info) {
    PlaySoundCombo(info.value);
    Shake(info.value);

    // The tutorial and the journeys have the sounds and the shake, but no banner.
    isShowingEffect = !GameController::instance->isTutorial && !GameController::IsJourneyMode();
    engine::log::Info("ShowEffectCombo {}", toolkit::BoolText(isShowingEffect));
    if (isShowingEffect) engine::Instantiate<EffectComboComponent>(banner, parent)->ShowEffect(info);
}

bool EffectComboComponent::CheckIsShowEffectCombo() {
    // The flag is static and could still be set from an earlier classic game, so a journey answers
    // false without relying on it.
    return !GameController::IsJourneyMode() && isShowingEffect;
}

void EffectComboComponent::PlaySoundCombo(int combo) {
    constexpr int FIRST_BONUS_COMBO = 4, LAST_BONUS = 5, LOUD_COMBO = 13;

    // Combos above 9 repeat the ninth note: combo 12 plays the same one as combo 9.
    SoundManager::Play(SoundManager::SOUND_COMBO + std::to_string(std::min(combo, HIGHEST_NOTE)));

    // Once the notes can rise no further, the bonus chimes do.
    if (combo != FIRST_BONUS_COMBO && combo < HIGHEST_NOTE) return;
    // Combo 4 gets chime 1, 9 gets 2, 10 gets 3 and 12 gets 5, where the number stays. From 13 on
    // the chime is louder instead.
    const int bonus = combo == FIRST_BONUS_COMBO ? 1 : std::min(combo - HIGHEST_NOTE + 2, LAST_BONUS);
    SoundManager::Play(fmt::format("COLLECT_BONUS_{}", bonus), false, combo >= LOUD_COMBO ? 1 : 0.5f);
}

void EffectComboComponent::ShowEffect(const InfoEffect& info) {
    PlaceNear(info.positionWorld);
    PlayBanner(info.value);
    PlayBurst(info.value);
}

void EffectComboComponent::PlaceNear(Vec2 boardPosition) {
    constexpr float MARGIN = 30;

    const Vec2 position = blockpuzzle::BoardToLocal(boardPosition, ui::RectOf(Parent()));
    // With less than 30 of room the floor of zero centres the banner. A negative room would put
    // the lower bound above the upper one, which std::clamp does not allow.
    const float room = std::max(blockpuzzle::RoomAround(ui::RectOf(this)).x - MARGIN, 0.0f);
    SetLocalPosition({std::clamp(position.x, -room, room), position.y});
}

void EffectComboComponent::PlayBanner(int combo) {
    constexpr Vec2 FLATTENED{2.5f, 0.05f}, SECOND_DIGIT_ROOM{50, 0};

    _refs.objCombo->SetScale(FLATTENED);
    _refs.objComboShadow->SetScale(FLATTENED);
    _refs.textNumber->SetText(std::to_string(combo));
    _refs.textNumberFake->SetText(std::to_string(combo));
    if (combo >= TWO_DIGITS) {
        const auto number = _refs.textNumber->Parent();
        // Moving the parent takes the echo, the circle, the star and the sparks along. The shift
        // adds to the present position, so it relies on PlayBanner running once per copy.
        number->SetLocalPosition(number->LocalPosition() + SECOND_DIGIT_ROOM);
    }

    // The joined tweens run beside the first one, so the sequence lasts 0.4 + 0.4 + 0.15 + 0.1 =
    // 1.05 seconds before Finish. PopNumber takes 0.35 and ends inside the first step.
    tween::Sequence(this)
        .Append(tween::Scale(_refs.objCombo, 1, 0.4f).Ease(Ease::OutBounce))
        .Join(tween::Scale(_refs.objComboShadow, 1, 0.3f).Ease(Ease::OutBounce))
        .Join(PopNumber())
        .AppendInterval(0.4f)
        .Append(tween::Scale(this, 1.4f, 0.15f).Ease(Ease::OutBack))
        .Append(tween::Scale(this, 0, 0.1f).Ease(Ease::Linear))
        .OnComplete([this] { Finish(); });
}

tween::Handle EffectComboComponent::PopNumber() {
    const auto &number = _refs.textNumber, &echo = _refs.textNumberFake;
    number->SetScale(2.5f);
    echo->SetScale(0.8f);
    echo->SetAlpha(0.5f);
    return tween::Sequence(this)
        .Append(tween::Scale(number, 0.9f, 0.3f).Ease(Ease::InOutBack))
        .Join(tween::Fade(echo, 0, 0.3f).Ease(Ease::Linear))
        .Join(tween::Scale(echo, 2.2f, 0.3f).Ease(Ease::Linear))
        .Append(tween::Scale(number, 1, 0.05f).Ease(Ease::InOutBack));
}

void EffectComboComponent::PlayBurst(int combo) {
    const auto &circle = _refs.circle, &star = _refs.star;
    for (const auto& light : {circle, star}) {
        light->SetActive(combo > 0);
        light->SetAlpha(0);
        light->SetScale(0);
    }
    if (combo <= 0) return;

    const float extra = combo >= TWO_DIGITS ? 0.2f : 0;
    tween::Sequence(this)
        .Insert(0, tween::Scale(circle, 1.4f + extra, 0.6f))
        .Insert(0, tween::Fade(circle, 1, 0.3f))
        .Insert(0.4f, tween::Fade(circle, 0, 0.5f))
        .Insert(0, tween::Scale(star, 1.8f + extra, 0.4f))
        .Insert(0.3f, tween::Fade(star, 1, 0.2f))
        .Insert(0.6f, tween::Fade(star, 0, 0.2f))
        .InsertCallback(0.3f, [this] { _refs.particleCombo->SetActive(true); });
    // The spin repeats forever, so it stays out of the sequence and lasts until the star goes with
    // the banner.
    tween::LocalRotate(star, -360, 1.4f, tween::Turn::Full).Ease(Ease::Linear).Loops(tween::FOREVER);
}

void EffectComboComponent::Finish() {
    EventDispatch::Dispatch(true, EventDispatch::ShowEffectComboDone);
    isShowingEffect = false;
    DestroyObject();
}
