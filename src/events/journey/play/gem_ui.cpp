/*
 * Drives one target counter in two ways: setup calls store a goal's kind, count and picture, and
 * effect calls then animate that stored state. `SetGoal` stores the remaining count without
 * writing it to the label, so a caller that wants the number visible follows it with
 * `SetGemAmount`. `ReceivedGem` is the busiest path: it updates the count, replays the ring,
 * lights and particles, and ends with either a new number or the stamped tick. The ring and the
 * lights each keep their running sequence, so that a quick second arrival restarts them.
 */
#include "events/journey/play/gem_ui.h"

#include "blockpuzzle/play/effects/vibrate_controller.h"
#include "engine/engine.h"
#include "events/journey/journey_controller.h"
#include "events/journey/journey_display.h"
#include "events/journey/level_rules.h"
#include "numberpair/board/view/sprite_ref.h"
#include "toolkit/audio/sound_manager.h"

namespace {

constexpr float TEXT_FADE_SECONDS = 0.5f;
/// The items of one clear land on rising notes, up to this many.
constexpr int LANDING_NOTES = 6;

const GemCollector& Gems() {
    return JourneyController::CurrentGemSet();
}

// Folds an index into a set of `count` pictures: index 7 in a set of 5 gives 2. An empty set
// returns the index unchanged, which avoids a division by zero.
int Wrapped(int index, int count) {
    return count > 0 ? index % count : index;
}

void Replay(const engine::Ref<render::Particles>& particles) {
    particles->SetActive(true);
    particles->Play();
}

}  // namespace

void GemUI::Awake() {
    _refs.imgLightBlue->SetAlpha(0);
    _refs.imgLightWhite->SetAlpha(0);
}

void GemUI::SetGemAmount(int amount) {
    _gemAmount = amount;
    _refs.gemAmount->SetActive(true);
    _refs.gemAmount->SetText(std::to_string(amount));
}

// A vase has no kind, so only its type is stored and `_typeSuffix` keeps its earlier value. Rocks
// and gems wrap their key against different sets, and the wrapped value is what `GetGemType`
// reports afterwards.
void GemUI::SetGoal(const journey::Goal& goal) {
    SetValueGemAmount(goal.remaining);
    if (goal.type == TileType::Vase) {
        SetTargetType(goal.type);
        SetVaseSprite();
    } else if (goal.type == TileType::Rock) {
        SetGemType(Wrapped(goal.key, Gems().RockCount()), goal.type);
        SetTopbarRock(_typeSuffix);
    } else {
        SetGemType(Wrapped(goal.key, Gems().GemCount()), goal.type);
        SetGemSprite(_typeSuffix, true);
    }
}

void GemUI::SetGemSprite(int spriteIndex, bool withParticle) {
    const int index = Wrapped(spriteIndex, Gems().GemCount());
    SetActive(true);
    SetEnabled(true);
    SetTopBarGem(index);
    if (withParticle) _refs.blinkPar->SetColor(Gems().GetColorForAnim(index));
}

void GemUI::SetTopBarGem(int spriteIndex) {
    ShowPicture(Gems().Item(spriteIndex));
}

void GemUI::SetTopbarRock(int spriteIndex) {
    // `ShowPicture` clears the rock mark, so the mark has to be set after it. In the other order a
    // rock target would look like a plain gem.
    ShowPicture(journey::PictureAt(Gems().GemRockSprites, spriteIndex));
    _refs.rockMark->SetSprite(journey::FindSprite(Gems().RockBackground));
}

void GemUI::SetVaseSprite() {
    SetActive(true);
    ShowPicture(Gems().VaseFull);
}

void GemUI::ShowPicture(const std::string& sprite) {
    _refs.rockMark->SetSprite({});
    _refs.gemImage->SetEnabled(true);
    _refs.gemImage->SetSprite(journey::FindSprite(sprite));
}

void GemUI::SetGemType(int type, TileType tileType) {
    _typeSuffix = type;
    _targetType = tileType;
}

void GemUI::SetTickDone(bool isDone) {
    _refs.gemAmount->SetActive(false);
    _refs.tickDone->SetScale(1);
    _refs.tickDone->SetActive(isDone);
}

void GemUI::FadeOutTextAmount() {
    tween::Fade(_refs.gemAmount, 0, TEXT_FADE_SECONDS);
}

void GemUI::FadeInTextAmount() {
    // A fade-out may still be running on the label; without the kill the two fades would pull its
    // alpha in opposite directions.
    tween::KillTarget(_refs.gemAmount);
    tween::Fade(_refs.gemAmount, 1, TEXT_FADE_SECONDS);
}

void GemUI::PlayParticle() {
    Replay(_refs.blinkPar);
}

