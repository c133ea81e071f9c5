/*
 * Draws one cell and plays its effects by setting sprites, colours, sorting and tweens on the
 * parts held in Refs. Become takes in a record and asks the theme for the look; GetTileData makes
 * a record again. The handles _pop, _turn and _shake each hold one kind of running tween, so that
 * a new one can end the old. A won item ends in DestroyTile: a vase once its shards have had time
 * to fall, a gem or rock after its flight.
 */
#include "blockpuzzle/rules/tile.h"

#include "blockpuzzle/play/effects/bezier_curve.h"
#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/play/hud/top_component.h"
#include "blockpuzzle/play/theme/theme_mode_controller.h"
#include "blockpuzzle/play/utilities.h"
#include "engine/base/log.h"
#include "engine/render/particles.h"
#include "events/journey/play/topbar_gem_mode.h"
#include "toolkit/audio/sound_manager.h"

namespace {

constexpr int SHARDS_OF_A_BREAK = 30, SHARDS_OF_A_CRACK = 10;
/// A broken item's cell stays until its shards have fallen.
constexpr float SHARD_SECONDS = 1;

}  // namespace

TileData TileData::GetTileData(const Tile& tile) {
    TileData data(tile.tileType, tile.shapeIndex);
    data.VaseStatus = tile.BreakStatus;
    return data;
}

void Tile::Become(const TileData& data) {
    tileType = data.tileType;
    shapeIndex = data.shapeColorName;
    BreakStatus = data.VaseStatus;
    // The theme gets the tile itself, so the fields are set before it is asked for the look.
    ThemeModeController::GetTileObject(this, shapeIndex, tileType);
}

void Tile::SetTileBg(bool flag) {
    _refs._spriteTile->SetActive(!flag);
}

void Tile::SetTileHint(const Renderer& source) {
    SetTileBg(false);
    _refs._spriteTile->SetColor(source->GetColor());
    _refs._spriteTile->SetSprite(source->GetSprite());
    // This comes last because it fades the colour and copies the sprite that the face has by now.
    Ghost();
}

void Tile::Ghost() {
    _refs._spriteTile->SetColor(Utilities::GetTransparentColor(_refs._spriteTile->GetColor()));
    _refs.ghostLight->SetSprite(_refs._spriteTile->GetSprite());
    _refs.ghostLight->SetActive(true);
}

void Tile::UpdateSpBlock(const render::Sprite& sprite) {
    _refs._spriteTile->SetSprite(sprite);
}

void Tile::setShadow(bool isShow) {
    _refs._gObjectShadow->SetSortingLayer("Number");
    _refs._gObjectShadow->SetActive(isShow);
}

void Tile::SetHeld(bool isHeld) {
    _refs.contour->SetActive(isHeld);
}

void Tile::UpdateSortingOrder(int order) {
    _refs._spriteTile->SetSortingOrder(order);
    _refs._spriteItem->SetSortingOrder(order + 1);
}

void Tile::UpdateSortingLayerName(std::string_view layer) {
    _refs._spriteTile->SetSortingLayer(layer);
}

void Tile::SetSortingOrderHL(int order) {
    _refs._spriteHighLight->SetSortingOrder(order);
}

void Tile::ShowHighLight(const render::Sprite& sprite, int colorIndex) {
    const bool isJourney = GameController::IsJourneyMode();
    if (isJourney && tileType != TileType::Normal) return;

    FadeInTileHL(sprite);
    if (colorIndex < 0 || isJourney) return;
    // An index past the list falls back to border 0: with seven borders, 6 gets its own and 7 gets
    // the first.
    _refs._spBorder->SetSprite(_refs._arrBorder.at(colorIndex < std::ssize(_refs._arrBorder) ? colorIndex : 0));
    _refs._spBorder->SetActive(true);
}

void Tile::HideHighLight() {
    _refs._spriteHighLight->SetActive(false);
    _refs._spBorder->SetActive(false);
}

void Tile::FadeInTileHL(const render::Sprite& sprite) {
    // A pop still running would go on shrinking the new highlight, and one stopped halfway leaves
    // its scale and alpha behind, hence the resets.
    _pop.Kill();
    const Renderer& highlight = _refs._spriteHighLight;
    highlight->SetSprite(sprite);
    highlight->SetScale(1);
    highlight->SetAlpha(1);
    highlight->SetActive(true);
}

void Tile::FadeOutTileHL(float delay, engine::Action callback) {
    constexpr float SWELL = 0.08f, SWELL_SECONDS = 0.2f, HOLD_SECONDS = 0.1f, SHRINK_SECONDS = 0.5f;

    const Renderer highlight = _refs._spriteHighLight;
    _pop.Kill();
    // From scale 1 and without a delay, the highlight reaches 1.08 at 0.2 s, holds until 0.3 s and
    // is gone at 0.8 s.
    _pop = tween::Sequence(this)
               .AppendInterval(delay)
               .Append(tween::Scale(highlight, highlight->Scale().x + SWELL, SWELL_SECONDS))
               .AppendInterval(HOLD_SECONDS)
               .Append(tween::Scale(highlight, 0, SHRINK_SECONDS))
               .Join(tween::Fade(highlight, 0, SHRINK_SECONDS))
               .OnComplete([highlight, callback] {
                   // It is hidden before it goes back to full size and alpha, so that it does not
                   // flash up again.
                   highlight->SetActive(false);
                   highlight->SetAlpha(1);
                   highlight->SetScale(1);
                   engine::Invoke(callback);
               });
}

