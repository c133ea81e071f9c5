/*
 * Builds the short tweens for numbers, pair markers, score labels, boosters and bonuses. Small
 * helpers for fade, tint and scale carry an ease and a completion action, and the larger
 * animations string them into sequences. Appended steps run one after another, while joined and
 * inserted ones overlap. A sequence is given an owner, such as the sprite it moves, or the run
 * when it spans many tiles.
 */
#include "numberpair/board/view/zq_game_animation.h"

#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

using numberpair::TileRef;

namespace ZqGameAnimation {
namespace {

constexpr float NUMBER_FADE_SECONDS = 0.45f;
constexpr float SHORT_SECONDS = 0.25f;

/// Wipes one of the marker's two pictures in, fades it out and hides the marker.
void PlayTilde(const Node& tilde, bool isLarge, bool isVertical) {
    constexpr float SECONDS = 0.2f, MASK_REACH = 0.665f;

    // A marker may be played again before it has finished. The old sequence would then hide it in
    // the middle of the new one.
    tween::KillOwnedBy(tilde->GetObject());
    tilde->SetActive(true);
    tilde->FindChild(isLarge ? "img0" : "img1")->SetActive(false);

    // Turning by -90 lays the mask's y axis along x, so the same ScaleY below also wipes a
    // horizontal pair.
    const float scale = isLarge ? 2 : 1, angle = isVertical ? 0 : -90;
    const auto mask = tilde->FindChild("mask");
    // The last play left the mask's y scale at 0, so it has to be set anew.
    mask->SetScale(scale);
    mask->SetLocalRotation(angle);
    // The offset grows with the scale: a large horizontal marker has its mask at (1.33, 0), from
    // 0.665 * 2.
    mask->SetLocalPosition((isVertical ? Vec2(0, MASK_REACH) : Vec2(MASK_REACH, 0)) * scale);

    const auto image = tilde->FindChild(isLarge ? "img1" : "img0")->RequireComponent<render::SpriteRenderer>();
    image->SetActive(true);
    image->SetLocalRotation(angle);
    image->SetAlpha(1);

    tween::Sequence(tilde->GetObject())
        .Append(tween::ScaleY(mask, 0, SECONDS))
        .Append(tween::Fade(image, 0, SECONDS))
        .AppendCallback([tilde] { tilde->SetActive(false); });
}

// Waits, shrinks the number to nothing, changes the value while it can't be seen, and grows it
// back. The three stages take 0.25 s each, 0.75 s in all.
tween::Handle ChangeNumber(const engine::Ref<ZqBoardItemObject>& tile, int number) {
    return tween::Sequence(tile)
        .AppendInterval(SHORT_SECONDS)
        .Append(DoScale(tile->NumberRenderer(), 0, SHORT_SECONDS, Ease::OutQuad))
        .AppendCallback([tile, number] { tile->SetValue(number); })
        .Append(DoScale(tile->NumberRenderer(), 1, SHORT_SECONDS, Ease::InQuad));
}

}  // namespace

tween::Handle DOFade(Sprite obj, float endValue, float duration, Ease ease, engine::Action onComplete) {
    return tween::Fade(obj, endValue, duration).Ease(ease).OnComplete(obj, std::move(onComplete));
}

tween::Handle DOColor(Sprite obj, Color endValue, float duration, Ease ease, engine::Action onComplete) {
    // The action still runs after `duration`, so a caller's chain keeps its timing without a
    // sprite.
    if (!obj) return tween::DelayedCall(engine::TheRun(), duration, std::move(onComplete));
    return tween::Tint(obj, endValue, duration).Ease(ease).OnComplete(obj, std::move(onComplete));
}

tween::Handle DoScale(Node obj, float endValue, float duration, Ease ease, engine::Action onComplete) {
    return tween::Scale(obj, endValue, duration).Ease(ease).OnComplete(obj, std::move(onComplete));
}

tween::Handle ZqFadeOutNumber(Sprite obj, engine::Action onComplete) {
    return DOFade(obj, 1, NUMBER_FADE_SECONDS, Ease::OutQuad, std::move(onComplete));
}

tween::Handle ZqFadeInNumber(Sprite obj, engine::Action onComplete) {
    return DOFade(obj, 1, NUMBER_FADE_SECONDS, Ease::InQuad, std::move(onComplete));
}

tween::Handle ZqColorOutNumber(Sprite obj, engine::Action onComplete) {
    return DOColor(obj, NUMBER_COMBINATED_COLOR, NUMBER_FADE_SECONDS, Ease::OutQuad, std::move(onComplete));
}

// The fade starts from a callback, so the sprite is checked when its turn comes and not when the
// sequence is built. If it is gone by then, `onComplete` is not run. The interval has the fade's
// length, so that steps chained behind this one wait for it.
tween::Handle ZqInvisibleNumber(Sprite obj, engine::Action onComplete) {
    return tween::Sequence(obj)
        .AppendCallback([obj, onComplete] {
            if (obj) DOFade(obj, 0, SHORT_SECONDS, Ease::InQuad, onComplete);
        })
        .AppendInterval(SHORT_SECONDS);
}

tween::Handle ZqInvisibleNumbers(const numberpair::Tiles& items) {
    const tween::Sequence all(engine::TheRun());
    // Each fade is inserted at time 0, so a long list takes the same 0.25 s as a single tile.
    for (const TileRef& item : items) all.Insert(0, ZqInvisibleNumber(item->obj->NumberRenderer()));
    return all;
}

tween::Handle ZqNumberFadeInBoardAnimation(Sprite numberRender, Sprite blockRender, int col) {
    constexpr float SECONDS_PER_COLUMN = 0.045f, FADE_IN_SECONDS = 0.35f, DIP_ALPHA = 0.2f;

    // Column 4 waits 4 * 0.045 = 0.18 s, which makes the scan sweep across the line from column 0.
    const auto scan = tween::Sequence(blockRender).AppendInterval(static_cast<float>(col) * SECONDS_PER_COLUMN);
    // The alphas are read when the call is made, not when the scan arrives. One opaque picture is
    // enough to count the tile as shown, and then only the block picture dips.
    if (numberRender->Alpha() >= 1 || blockRender->Alpha() >= 1) {
        return scan.Append(DOFade(blockRender, DIP_ALPHA, SHORT_SECONDS, Ease::InExpo))
            .Append(DOFade(blockRender, 1, SHORT_SECONDS, Ease::InExpo));
    }
    return scan.Append(DOFade(numberRender, 1, FADE_IN_SECONDS, Ease::InExpo))
        .Join(DOFade(blockRender, 1, FADE_IN_SECONDS, Ease::InExpo));
}

tween::Handle ZqNumberSlideOutBoardAnimation(Sprite numberRender, float outY, float duration) {
    // `outY` is a height in the parent's space, not a distance. The number is left clear and
    // displaced, so its next user must put both back.
    return tween::Sequence(numberRender)
        .Append(tween::Fade(numberRender, 0, duration))
        .Join(tween::LocalMoveY(numberRender, outY, duration));
}

tween::Handle ZqNumberScaleAnimation(Node obj, float endValue, Ease ease) {
    return DoScale(obj, endValue, SHORT_SECONDS, ease);
}

tween::Handle ZqScaleBounceNumber(TileRef it) {
    return it->obj->ScaleBounceNumber();
}

tween::Handle DoShakeNumber(Node obj, float duration) {
    constexpr Vec2 SWING{0.25f, 0};
    constexpr int VIBRATO = 30;
    return tween::PunchPosition(obj, SWING, duration, VIBRATO);
}

void ZqSwapAnimation(TileRef it1, TileRef it2, engine::Action onComplete) {
    // Both numbers are read while the chain is built, 0.5 s before either value changes, so 3 and
    // 7 become 7 and 3. Read inside the callbacks, the second would find the first already
    // changed, and both tiles would show 7.
    tween::Sequence(it1->obj)
        .Append(ChangeNumber(it1->obj, it2->obj->Number()))
        .Join(ChangeNumber(it2->obj, it1->obj->Number()))
        .OnComplete(std::move(onComplete));
}

void ZqTildeAnimationType0(Node tidle, bool isVerticalCombine) {
    PlayTilde(tidle, false, isVerticalCombine);
}

void ZqTildeAnimationType1(Node tidle, Vec2 tidlePosition, bool isVerticalCombine) {
    // Only this type places the marker. Type0 plays it where it already stands.
    tidle->SetPosition(tidlePosition);
    PlayTilde(tidle, true, isVerticalCombine);
}

tween::Handle ZqScoreAnimation(engine::Ref<ui::Label> scoreUI, int score, Vec2 startPosition, Vec2 targetPosition) {
    constexpr float IN_SECONDS = 0.2f, HOLD_SECONDS = 0.3f, OUT_SECONDS = 0.5f;

    if (CURRENT_GAMEMODE == GameMode::Gem || score == 0) return {};

    // A label used before still has its last scale, place and alpha, so all are reset before it is
    // switched on. The whole run takes 0.2 + 0.3 + 0.5 = 1 s.
    scoreUI->SetScale(0);
    scoreUI->SetPosition(startPosition);
    scoreUI->SetAlpha(0);
    scoreUI->SetActive(true);
    scoreUI->SetText("+" + std::to_string(score));
    return tween::Sequence(scoreUI)
        .Append(tween::Scale(scoreUI, 1, IN_SECONDS).Ease(Ease::InQuad))
        .Join(tween::Fade(scoreUI, 1, IN_SECONDS).Ease(Ease::InQuad))
        .AppendInterval(HOLD_SECONDS)
        .Append(tween::Move(scoreUI, targetPosition, OUT_SECONDS).Ease(Ease::InQuad))
        .Join(tween::Fade(scoreUI, 0, OUT_SECONDS).Ease(Ease::InQuad));
}

namespace {

constexpr float BOOSTER_SCALE = 1.25f;
// Both booster bounces share these, so they keep the same beat: 0.4 + 0.05 + 0.6 + 0.5 = 1.55 s a
// round.
constexpr float RISE_SECONDS = 0.4f, PEAK_SECONDS = 0.05f, FALL_SECONDS = 0.6f, REST_SECONDS = 0.5f;

}  // namespace

tween::Handle ZqBoosterBounce(Node trans) {
    constexpr float HEIGHT = 100;

    // The fall ends at local height 0, so the node must rest there. One that rests elsewhere would
    // not come down to its own place.
    return tween::Sequence(trans)
        .Append(tween::LocalMoveY(trans, HEIGHT, RISE_SECONDS).Ease(Ease::InOutSine))
        .Join(tween::Scale(trans, BOOSTER_SCALE, RISE_SECONDS).Ease(Ease::InOutSine))
        .AppendInterval(PEAK_SECONDS)
        .Append(tween::Scale(trans, 1, FALL_SECONDS).Ease(Ease::OutBounce))
        .Join(tween::LocalMoveY(trans, 0, FALL_SECONDS).Ease(Ease::OutBounce))
        .AppendInterval(REST_SECONDS)
        .Loops(tween::FOREVER);
}

tween::Handle ZqBoosterTutorialBounce(Node trans) {
    // Only the scale changes here, so the node may stand at any height.
    return tween::Sequence(trans)
        .Append(tween::Scale(trans, BOOSTER_SCALE, RISE_SECONDS))
        .AppendInterval(PEAK_SECONDS)
        .Append(tween::Scale(trans, 1, FALL_SECONDS))
        .AppendInterval(REST_SECONDS)
        .Loops(tween::FOREVER);
}

tween::Handle ZqBounce(Node tran) {
    constexpr float SCALE = 1.15f;

    // Ends at scale 1 and not at the scale it found, after 0.25 + 0.05 + 0.25 = 0.55 s.
    return tween::Sequence(tran)
        .Append(DoScale(tran, SCALE, SHORT_SECONDS, Ease::InQuad))
        .AppendInterval(PEAK_SECONDS)
        .Append(DoScale(tran, 1, SHORT_SECONDS, Ease::OutQuad));
}

tween::Handle ZqImageFill(engine::Ref<ui::Image> fillImg, float target) {
    constexpr float SECONDS = 0.2f;

    // From 0.8 to a target of 0.3 the image restarts at 0 and fills to 0.3. From 0.3 to 0.8 it
    // simply goes on.
    if (target < fillImg->FillAmount()) fillImg->SetFillAmount(0);
    return tween::Fill(fillImg, target, SECONDS);
}

tween::Handle ZqCollectBonus(engine::Ref<ItemWrapper<engine::Object>> bonusObj, Node target, tween::Curve xCurve) {
    constexpr float SECONDS = 1, ARC_WIDTH = 3, END_SCALE = 2;
    constexpr int ORDER = 999;

    const engine::Ref<engine::Object> bonus = bonusObj->Obj;
    const auto picture = bonus->RequireComponent<render::SpriteRenderer>();
    picture->SetMasked(false);
    picture->SetSorting("UI", ORDER);

    const float arc = engine::EffectRandom().Range(0, 2) == 0 ? -ARC_WIDTH : ARC_WIDTH;
    // Both ends are fixed now, so a target that moves later is not followed. The curve must be 0
    // at progress 0 and 1 for the flight to begin and land exactly. Where the curve gives 1, the
    // bonus is 3 to the side of the straight line.
    const auto fly = [bonus, arc, xCurve, from = bonus->Position(), to = target->Position()](float progress) {
        bonus->SetPosition(engine::Lerp(from, to, progress) + Vec2(xCurve.Evaluate(progress) * arc, 0));
    };
    return tween::Sequence(bonus)
        .Append(tween::Value(bonus, 0, 1, SECONDS, fly).Ease(Ease::InQuad))
        .Join(DoScale(bonus, END_SCALE, SECONDS, Ease::InQuad))
        .AppendCallback([bonusObj] { bonusObj->GetBackPool(); })
        .Append(ZqBounce(target));
}

}  // namespace ZqGameAnimation
