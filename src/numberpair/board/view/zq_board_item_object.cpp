/*
 * Dresses one pooled tile and keeps its renderers, collider and tweens in step with its state.
 * Init stores the type, suffix and active flag before it calls the setters, which read them.
 * SetTileType picks one of three looks, and ShowBlock and SetInteractable turn the state into what
 * is drawn and what can be pressed. Selecting, bouncing and popping in share one tween on the
 * holder, and a new one first ends the one before. Release strips handlers, tweens and connector
 * bars, so that the next Init starts from a tile at rest.
 */
#include "numberpair/board/view/zq_board_item_object.h"

#include "data/user_profile_data.h"
#include "engine/base/random.h"
#include "events/journey/journey_controller.h"
#include "numberpair/board/game_in_play.h"
#include "numberpair/board/model/game_defines_data.h"
#include "numberpair/board/view/zq_game_board_ui.h"
#include "numberpair/flow/game_ref.h"
#include "toolkit/input/collider_event_trigger.h"

namespace {

constexpr float NUMBER_SCALE = 0.9f;
constexpr float GEM_NUMBER_SCALE = 0.85f, CLEARED_GEM_NUMBER_SCALE = 0.8460158f;

// An empty name gives the empty sprite without a lookup.
render::Sprite Picture(const std::string& name) {
    return name.empty() ? render::Sprite() : render::Sprite(name);
}

render::Sprite ObstaclePicture() {
    const engine::Ref<JourneyLevelData> journey = JourneyController::CurrentJourney();
    if (!journey || journey->obstacleSet.empty()) return {};
    // A negative index counts as 0 and a large one wraps: in a set of 4, index 6 picks picture 2.
    // The check for an empty set above also keeps the remainder from dividing by zero.
    const int index = std::max(UserProfileData::Ins().currentBlockSpriteIndex, 0);
    return Picture(journey->obstacleSet[index % journey->obstacleSet.size()]);
}

// Callers run StopBouncing first, so the punch starts from a scale of 1 and not from the middle of
// an earlier one.
tween::Handle Punch(const engine::Ref<engine::Node>& node) {
    constexpr float GROWTH = 0.15f, SECONDS = 0.25f;
    constexpr int VIBRATO = 5;
    return tween::PunchScale(node, Vec2(GROWTH), SECONDS, VIBRATO);
}

}  // namespace

// Which block a tile wears decides nothing, so it must not use up a draw of the deal.
ZqBoardItemObject::ZqBoardItemObject(Refs refs)
    : _refs(std::move(refs)), _numTextureRand(engine::EffectRandom().Range(0, GameDefinesData::Ins()->NumBlock())) {}

const GemCollector& ZqBoardItemObject::GemImages() {
    return numberpair::JourneyGemSet();
}

void ZqBoardItemObject::Init(engine::Ref<ZqGameBoardUI> board, int number, bool bVisible, TileType type, float numAlpha,
                             Color numColor, bool isActive, int typeSuffix, Color blockColor) {
    _board = board;
    _isActive = isActive;
    _tileType = type;
    _tileTypeSuffix = typeSuffix;
    // Looks the number up through _board, which therefore has to be set first.
    SetValue(number);
    SetNumberVisible(bVisible);
    SetNumberColor(numColor);
    SetNumberAlpha(numAlpha);
    // Comes after the colour and visibility setters because the look has the last word: a number
    // tile takes its own colour and keeps only the alpha of `numColor`, and an obstacle switches
    // its number off again.
    SetTileType(type);
    // Has to follow SetTileType, which sets the wood's alpha to 1; the colour given here replaces
    // that.
    SetOakPlankShades(blockColor);
}

void ZqBoardItemObject::Release() {
    _refs.pointerEvents->ReleaseEvents();
    StopBouncing();
    // Also cancels the delayed SetSprite of DressAsGem, which could otherwise fire after the tile
    // has been handed out again.
    tween::KillOwnedBy(this);
    for (const Renderer& renderer : {_refs.numberRenderer, _refs.woodBlock, _refs.gemBlock}) {
        tween::KillTarget(renderer);
    }
    _refs.tileClearHighlight->SetAlpha(0);
    _refs.gemSelectBorder->SetActive(false);
    // Must come after StopBouncing, because ending a ScaleBounceNumber tween puts back the order
    // that it had saved.
    SetTileOnTop(false, 0);
    DestroyHintConnector();
}

void ZqBoardItemObject::SetValue(int number) {
    _number = number;
    _refs.numberRenderer->SetSprite(_board->NumberRef()[number]);
}

void ZqBoardItemObject::SetTileType(TileType type) {
    _tileType = type;
    switch (type) {
        case TileType::Gem: DressAsGem(); break;
        case TileType::Block: DressAsBlock(); break;
        case TileType::Undefined: DressAsNumber(); break;
    }
    // The new type decides which of the two blocks is drawn and whether presses are taken, so both
    // are applied again after dressing.
    ShowBlock(_isActive);
    SetInteractable(true);
}