void Tile::FadeOut(float delay, engine::Action callback) {
    constexpr float FADE_SECONDS = 0.3f;

    tween::DelayedCall(this, delay, [this, callback] {
        // The renderers are gathered after the delay, so parts added in the meantime fade too. The
        // callback comes at delay + 0.3 s.
        for (const Renderer& renderer : GetComponentsInChildren<render::SpriteRenderer>()) {
            tween::Fade(renderer, 0, FADE_SECONDS);
        }
        tween::DelayedCall(this, FADE_SECONDS, [callback] { engine::Invoke(callback); });
    });
}

void Tile::TurnBody(float rotateDegree, float seconds) {
    _turn.Kill();
    _turn = tween::LocalRotate(_refs.body, rotateDegree, seconds);
}

void Tile::SetItemRotate(float rotateDegree) {
    engine::log::Info("SetItemNotRotate {}", rotateDegree);
    _refs._spriteItem->SetLocalRotation(rotateDegree);
}

void Tile::ResetItemRotate() {
    _turn.Kill();
    _refs.body->SetLocalRotation(0);
    _refs._spriteItem->SetLocalRotation(0);
}

void Tile::UpdatePivotItem(Vec2 newPivot) {
    const Renderer& item = _refs._spriteItem;
    if (!item->GetSprite()) return;
    // The item's picture is always centred on the cell, whatever pivot an earlier one had.
    item->SetSprite(item->GetSprite().WithPivot(newPivot));
    // For an item with sides of 0.56, pivot (0.25, 0.066) gives a shift of (-0.14, -0.243). The
    // shift fits an upright item, so the shake returns to 0 degrees before each change of pivot.
    item->SetLocalPosition((newPivot - 0.5f) * item->Size());
}

void Tile::ShowExplosionVase() {
    struct Tilt {
        Vec2 pivot;
        float degrees, seconds;
    };
    constexpr Vec2 LEFT_FOOT{0.2497304f, 0.06634305f}, RIGHT_FOOT{0.7502696f, 0.06634305f}, MIDDLE{0.5f};
    constexpr Tilt TILTS[] = {
        {LEFT_FOOT, 20, 0.07f}, {RIGHT_FOOT, -20, 0.07f}, {LEFT_FOOT, 5, 0.0175f}, {RIGHT_FOOT, -5, 0.0175f}};
    constexpr float CRACK_AT = 0.03f, SETTLE_AT = 0.5f;

    const Renderer item = _refs._spriteItem;
    item->SetSortingLayer("Win");
    UpdatePivotItem(LEFT_FOOT);

    const tween::Sequence shake(this);
    // Out and back, the two wide tilts take 0.14 s each and the two small ones 0.035 s, 0.35 s in
    // all, so the layer is set back at 0.5 s, after the shaking is over.
    for (const Tilt& tilt : TILTS) {
        shake.AppendCallback([this, tilt] { UpdatePivotItem(tilt.pivot); })
            .Append(tween::LocalRotate(item, tilt.degrees, tilt.seconds))
            .Append(tween::LocalRotate(item, 0, tilt.seconds));
    }
    shake.AppendCallback([this, MIDDLE] { UpdatePivotItem(MIDDLE); });
    shake.InsertCallback(SETTLE_AT, [item] { item->SetSortingLayer("Block"); });
    if (tileType == TileType::Vase) shake.InsertCallback(CRACK_AT, [this] { PlayCrackVase(); });
    if (tileType == TileType::Rock) PlayCrackRock(SHARDS_OF_A_BREAK);

    // A second hit replaces the first shake, whose callbacks would otherwise still move the pivot
    // and change the layer.
    _shake.Kill();
    _shake = shake;
}

void Tile::PlayExplosionVase() {
    _refs._spriteItem->SetActive(false);
    Burst(_vaseShards, _refs._vasePar, SHARDS_OF_A_BREAK);
}

void Tile::PlayCrackVase() {
    Burst(_vaseShards, _refs._vasePar, SHARDS_OF_A_CRACK);
}

void Tile::PlayCrackRock(int numShade) {
    Burst(_rockShards, _refs._rockParticle, numShade);
    SoundManager::Play(SoundManager::BREAK_ROCK);
}

void Tile::Burst(engine::Ref<render::Particles>& particles, const engine::Template& source, int count) {
    // The particles are made once and stored in the caller's field, so later bursts play the same
    // ones with a new count.
    if (!particles) particles = engine::Instantiate<render::Particles>(source, this);
    particles->recipe.burst = count;
    particles->Play();
}

