/*
 * Puts a frame round a tile and lets it pulse until it is released. The fade loops forever, so
 * setting and releasing both kill the old tweens first. Without that, an earlier pulse would run
 * on against the new one.
 */
#include "numberpair/board/view/zq_choose_frame.h"

#include "events/journey/journey_asset.h"
#include "numberpair/board/view/zq_board_item_object.h"

void ZqChooseFrame::SetFrame(ChooseFrame frameType, engine::Ref<ZqBoardItemObject> item) {
    constexpr int NORMAL_TILE_ORDER = 3, HINT_TILE_ORDER = 2;
    constexpr float SCALE = 1.22f, FAINT_ALPHA = 0.5f, PULSE_SECONDS = 2;
    constexpr Vec2 POSITION{-0.014f, 0.0465f};

    _kind = frameType;
    _tile = item;
    // A gem takes its highlight for any frame type. Other tiles index the frames by the enum's
    // value, so Hint takes entry 1.
    _refs.renderer->SetSprite(item->IsGem() ? render::Sprite::Find(ZqBoardItemObject::GemImages().SpriteHighlight)
                                            : _refs.frames[static_cast<int>(frameType)]);
    if (frameType == ChooseFrame::Normal) item->SetTileOnTop(true, NORMAL_TILE_ORDER);
    if (frameType == ChooseFrame::Hint) item->SetTileOnTop(true, HINT_TILE_ORDER);

    StopTweens();
    SetParent(item, engine::Keep::Local);
    // Scale and position are local, so they count from the tile that has just become the parent.
    SetScale(SCALE);
    SetLocalPosition(POSITION);
    SetActive(true);
    _refs.renderer->SetAlpha(FAINT_ALPHA);
    tween::Fade(_refs.renderer, 1, PULSE_SECONDS).Ease(_refs.easeCurve).Loops(tween::FOREVER, tween::Loop::Yoyo);
}

void ZqChooseFrame::Release() {
    StopTweens();
    SetActive(false);
}

void ZqChooseFrame::StopTweens() {
    tween::KillTarget(GetObject());
    tween::KillTarget(_refs.renderer);
}
