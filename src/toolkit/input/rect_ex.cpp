/*
 * Works out the world box afresh on each call, so hit tests and random points follow the object as
 * it moves.
 */
#include "toolkit/input/rect_ex.h"

#include "engine/base/random.h"
#include "toolkit/log/engine_log.h"

engine::Box RectEx::GetRect() const {
    // With a world scale of 2 and a ScaleTouch of 1.5, both size and offset grow threefold.
    const Vec2 scale = WorldScale() * ScaleTouch;
    return engine::Box::Around(Position() + _offset * scale, _size * scale);
}

Vec2 RectEx::GetRandomPos() const {
    const engine::Box area = GetRect();
    const float x = engine::GameRandom().Range(area.min.x, area.max.x);
    return {x, engine::GameRandom().Range(area.min.y, area.max.y)};
}

float RectEx::GetScaleRatio() const {
    EngineLog::LogC("Local scale:({}, {})", Scale().x, Scale().y);
    EngineLog::LogC("World scale:({}, {})", WorldScale().x, WorldScale().y);
    return Scale().x / Scale().y;
}
