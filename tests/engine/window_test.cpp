/*
 * Draws one textured quad through an offscreen window with SDL's software renderer and counts the
 * pixels that come out in the expected colour. A texture built in memory goes into a draw list;
 * the fixture saves that list as a PNG, decodes it and hands back the bitmap. The driver has to be
 * chosen before the window is made, and the texture has to outlive the drawing, because the list
 * is given a bare pointer.
 */
#include <cstdlib>

#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/runtime/window.h"
#include "platform/files.h"
#include "support/fixtures.h"

namespace {

namespace fs = std::filesystem;

/// A texture of one colour with a patch of another.
std::shared_ptr<render::Texture> TextureWithPatch(Vec2i size, const engine::Box& patch, render::Rgba outside,
                                                  render::Rgba inside) {
    return std::make_shared<render::Texture>(size, [=](const render::Texture::Receive& receive) {
        render::Texture::Patch whole{{0, 0}, {size, std::vector<render::Rgba>(size.x * size.y, outside)}};
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                // The test is on the texel's centre: for a patch from 1000 to 1012, texel 1000
                // (centre 1000.5) is inside and texel 1012 (centre 1012.5) is not.
                if (patch.Contains(Vec2(x, y) + 0.5f)) whole.bitmap.pixels[y * size.x + x] = inside;
            }
        }
        receive(whole);
    });
}

/// `skew` moves one corner off the rectangle, as the rounding of a placement does.
void AddQuad(render::DrawList& list, render::Texture* texture, const engine::Box& box, const engine::Box& uv,
             float skew = 0) {
    const render::Rgba white{255, 255, 255, 255};
    const render::Vertex a{box.min + Vec2(skew, 0), white, uv.min},
        b{{box.max.x, box.min.y}, white, {uv.max.x, uv.min.y}}, c{box.max, white, uv.max},
        d{{box.min.x, box.max.y}, white, {uv.min.x, uv.max.y}};
    const render::Vertex triangles[] = {a, b, c, a, c, d};
    list.Add(texture, render::Blend::Normal, triangles, box);
}

class WindowTest : public EngineTest {
protected:
    render::Bitmap Shoot(engine::Window& window, const render::DrawList& picture) {
        const fs::path file = fs::temp_directory_path() / fmt::format("lumbo-window-{}.png", getpid());
        window.SaveScreenshot(picture, file);
        render::Bitmap shot = render::Bitmap::Decode(platform::ReadFile(file).value_or(""));
        fs::remove(file);
        return shot;
    }
};

// A large window shows a sliver near the far corner of an atlas page across its whole width, the way the splash does.
TEST_F(WindowTest, TheSoftwareRendererDrawsALargeStretchedSliverOfAPage) {
    setenv("SDL_RENDER_DRIVER", "software", 1);
    IgnoreLeaksFromHere();
    engine::Window window("Lumbo", Vec2i(1440, 2560), engine::Window::Kind::Offscreen);
    screen::SetPixelSize(window.PixelSize());

    const Vec2i pageSize(1024, 1016);
    const engine::Box sliver{{1000, 588}, {1012, 600}};
    const auto page = TextureWithPatch(pageSize, sliver, {0, 0, 255, 255}, {255, 0, 0, 255});
    render::DrawList picture;
    // The inset of 3 leaves 1003 to 1009 across, 6 texels stretched over 1440 pixels, and keeps
    // the blue surround away from the edges sampled. At x = 0 a float still holds a skew of
    // 1.5e-5; near 1440 it would round away.
    AddQuad(picture, page.get(), {{0, 1877}, {1440, 2560}},
            {(sliver.min + 3.0f) / Vec2(pageSize), (sliver.max - 3.0f) / Vec2(pageSize)}, 1.5e-5f);

    const render::Bitmap shot = Shoot(window, picture);
    // Fatal, because the loop below indexes the pixels with a fixed row length of 1440.
    ASSERT_EQ(shot.size, Vec2i(1440, 2560));
    int red = 0;
    for (int y = 1880; y < 2558; y += 7) {
        for (int x = 2; x < 1438; x += 7) red += shot.pixels[y * 1440 + x] == render::Rgba{255, 0, 0, 255};
    }
    // The number of steps in each loop, rounded up: 684 / 7 = 97 rows and 1442 / 7 = 206 columns,
    // so 19982 samples.
    EXPECT_EQ(red, ((2558 - 1880 + 6) / 7) * ((1438 - 2 + 6) / 7));
}

}  // namespace
