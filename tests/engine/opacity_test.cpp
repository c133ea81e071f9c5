#include "engine/render/opacity.h"

#include <gtest/gtest.h>

namespace {

using engine::Box;

render::Bitmap Filled(Vec2i size, uint8_t alpha) {
    return {size, std::vector<render::Rgba>(static_cast<size_t>(size.x) * size.y, {9, 9, 9, alpha})};
}

// Writes that straddle words, the texture's edges and each other, checked texel by texel against a plain grid of the
// texels' alphas. A texel is asked about alone, by the box of coordinates that reads it and its neighbours.
TEST(Opacity, FollowsEveryWriteTexelByTexel) {
    const Vec2i size(150, 12);
    render::Opacity opacity(size);
    std::vector<uint8_t> alphas(static_cast<size_t>(size.x) * size.y, 0);  // not yet written: see-through
    const auto write = [&](Vec2i at, render::Bitmap bitmap) {
        for (size_t i = 0; i < bitmap.pixels.size(); ++i) {
            const Vec2i texel = at + Vec2i(static_cast<int>(i) % bitmap.size.x, static_cast<int>(i) / bitmap.size.x);
            if (i % 7 == 3) bitmap.pixels[i].a = 254;
            if (texel.x >= 0 && texel.y >= 0 && texel.x < size.x && texel.y < size.y) {
                alphas[static_cast<size_t>(texel.y) * size.x + texel.x] = bitmap.pixels[i].a;
            }
        }
        opacity.Write(at, bitmap);
    };
    const auto check = [&](const char* after) {
        for (int y = 1; y + 1 < size.y; ++y) {
            for (int x = 1; x + 1 < size.x; ++x) {
                bool opaque = true;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) opaque &= alphas[(y + dy) * size.x + x + dx] == 255;
                }
                const Vec2 centre = (Vec2(x, y) + 0.5f) / Vec2(size);
                ASSERT_EQ(opacity.IsOpaque({centre, centre}), opaque) << "texel " << x << ", " << y << " " << after;
            }
        }
    };

    check("before any write");
    write({0, 0}, Filled({150, 12}, 255));
    check("after a whole write");
    write({-5, -3}, Filled({80, 6}, 255));  // past the top left, and over the first word's end
    check("past the top left");
    write({60, 2}, Filled({9, 5}, 0));  // within the first word and into the second
    check("across a word's end");
    write({100, 8}, Filled({70, 10}, 200));  // past the bottom right, into the last word, partly filled
    check("past the bottom right");
    write({64, 4}, Filled({64, 3}, 255));  // exactly the second word
    check("over exactly one word");
    write({10, 0}, {});
    check("after a write of nothing");
}

TEST(Opacity, AWideBoxAndTheTexturesEdges) {
    const Vec2i size(200, 10);
    render::Opacity opacity(size);
    opacity.Write({0, 0}, Filled(size, 255));
    const auto texels = [&](float x0, float y0, float x1, float y1) {
        return Box{Vec2(x0, y0) / Vec2(size), Vec2(x1, y1) / Vec2(size)};
    };
    EXPECT_TRUE(opacity.IsOpaque(texels(1.5f, 1.5f, 198.5f, 8.5f)));
    // Filtering at the edge would read past it.
    EXPECT_FALSE(opacity.IsOpaque(texels(0.5f, 1.5f, 100, 8.5f)));
    EXPECT_FALSE(opacity.IsOpaque(texels(1.5f, 1.5f, 199.5f, 8.5f)));

    opacity.Write({130, 5}, Filled({1, 1}, 254));
    EXPECT_FALSE(opacity.IsOpaque(texels(1.5f, 1.5f, 198.5f, 8.5f)));
    EXPECT_TRUE(opacity.IsOpaque(texels(1.5f, 1.5f, 128.5f, 8.5f)));
    EXPECT_FALSE(opacity.IsOpaque(texels(1.5f, 1.5f, 129.5f, 8.5f)));  // reads the texel beside it
    EXPECT_TRUE(opacity.IsOpaque(texels(132.5f, 1.5f, 198.5f, 8.5f)));
    EXPECT_FALSE(opacity.IsOpaque(texels(131.5f, 1.5f, 198.5f, 8.5f)));
}

}  // namespace