void GemUI::PlayParticle2() {
    Replay(_refs.starWinPar);
}

void GemUI::ReceivedGem(int gemRemain, int index) {
    // With `STORED_AMOUNT` the count set earlier stays, and the rest of the method shows that one.
    if (gemRemain != STORED_AMOUNT) _gemAmount = gemRemain;

    FadeIn();
    // The first item, index 0, plays note 1; index 5 plays note 6, and so does every later one.
    SoundManager::Play(fmt::format("SOUND_GEM_PANEL_TARGET_{}", std::min(index + 1, LANDING_NOTES)));
    VibrateController::Haptic(platform::Haptic::LightImpact);
    PulseRing();
    FlashLights();
    PlayParticle();

    if (_gemAmount <= 0) {
        StampTick();
        return;
    }
    _refs.tickDone->SetActive(false);
    SetGemAmount(_gemAmount);
    FadeInTextAmount();
    _refs.gemAmount->SetScale(0.2f);
    tween::Scale(_refs.gemAmount, 1, 0.2f).Ease(Ease::OutBack);
}

void GemUI::PulseRing() {
    const engine::Ref<ui::Image>& ring = _refs.imgCircle;
    ring->SetActive(true);
    ring->SetAlpha(1);
    ring->SetScale(0.5f);
    // The ring has just been reset to full alpha and half size; an older pulse left running would
    // go on changing both.
    _pulse.Kill();
    // The ring grows for 0.5 s and fades from 0.3 s on, so both end together.
    _pulse = tween::Sequence(this).Append(tween::Scale(ring, 1.2f, 0.5f)).Insert(0.3f, tween::Fade(ring, 0, 0.2f));
}

void GemUI::FlashLights() {
    _flash.Kill();
    _flash = tween::Sequence(this);
    for (const auto& [light, alpha] : {std::pair(_refs.imgLightBlue, 0.5f), std::pair(_refs.imgLightWhite, 0.6f)}) {
        // The third kind's flash opens from a tall streak.
        if (_typeSuffix == 2) light->SetScale({0, 11});
        light->SetActive(true);
        // Both lights swell and brighten within 0.1 s, hold until 0.2 s, and are gone at 0.4 s.
        _flash.Insert(0, tween::Fade(light, alpha, 0.1f))
            .Insert(0, tween::Scale(light, 3, 0.1f))
            .Insert(0.2f, tween::Fade(light, 0, 0.2f));
    }
}

void GemUI::StampTick() {
    _refs.gemAmount->SetActive(false);
    _refs.imgTickHL->SetAlpha(0);

    const tween::Sequence stamp(this);
    stamp.InsertCallback(0.1f, [] { SoundManager::Play(SoundManager::SOUND_GEM_COLLECT_FULL); })
        .Insert(0.2f, tween::Fade(_refs.imgTickHL, 1, 0.3f));
    // The tick and its highlight start five times too large and turned by 40, then shrink and
    // straighten together. The highlight starts transparent and fades in from 0.2 s, while the
    // tick is visible from the start.
    for (const tween::NodeRef& part : {_refs.tickDone, tween::NodeRef(_refs.imgTickHL)}) {
        part->SetActive(true);
        part->SetScale(5);
        part->SetLocalRotation(40);
        stamp.Insert(0, tween::LocalRotate(part, 0, 0.35f)).Insert(0, tween::Scale(part, 1, 0.5f).Ease(Ease::OutBack));
    }
}

void GemUI::ShowGemWin() {
    const engine::Ref<ui::Image>& picture = _refs.gemImage;
    picture->SetScale(0);
    picture->SetEnabled(true);

    const tween::Sequence pop(this);
    // The picture overshoots and settles in steps that end at 0.5 s, with its scale at 0.9. The
    // stars and both lights start at 0.2 s, when it is at its largest.
    pop.Append(tween::Scale(picture, 1.2f, 0.2f))
        .Append(tween::Scale(picture, 0.8f, 0.1f))
        .Append(tween::Scale(picture, 1.1f, 0.1f))
        .Append(tween::Scale(picture, 0.9f, 0.1f))
        .InsertCallback(0.2f, [this] { PlayParticle2(); });
    for (const auto& [light, scale] : {std::pair(_refs.imgLightBlue, 4.0f), std::pair(_refs.imgLightWhite, 2.0f)}) {
        light->SetActive(true);
        pop.Insert(0.2f, tween::Fade(light, 1, 0.07f))
            .Insert(0.2f, tween::Scale(light, scale, 0.07f).Ease(Ease::OutBack))
            .Insert(0.4f, tween::Fade(light, 0, 0.5f));
    }
}

Color GemUI::GetAvgColor(const render::Sprite& sprite) {
    return SpriteRef::GetAvgColor(sprite);
}
