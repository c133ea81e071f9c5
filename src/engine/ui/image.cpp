/*
 * Draws a sprite into its object's rectangle, whole or in part. Painting first settles the box,
 * then picks a sector for the radial fills or a cut rectangle for the straight ones.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"

namespace ui {
namespace {

// Moves the edge opposite the starting side. A box from 0 to 200 at amount 0.25 misses 150: from
// the left it keeps 0..50, from the right 150..200.
engine::Box FilledPart(engine::Box box, FillFrom from, float amount) {
    const Vec2 missing = box.Size() * (1 - amount);
    if (from == FillFrom::Left) box.max.x -= missing.x;
    if (from == FillFrom::Right) box.min.x += missing.x;
    if (from == FillFrom::Bottom) box.max.y -= missing.y;
    if (from == FillFrom::Top) box.min.y += missing.y;
    return box;
}

}  // namespace

Image::Image(render::Sprite sprite, Color color) {
    SetSprite(std::move(sprite));
    SetColor(color);
}

void Image::SetNativeSize() {
    if (GetSprite()) _rect->SetSize(GetSprite().Size());
}

void Image::Paint(render::Painter& painter) {
    if (!GetSprite()) return;
    engine::Box box = _rect->LocalBounds();
    if (_preserveAspect) {
        // The smaller ratio wins so that both sides fit: a 50x50 sprite in 200x100 has room (4, 2)
        // and is drawn at 100x100, centred.
        const Vec2 room = box.Size() / GetSprite().Size();
        box = engine::Box::Around(box.Center(), GetSprite().Size() * std::min(room.x, room.y));
    }

    render::Painter::SpriteOptions options{.sliceScale = _sliceScale, .effects = effects};
    if (_fillAmount < 1) {
        if (_fillFrom == FillFrom::Clockwise) return painter.DrawSector(GetSprite(), box, GetColor(), _fillAmount);
        // The sign of the amount carries the direction.
        if (_fillFrom == FillFrom::CounterClockwise)
            return painter.DrawSector(GetSprite(), box, GetColor(), -_fillAmount);
        options.part = FilledPart(box, _fillFrom, _fillAmount);
    }
    painter.DrawSprite(GetSprite(), box, GetColor(), options);
}

engine::Ref<Image> AddImage(const engine::Ref<engine::Node>& parent, std::string name, render::Sprite sprite,
                            Place place, Color color) {
    // Only a place with coinciding anchors gets the sprite's size. With anchors apart, a zero
    // delta means an exact stretch and is kept.
    if (sprite && place.anchorMin == place.anchorMax && place.sizeDelta == Vec2(0)) place.sizeDelta = sprite.Size();
    return AddRect(parent, std::move(name), place)->AddComponent<Image>(std::move(sprite), color);
}

}  // namespace ui