void ZqBoardItemObject::DressAsGem() {
    constexpr float GEM_SCALE = 1.38682f;
    constexpr float LATE_GEM_SET_SECONDS = 0.5f;

    SetSprite();
    // The picture may not be there yet, so it is fetched once more after half a second. The call
    // belongs to this tile, which lets Release cancel it.
    if (!_refs.gemBlock->GetSprite()) tween::DelayedCall(this, LATE_GEM_SET_SECONDS, [this] { SetSprite(); });

    _refs.gemBlock->SetScale(GEM_SCALE);
    _refs.gemBlock->SetAlpha(1);
    _refs.numberRenderer->SetScale(_isActive ? GEM_NUMBER_SCALE : CLEARED_GEM_NUMBER_SCALE);
    if (_isActive) {
        // SetColor replaces the alpha as well, whereas the cleared branch keeps the number's
        // current alpha.
        _refs.numberRenderer->SetColor(GemImages().GetColorForNumber(_tileTypeSuffix));
    } else {
        UpdateColorNumberRender(NUMBER_COLOR_COMBINED);
    }
}

void ZqBoardItemObject::DressAsBlock() {
    constexpr float SCALE = 0.5f;
    // Every journey draws its obstacles at a size of its own.
    constexpr Vec2 SIZE{2.6f, 2.6f};
    constexpr Vec2 POSITION{0, 0.001f};

    // An obstacle counts as on the board whatever Init was given, so that SetTileType shows its
    // block. Its number is 0 and is not drawn.
    _isActive = true;
    _number = 0;
    _refs.numberRenderer->SetEnabled(false);
    _refs.woodBlock->SetSprite(ObstaclePicture());
    // One fixed size for all pictures: 2.6 at a scale of 0.5 comes to 1.3 units a side.
    _refs.woodBlock->SetSize(SIZE);
    _refs.woodBlock->SetScale(SCALE);
    _refs.woodBlock->SetLocalPosition(POSITION);
    _refs.woodBlock->SetAlpha(1);
}

void ZqBoardItemObject::DressAsNumber() {
    constexpr float SCALE = 1.45f;
    constexpr Vec2 POSITION{-0.015f, 0.03f};

    const render::Sprite wood = GameDefinesData::Ins()->GetBlock(_numTextureRand, false);
    _refs.woodBlock->SetSprite(wood);
    // Obstacles use the same renderer with a forced size, so a tile that was one before needs the
    // picture's own size back.
    _refs.woodBlock->SetSize(wood.WorldSize());
    _refs.woodBlock->SetScale(SCALE);
    _refs.woodBlock->SetLocalPosition(POSITION);
    _refs.woodBlock->SetAlpha(1);
    _refs.numberRenderer->SetScale(NUMBER_SCALE);
    UpdateColorNumberRender(_isActive ? NUMBER_COLOR_NORMAL : NUMBER_COLOR_COMBINED);
}

void ZqBoardItemObject::SetSprite() {
    _refs.gemBlock->SetSprite(Picture(GemImages()[_tileTypeSuffix]));
    _refs.gemSelectBorder->SetSprite(Picture(GemImages().SpriteHighlight));
}

void ZqBoardItemObject::ShowBlock(bool shown) {
    // At most one of the two blocks is drawn, and hiding switches both off.
    _refs.woodBlock->SetEnabled(shown && !IsGem());
    _refs.gemBlock->SetEnabled(shown && IsGem());
}

void ZqBoardItemObject::SetNumberVisible(bool visible) {
    _refs.numberRenderer->SetEnabled(visible);
    ShowBlock(visible);
    SetInteractable(visible);
}

void ZqBoardItemObject::SetNumberColor(Color color) {
    // The given colour stays only on an active tile that is not a gem. The others have it replaced
    // below but keep its alpha.
    _refs.numberRenderer->SetColor(color);
    if (!_isActive) {
        UpdateColorNumberRender(NUMBER_COLOR_COMBINED);
    } else if (IsGem()) {
        UpdateColorNumberRender(GemImages().GetColorForNumber(_tileTypeSuffix));
    }
    SetEnableInput(_isActive);
}

void ZqBoardItemObject::UpdateColorNumberRender(Color color) {
    // Constants such as NUMBER_COLOR_NORMAL bring an alpha of their own, which would undo a fade
    // that is under way.
    _refs.numberRenderer->SetColor(color.WithAlpha(_refs.numberRenderer->Alpha()));
}

void ZqBoardItemObject::SetNumberAlpha(float) {
    SetEnableInput(_isActive);
}

void ZqBoardItemObject::SetOakPlankShades(Color color) {
    _refs.woodBlock->SetColor(color);
}

void ZqBoardItemObject::SetOpacity(float alpha) {
    _refs.numberRenderer->SetAlpha(alpha);
    _refs.gemBlock->SetAlpha(alpha);
}

void ZqBoardItemObject::SetSortingOrder(int order) {
    _refs.holder->SetSortingOrder(order);
}

