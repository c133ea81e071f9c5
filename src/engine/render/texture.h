#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace render {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Rgba&) const = default;
};

/// Pixels in memory, row by row from the top.
struct Bitmap {
    Vec2i size{0};
    std::vector<Rgba> pixels;

    /// From the bytes of an image file. Of no size when they are not one.
    static Bitmap Decode(std::string_view bytes);
};

/// A picture as the window will need it. It holds no pixels, only the way to get them, so the window loads it when it
/// is first drawn and may drop it when it has not been for a while.
class Texture : public engine::Tracked {
public:
    /// New pixels for a part of a texture that is drawn into.
    struct Patch {
        Vec2i at;
        Bitmap bitmap;
    };

    /// Takes the pixels in whole rows from the top, part by part, and may change them.
    using Receive = std::function<void(Patch&)>;
    using Load = std::function<void(const Receive&)>;

    Texture(Vec2i size, Load load) : size(size), load(std::move(load)) {}

    /// A page of an atlas: a packaged QOI file.
    static std::shared_ptr<Texture> Packaged(const std::string& path);

    Bitmap ReadWhole() const;
    /// The same picture without its colours.
    Texture& Greyscale();

    const Vec2i size;
    /// Empty for a texture that is only ever patched, and so cannot be dropped.
    const Load load;
    std::vector<Patch> patches;

private:
    std::unique_ptr<Texture> _greyscale;
};

}  // namespace render
