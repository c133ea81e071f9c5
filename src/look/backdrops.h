#pragma once

#include <vector>

#include "engine/render/particles.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

/// Skies, lanterns and the logo. Decorations come to rest after a while, so that a still screen can sleep.
namespace look {

enum class Scenery {
    /// Stars, and low hills: behind a board or a list.
    Night,
    /// A warm horizon, tall hills and drifting lanterns: the splash and the home page.
    Dusk,
    Paper,
};

/// Scenery that fills its parent's rectangle.
engine::Ref<ui::Rect> AddScenery(const engine::Ref<engine::Node>& parent, Scenery scenery);

/// Scenery on a canvas of its own behind the whole world. It covers the screen whatever the camera does.
engine::Ref<ui::Canvas> AddBackdrop(const engine::Ref<engine::Node>& parent, Scenery scenery,
                                    render::Sorting sorting = {"Background", 0});

/// A lit lantern of the place's size, which drifts for a while each time it appears.
engine::Ref<ui::Rect> AddLantern(const engine::Ref<engine::Node>& parent, ui::Place place);

/// A soft round light.
engine::Ref<ui::Image> AddGlow(const engine::Ref<engine::Node>& parent, ui::Place place, Color color);

/// Sparks that twinkle over an area for a few seconds each time it appears.
engine::Ref<render::Particles> AddSparkles(const engine::Ref<engine::Node>& parent, ui::Place place);

/// One shower of confetti from a point, each time it appears.
engine::Ref<render::Particles> AddConfetti(const engine::Ref<engine::Node>& parent, ui::Place place);

struct Logo {
    engine::Ref<ui::Rect> root;
    /// Four tiles and a lantern, from the left.
    std::vector<engine::Ref<engine::Node>> letters;
};

/// The game's name, about 900 by 200.
Logo AddLogo(const engine::Ref<engine::Node>& parent, ui::Place place);

}  // namespace look
