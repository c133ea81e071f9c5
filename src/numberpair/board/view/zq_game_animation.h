#pragma once

#include <functional>
#include <vector>

#include "engine/tween/tween.h"
#include "numberpair/board/game_mode.h"
#include "numberpair/board/view/zq_board_item_object.h"

namespace ui {
class Label;
}

/// A line that is being removed, or that slides into the gap.
struct LineAnimationData {
    float deltaYPosition = 0;
    numberpair::Tiles itemsOnLine;
};

/// The number board's small animations. Each starts at once and gives its tween, to be chained or waited for.
/// An `onComplete` is dropped when what it animates is destroyed.
namespace ZqGameAnimation {

using Sprite = engine::Ref<render::SpriteRenderer>;
using Node = engine::Ref<engine::Node>;
using PooledSprite = engine::Ref<ItemWrapper<render::SpriteRenderer>>;

/// Gem mode shows no score pop-ups.
inline GameMode CURRENT_GAMEMODE = GameMode::Classic;

constexpr Color NUMBER_COLOR = ZqBoardItemObject::NUMBER_COLOR_NORMAL;
constexpr Color NUMBER_COMBINATED_COLOR = ZqBoardItemObject::NUMBER_COLOR_COMBINED.WithAlpha(0.3f);
constexpr float NUMBER_COMBINATED_ALPHA = 1;

tween::Handle DOFade(Sprite obj, float endValue, float duration, Ease ease, engine::Action onComplete = {});
/// With no sprite it only waits.
tween::Handle DOColor(Sprite obj, Color endValue, float duration, Ease ease, engine::Action onComplete = {});
tween::Handle DoScale(Node obj, float endValue, float duration, Ease ease, engine::Action onComplete = {});

// Numbers

/// Both of these end opaque; they differ in their ease.
tween::Handle ZqFadeOutNumber(Sprite obj, engine::Action onComplete = {});
tween::Handle ZqFadeInNumber(Sprite obj, engine::Action onComplete = {});
/// To the colour of a cleared number.
tween::Handle ZqColorOutNumber(Sprite obj, engine::Action onComplete = {});
tween::Handle ZqInvisibleNumber(Sprite obj, engine::Action onComplete = {});
tween::Handle ZqInvisibleNumbers(const numberpair::Tiles& items);
/// One tile of the Add booster's scan: a shown tile dips, a hidden one fades in.
tween::Handle ZqNumberFadeInBoardAnimation(Sprite numberRender, Sprite blockRender, int col);
tween::Handle ZqNumberSlideOutBoardAnimation(Sprite numberRender, float outY, float duration);
tween::Handle ZqNumberScaleAnimation(Node obj, float endValue, Ease ease);
tween::Handle ZqScaleBounceNumber(numberpair::TileRef it);
/// A number that stands in a pair's way.
tween::Handle DoShakeNumber(Node obj, float duration);
void ZqSwapAnimation(numberpair::TileRef it1, numberpair::TileRef it2, engine::Action onComplete);

// The marker of a pair: an object with the children "mask", "img0" and "img1"

void ZqTildeAnimationType0(Node tidle, bool isVerticalCombine);
void ZqTildeAnimationType1(Node tidle, Vec2 tidlePosition, bool isVerticalCombine);

// The interface

/// "+12" grows at one place in the world and drifts to another. The caller hides the label afterwards.
/// Gives an empty handle, and leaves the label alone, in Gem mode and for no score.
tween::Handle ZqScoreAnimation(engine::Ref<ui::Label> scoreUI, int score, Vec2 startPosition, Vec2 targetPosition);
/// Both are endless.
tween::Handle ZqBoosterBounce(Node trans);
tween::Handle ZqBoosterTutorialBounce(Node trans);
tween::Handle ZqBounce(Node tran);
/// A lower target fills up from nothing.
tween::Handle ZqImageFill(engine::Ref<ui::Image> fillImg, float target);
/// Flies to the target in an arc to either side, goes back to its pool, and makes the target bounce.
tween::Handle ZqCollectBonus(engine::Ref<ItemWrapper<engine::Object>> bonusObj, Node target, tween::Curve xCurve);

// Lines

/// A flash that runs along the line. Gives the delay of its last tile.
float ClearingLines(const LineAnimationData& data);
/// Fades the line out, with bursts in the modes that have them.
tween::Handle ZqRemoveLine(const LineAnimationData& data, engine::Ref<ZqGameBoardUI> boardUI, GameMode mode);
/// Brings the line's numbers back. Those among `reactiveItems` come back into play, and leave that list.
tween::Handle ZqReaddLine(const LineAnimationData& data, numberpair::Cells& reactiveItems);

/// Where a slide borrows the copies that it moves in place of the tiles.
struct SlideCopies {
    std::function<PooledSprite(int number)> numberCreator;
    std::function<PooledSprite(int number, numberpair::TileType type)> woodCreator;
};

/// Slides every line and hands the copies back. Tiles among `reactiveItems` fade in on the way.
tween::Handle ZqNumberSlide(engine::Owner owner, const SlideCopies& copies, const std::vector<LineAnimationData>& data,
                            const numberpair::Cells& reactiveItems, engine::Action onComplete);
/// Slides one line, and adds the copies that it borrowed to the two lists.
tween::Handle ZqNumberSlide(engine::Owner owner, const SlideCopies& copies, const LineAnimationData& data,
                            std::vector<PooledSprite>& usingItems, std::vector<PooledSprite>& usingItemsWood,
                            const numberpair::Cells& reactiveItems);

}  // namespace ZqGameAnimation
