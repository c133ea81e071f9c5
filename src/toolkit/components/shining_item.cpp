/*
 * Runs an endless routine that moves the shine across the sprite frame by frame, rests, hides it
 * and pauses.
 */
#include "toolkit/components/shining_item.h"

#include "engine/base/clock.h"
#include "engine/render/renderer.h"

engine::Routine ShiningItem::Shine() {
    constexpr float REST_SECONDS = 1;

    const engine::Ref<render::SpriteView> sprite = RequireComponent<render::SpriteView>();
    while (true) {
        sprite->effects.shineWidth = width;
        for (float elapsed = 0; elapsed <= shiningTime;) {
            elapsed += engine::time::Delta();
            sprite->effects.shine = engine::InverseLerp(0, shiningTime, elapsed);
            co_await engine::NextFrame();
        }
        co_await engine::Seconds(REST_SECONDS);
        // With no width the band stays hidden until the next round sets `width` again.
        sprite->effects.shineWidth = 0;
        co_await engine::Seconds(shiningDelayTime);
    }
}