void ZqBoardItemObject::SetSelect(bool selected) {
    if (const engine::Ref<GameRef> page = numberpair::PageInPlay()) {
        auto& highlighted = page->BoardLogic.tilesOnHighlight;
        if (selected) {
            // Nothing checks for a tile that is already listed, so each selection needs one
            // deselection: the erase below removes a single entry.
            highlighted.emplace_back(this);
        } else if (const auto found = std::ranges::find(highlighted, engine::Ref(this)); found != highlighted.end()) {
            highlighted.erase(found);
        }
    }

    if (IsGem()) {
        _refs.gemSelectBorder->SetActive(selected);
    } else if (!IsBlock()) {
        // The same block index is used for both states, so the tile changes to the selected
        // picture of its own block. An obstacle keeps its picture.
        _refs.woodBlock->SetSprite(GameDefinesData::Ins()->GetBlock(_numTextureRand, selected));
    }

    if (selected) {
        StopBouncing();
        _bounceScaleTween = Punch(_refs.holder);
    }
}

tween::Handle ZqBoardItemObject::ScaleBounceNumber() {
    constexpr int BOUNCING_ORDER = 3;

    // Has to come before the order and mask are read. An earlier bounce restores them as it is
    // killed; read too soon, they would be the raised order 3 and the lifted mask, and the tile
    // would stay that way.
    StopBouncing();
    const auto restore = [this, order = _refs.holder->SortingOrder(), masked = _refs.numberRenderer->IsMasked()] {
        SetSortingOrder(order);
        _refs.numberRenderer->SetMasked(masked);
    };
    SetSortingOrder(BOUNCING_ORDER);
    _refs.numberRenderer->SetMasked(false);
    // Restoring is tied to the kill, so a bounce that is cut short also puts the order and the
    // mask back.
    _bounceScaleTween = Punch(_refs.holder).Ease(Ease::InQuad).OnKill(this, restore);
    return _bounceScaleTween;
}

void ZqBoardItemObject::PopIn(float delay) {
    constexpr float SECONDS = 0.28f;

    StopBouncing();
    // Set at once and not by the tween, so the tile stays unseen during the delay. StopBouncing
    // brings it to full size if the growth is interrupted.
    _refs.holder->SetScale(0);
    _bounceScaleTween = tween::Scale(_refs.holder, 1, SECONDS).Ease(Ease::OutBack).Delay(delay);
}

void ZqBoardItemObject::StopBouncing() {
    _bounceScaleTween.Kill();
    // A killed tween leaves the holder at whatever size it had reached.
    _refs.holder->SetScale(1);
}

void ZqBoardItemObject::OnCombined() {
    _refs.pointerEvents->ReleaseEvents();
    // Only the state changes here; the block stays visible until SwitchToCombinedState. From now
    // on SetInputBlock has no effect on the tile.
    _isActive = false;
}

void ZqBoardItemObject::SwitchToCombinedState() {
    // Set again so that this also works for a tile that did not pass through OnCombined.
    _isActive = false;
    ShowBlock(false);
    if (IsGem()) _refs.numberRenderer->SetScale(CLEARED_GEM_NUMBER_SCALE);
    _refs.numberRenderer->SetColor(NUMBER_COLOR_COMBINED);
}

void ZqBoardItemObject::SetInteractable(bool interactable) {
    // The other setters of this class reach the collider through here, so the rule for obstacles
    // is kept in one place.
    _refs.pointerEvents->SetInteractable(interactable && !IsBlock());
}

void ZqBoardItemObject::SetEnableInput(bool enabled) {
    // Visibility follows the state and not `enabled`, so blocking input does not hide the block.
    // Obstacles are named because Init gets here before DressAsBlock has marked them active.
    ShowBlock(_isActive || IsBlock());
    SetInteractable(enabled);
}

void ZqBoardItemObject::SetInputBlock(bool blocked) {
    if (_isActive) SetInteractable(!blocked);
}

void ZqBoardItemObject::HideHintConnector() {
    constexpr float FADE_SECONDS = 0.05f;

    // Both members are emptied before the fade starts, so a second call or a Release finds no bar
    // to handle twice. The callback holds the bar itself and destroys it when the fade ends.
    for (const Renderer& bar : {std::exchange(firstHintConnector, {}), std::exchange(secondHintConnector, {})}) {
        if (bar) tween::Fade(bar, 0, FADE_SECONDS).OnKill(bar, [bar] { bar->DestroyObject(); });
    }
}

// Removes the bars at once, without a fade, as Release needs for a tile that goes back to the
// pool.
void ZqBoardItemObject::DestroyHintConnector() {
    for (const Renderer& bar : {std::exchange(firstHintConnector, {}), std::exchange(secondHintConnector, {})}) {
        if (bar) bar->DestroyObject();
    }
}

void ZqBoardItem::Release() {
    // The override hides the base version, which switches the object off, so it has to be called
    // by name.
    BoardItem::Release();
    if (obj) obj->Release();
}
