// The animations of whole lines: their flash, their fade and their slide.

#include "numberpair/board/game_in_play.h"
#include "numberpair/board/view/zq_game_animation.h"
#include "numberpair/board/view/zq_game_board_ui.h"
#include "numberpair/flow/game_manager.h"
#include "toolkit/log/engine_log.h"

using numberpair::TileRef;

namespace ZqGameAnimation {
namespace {

// The flash and the bursts both use this step between one tile and the next.
constexpr float SECONDS_PER_TILE = 0.05f;
constexpr float SLIDE_SECONDS = 0.5f;
constexpr float WOOD_SCALE_IN_SLIDE = 0.95f;

auto IsCellOf(const TileRef& tile) {
    // The place is copied here, so the test compares with the cell the tile held when it was made.
    return [place = Vec2i(tile->x, tile->y)](const ZqBoardItemData& cell) { return cell.Position() == place; };
}

/// Makes `copy` look like `original`, at the same place and size in the world.
void Imitate(const Sprite& copy, const Sprite& original) {
    copy->SetSprite(original->GetSprite());
    copy->SetSize(original->Size());
    copy->SetColor(original->GetColor());
    // A local scale is multiplied by the parent's: to measure 0.9 in the world under a parent of
    // 1.5, the copy gets 0.6. The copy must therefore have its final parent already, and that
    // parent a scale other than 0.
    copy->SetScale(original->WorldScale() / copy->Parent()->WorldScale());
    copy->SetPosition(original->Position());
    copy->SetActive(true);
}

}  // namespace

float ClearingLines(const LineAnimationData& data) {
    constexpr float SECONDS = 0.2f, FLASH_ALPHA = 0.5f;

    // Nothing in this function undoes this, so lifting it is left to whoever runs the flash.
    numberpair::BlockTouches(true);
    // Starting one step below zero lets the first tile flash at 0, and a line of nine ends at 0.4.
    // An empty line would leave -0.05, which the max below turns into 0.
    float delay = -SECONDS_PER_TILE;
    for (const TileRef& tile : data.itemsOnLine) {
        delay += SECONDS_PER_TILE;
        tween::Sequence(tile->obj)
            .AppendInterval(delay)
            .Append(tween::Fade(tile->obj->tileClearHighlight(), FLASH_ALPHA, SECONDS))
            .Append(tween::Fade(tile->obj->tileClearHighlight(), 0, SECONDS))
            .Join(tween::Fade(tile->obj->NumberRenderer(), 0, SECONDS));
    }
    // The last tile still needs 0.2 s to light up and 0.2 s to fade after this delay.
    return std::max(delay, 0.0f);
}

tween::Handle ZqRemoveLine(const LineAnimationData& data, engine::Ref<ZqGameBoardUI> boardUI, GameMode mode) {
    const bool hasBursts = numberpair::HasScoreEffects(mode);
    const tween::Sequence fade(boardUI);
    float delay = 0;
    for (const TileRef& item : data.itemsOnLine) {
        const engine::Ref<ZqBoardItemObject>& tile = item->obj;
        if (hasBursts) {
            const auto burst =
                tile->IsBlock() ? boardUI->CreateBushExplodeParticle() : boardUI->CreateCombinePairParticle();
            // Bursts are spread along the line, the third at 0.1 s, while the fades below all
            // start at 0. The returned tween lasts 0.25 s and does not wait for later bursts.
            boardUI->PlayBurst(burst, tile->Position(), delay);
            delay += SECONDS_PER_TILE;
        }
        fade.Insert(0, ZqInvisibleNumber(tile->NumberRenderer())).Insert(0, ZqInvisibleNumber(tile->WoodBlock()));
    }
    return fade;
}

tween::Handle ZqReaddLine(const LineAnimationData& data, numberpair::Cells& reactiveItems) {
    for (const TileRef& item : data.itemsOnLine) {
        const engine::Ref<ZqBoardItemObject> tile = item->obj;
        // Cleared before it is shown, so the number doesn't flash up at its old alpha.
        tile->SetNumberAlpha(0);
        tile->SetNumberVisible(true);

        const auto cell = std::ranges::find_if(reactiveItems, IsCellOf(item));
        if (cell == reactiveItems.end()) {
            // A place that is not in the list belongs to a number that stays cleared, so it only
            // returns in the faint colour.
            DOColor(tile->NumberRenderer(), NUMBER_COMBINATED_COLOR, SLIDE_SECONDS, Ease::InQuad);
            continue;
        }
        // The log has to come before the erase, which makes `cell` invalid.
        EngineLog::LogI("[Reactive] x {} y {} index {} id {}", item->x, item->y, cell - reactiveItems.begin(),
                        item->GetId());
        reactiveItems.erase(cell);
        // Input comes on when the tint has ended, so that the number isn't picked while half
        // shown.
        DOColor(tile->NumberRenderer(), NUMBER_COLOR, SLIDE_SECONDS, Ease::InQuad, [item, tile] {
            tile->SetEnableInput(true);
            EngineLog::LogI("[Reactive-Done] x {} y {} number {} id {}", item->x, item->y, tile->Number(),
                            item->GetId());
        });
    }
    // The tints run on their own. This wait has their length and stands in for them.
    return tween::Sequence(engine::TheRun()).AppendInterval(SLIDE_SECONDS);
}

tween::Handle ZqNumberSlide(engine::Owner owner, const SlideCopies& copies, const std::vector<LineAnimationData>& data,
                            const numberpair::Cells& reactiveItems, engine::Action onComplete) {
    std::vector<PooledSprite> borrowed;
    // The interval gives the slide its length even without lines, so `onComplete` still has a
    // moment to run.
    const auto slide = tween::Sequence(owner).AppendInterval(SLIDE_SECONDS);
    for (const LineAnimationData& line : data) {
        // One list can serve for both kinds, since the call only appends to it.
        slide.Insert(0, ZqNumberSlide(owner, copies, line, borrowed, borrowed, reactiveItems));
    }
    // The list is captured after the loop, when it is complete. The copies go back first, so
    // `onComplete` finds them free to borrow again.
    return slide.OnComplete([borrowed, onComplete] {
        for (const PooledSprite& copy : borrowed) copy->GetBackPool();
        engine::Invoke(onComplete);
    });
}

tween::Handle ZqNumberSlide(engine::Owner owner, const SlideCopies& copies, const LineAnimationData& data,
                            std::vector<PooledSprite>& usingItems, std::vector<PooledSprite>& usingItemsWood,
                            const numberpair::Cells& reactiveItems) {
    const tween::Sequence slide(owner);
    for (const TileRef& item : data.itemsOnLine) {
        const engine::Ref<ZqBoardItemObject>& tile = item->obj;
        // The sprite is taken out of the list at once, because the next append may move the
        // entries.
        const Sprite number = usingItems.emplace_back(copies.numberCreator(tile->Number()))->Obj;
        const Sprite wood = usingItemsWood.emplace_back(copies.woodCreator(tile->Number(), tile->tileType()))->Obj;

        Imitate(number, tile->NumberRenderer());
        // For a block only the number's own picture is switched off. The wood hangs under it and
        // must still show and move.
        number->SetEnabled(!tile->IsBlock());
        // The wood comes second because its scale is worked out against the number's, which must
        // be final by now.
        wood->SetParent(number);
        Imitate(wood, tile->WoodBlock());
        // Wood slides a little smaller than it stands on the board, a gem at its own size. Both are measured on the
        // screen: the number above them has a scale of its own, which differs between the kinds of tile.
        if (!tile->IsGem()) wood->SetScale(wood->Scale() * WOOD_SCALE_IN_SLIDE);
        wood->SetEnabled(tile->isActive());
        tile->SetNumberVisible(false);

        // Runs from the copied alpha to 1 in 0.45 s, just inside the slide's 0.5 s.
        if (std::ranges::any_of(reactiveItems, IsCellOf(item))) ZqFadeInNumber(number);
        // Read after Imitate has placed the number. At height 1.0 with a delta of 0.8 it slides to
        // 1.8, and the wood goes along as its child.
        const float height = number->LocalPosition().y + data.deltaYPosition;
        slide.Insert(0, tween::LocalMoveY(number, height, SLIDE_SECONDS).Ease(Ease::InQuad));
    }
    return slide;
}

}  // namespace ZqGameAnimation
