#pragma once

#include <functional>
#include <vector>

#include "engine/render/draw_list.h"

namespace render {

/// Decides when the batches at the bottom of the pictures shown have stayed the same long enough to be drawn once into
/// a layer of their own, over the background, and then drawn as that one layer until one of them changes. The home's
/// sky and slopes stay while its lanterns drift above them; a page that changes everywhere never pays for a layer.
class BaseLayer {
public:
    /// Pictures a run of batches must stay the same before it is drawn into a layer: half a second at 60 frames.
    static constexpr int STILL_PICTURES = 30;
    /// A run is worth a layer where its triangles cover the screen this many times over at least, as the one layer
    /// covers it once.
    static constexpr float LEAST_FILL = 1.25f;
    /// A layer is drawn anew with a longer run only when that covers this much more of the screen.
    static constexpr float LEAST_GAIN = 0.25f;

    /// What to do with a picture: draw its first `batches` from the layer, after drawing them into it when `redraw`.
    struct Plan {
        size_t batches = 0;
        bool redraw = false;

        bool operator==(const Plan&) const = default;
    };

    /// Follows the pictures shown, one by one. `changed` tells a batch whose texture took new pixels or went away since
    /// the last picture, and `hidden` a batch that an opaque one above hides.
    Plan Follow(const DrawList& picture, const engine::Box& screen, const std::function<bool(size_t batch)>& changed,
                const std::vector<bool>& hidden);
    /// The layer's pixels were lost, or cannot be trusted.
    void Forget() { _layered = 0; }

private:
    DrawList _previous;
    /// For each batch at the bottom, how many pictures it has stayed the same in, and all those below it too.
    std::vector<int> _still;
    size_t _layered = 0;
};

}  // namespace render