void Tile::SetEffectWinJourney(engine::Action effectDone) {
    if (tileType == TileType::Vase) {
        EffectWinVase(std::move(effectDone));
    } else if (tileType == TileType::Gem || tileType == TileType::Rock) {
        GameController::instance->topComponent->DisableTouchMenu();
        // A rock flies too: PrepareGemFlight swaps in the picture of the gem inside it.
        EffectWinGem(std::move(effectDone));
    }
}

void Tile::EffectWinVase(engine::Action effectDone) {
    PlayExplosionVase();
    tween::DelayedCall(this, SHARD_SECONDS, [this] { DestroyTile(); });
    engine::Invoke(effectDone);
}

void Tile::EffectWinRock(engine::Action effectDone) {
    PlayCrackRock(SHARDS_OF_A_BREAK);
    tween::DelayedCall(this, SHARD_SECONDS, [this] { DestroyTile(); });
    engine::Invoke(effectDone);
}

void Tile::EffectWinGem(engine::Action effectDone) {
    constexpr float SWOLLEN = 2, FLYING = 1.5f, STEP_SECONDS = 0.3f;
    constexpr float GLOW_AT = 0.1f, GLOW_SECONDS = 0.1f, GLOW_ALPHA = 0.3f, GLOW_SCALE = SWOLLEN * 1.2f;
    constexpr float GLOW_SHRINKS_AT = STEP_SECONDS + 0.2f, SPIN_SECONDS = 3;

    PrepareGemFlight();
    const engine::Ref<BezierCurve> flight = GetOrAddComponent<BezierCurve>();
    flight->SetPointEnd(TargetSlotPosition());
    const auto land = [this, effectDone] {
        // The callback comes first, while the cell still exists.
        engine::Invoke(effectDone);
        DestroyTile();
    };

    const Renderer item = _refs._spriteItem, glow = _refs._spriteItemBlur;
    // The item swells to 2 by 0.3 s, shrinks to 1.5 by 0.6 s and then sets off. The glow appears
    // from 0.1 s, is largest, 2.4, at 0.2 s, and shrinks from 0.5 to 0.8 s, when the gem is
    // already on its way.
    tween::Sequence(this)
        .Append(tween::Scale(item, SWOLLEN, STEP_SECONDS))
        .Append(tween::Scale(item, FLYING, STEP_SECONDS))
        .AppendCallback([flight, land] { flight->StartMoving(land); })
        .Insert(GLOW_AT, tween::Fade(glow, GLOW_ALPHA, GLOW_SECONDS))
        .Insert(GLOW_AT, tween::Scale(glow, GLOW_SCALE, GLOW_SECONDS))
        .Insert(STEP_SECONDS, tween::LocalRotate(item, -360, SPIN_SECONDS, tween::Turn::Full))
        .Insert(GLOW_SHRINKS_AT, tween::Scale(glow, FLYING, STEP_SECONDS));
}

void Tile::PrepareGemFlight() {
    constexpr int FLIGHT_ORDER = 100;

    // A rock at the crossing of two lines is collected while it still shakes from the first.
    _shake.Kill();
    const Renderer item = _refs._spriteItem, glow = _refs._spriteItemBlur;
    item->SetRotation(0);  // upright on the screen, also in a cell that kept the turn of its piece
    item->SetLocalPosition({0, 0});

    SetTileBg(true);
    // A rock's blur sprite already holds the gem, so the item takes it; for a gem the copy goes
    // the other way. Afterwards both show the same picture.
    if (tileType == TileType::Rock) {
        item->SetSprite(glow->GetSprite());
    } else {
        glow->SetSprite(item->GetSprite());
    }
    glow->SetAlpha(0);
    glow->SetActive(true);
    item->SetSorting("Gem", FLIGHT_ORDER);
    glow->SetSorting("Gem", FLIGHT_ORDER);

    if (_rockShards) _rockShards->SetParent(Parent());  // they fall where the rock stood
}

Vec2 Tile::TargetSlotPosition() const {
    const engine::Ref<TopbarGemMode> bar = GameController::instance->topComponent->TargetJourney();
    const engine::Ref<GemUI> slot = bar ? bar->GetGemTarGetFromId(tileType, typeSuffix) : nullptr;
    // Without a bar or a slot the gem flies to the origin.
    return slot ? slot->Position() : Vec2(0);
}

void Tile::DestroyTile() {
    // Tweens and delayed calls are stopped before the object goes, because they still work on it
    // and its parts.
    tween::KillOwnedBy(this);
    tween::KillTarget(GetObject());
    DestroyObject();
}

void Tile::OnDestroy() {
    // PrepareGemFlight may have moved the rock's shards to the tile's parent, and then they do not
    // go with the tile.
    if (_rockShards) _rockShards->DestroyObject();
}
