#pragma once

#include <span>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace render {

/// A corner of a triangle, in window pixels.
struct Vertex {
    Vec2 position;
    Rgba color;
    Vec2 uv;
};

/// One frame's picture as triangles in batches, each batch one draw call. Building it touches no window.
class DrawList {
public:
    struct Batch {
        engine::Ref<Texture> texture;
        Blend blend = Blend::Normal;
        engine::Box bounds;
        std::vector<Vertex> vertices;
    };

    /// Draws all scenes through the main camera.
    void Record();

    /// Joins an earlier batch of the same kind if nothing drawn since lies in the way.
    void Add(Texture* texture, Blend blend, std::span<const Vertex> triangles, const engine::Box& bounds);

    std::span<const Batch> Batches() const { return std::span(_batches).first(_count); }
    Color Background() const { return _background; }
    bool LooksLike(const DrawList& other) const;
    /// Only the first `count` batches, over the same background.
    DrawList Bottom(size_t count) const;

private:
    Batch& BatchFor(Texture* texture, Blend blend, const engine::Box& bounds);

    std::vector<Batch> _batches;  // those past `_count` only keep their memory
    size_t _count = 0;
    Color _background;
};

}  // namespace render
