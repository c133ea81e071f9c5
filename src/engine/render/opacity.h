#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/texture.h"

namespace render {

/// Which texels of a texture let something through, a bit each, kept as the texture's pixels are written.
class Opacity {
public:
    Opacity() = default;
    explicit Opacity(Vec2i size) : _size(size) {}

    /// Takes new pixels for a part of the texture; what falls outside it is left out.
    void Write(Vec2i at, const Bitmap& bitmap);
    /// Whether every texel that a box of texture coordinates reads, with those that filtering reads beside them, is
    /// opaque. Texels not yet written let everything through.
    bool IsOpaque(const engine::Box& uv) const;

private:
    Vec2i _size{0};
    /// Row by row, 64 texels a word.
    std::vector<uint64_t> _seeThrough;
};

}  // namespace render
