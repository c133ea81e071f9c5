#include "engine/render/damage.h"
#include "app/drive/hands.h"
#include "engine/render/screen.h"
#include "engine/runtime/window.h"
#include "support/fixtures.h"

namespace {

using engine::Box;

void AddBox(render::DrawList& list, render::Texture* texture, const Box& box, uint8_t shade = 255) {
    const render::Rgba color{shade, shade, shade, 255};
    const render::Vertex a{box.min, color}, b{{box.max.x, box.min.y}, color}, c{box.max, color},
        d{{box.min.x, box.max.y}, color};
    const render::Vertex triangles[] = {a, b, c, a, c, d};
    list.Add(texture, render::Blend::Normal, triangles, box);
}

TEST(FindDamage, OnlyWhatCameWentOrChangedAndAllPastAShare) {
    const Box screen{Vec2(0), Vec2(540, 960)};
    render::Texture page(Vec2i(8), {}), other(Vec2i(8), {});
    // Two stars and a sky on one page.
    const auto base = [&](render::DrawList& list, uint8_t starShade) {
        AddBox(list, &page, {{0, 0}, {540, 400}});
        AddBox(list, &page, {{100, 500}, {110, 510}}, starShade);
        AddBox(list, &page, {{300, 700}, {320, 720}});
    };
    const auto none = [](uint64_t) { return false; };

    render::DrawList before, same, twinkle, badge, twoNear, wide;
    AddBox(badge, &other, {{400, 100}, {440, 140}});  // on another texture, under the rest
    for (auto* list : {&before, &same, &badge, &twoNear, &wide}) base(*list, 255);
    base(twinkle, 128);
    AddBox(twoNear, &other, {{200, 800}, {210, 810}});
    AddBox(twoNear, &other, {{214, 800}, {224, 810}});
    AddBox(wide, &other, {{0, 0}, {540, 700}});

    EXPECT_TRUE(render::FindDamage(before, same, screen, none).IsNone());
    const std::pair<const render::DrawList*, Box> cases[] = {
        {&twinkle, {{99, 499}, {111, 511}}},
        {&badge, {{399, 99}, {441, 141}}},
        {&twoNear, {{199, 799}, {225, 811}}},
    };
    for (const auto& [after, area] : cases) {
        const render::Damage damage = render::FindDamage(before, *after, screen, none);
        ASSERT_EQ(damage.areas.size(), 1u);
        EXPECT_EQ(damage.areas[0], area);
        EXPECT_FALSE(damage.whole);
    }
    EXPECT_TRUE(render::FindDamage(before, wide, screen, none).whole);
    // New pixels in the page: all that it is drawn over, which here is most of the screen.
    EXPECT_TRUE(render::FindDamage(before, same, screen, [&](uint64_t id) { return id == page.InstanceId(); }).whole);
}

/// Every frame of a session is drawn twice: only where it changed, onto the last one, and whole. They must agree.
class DamageDrawing : public GameTest {
protected:
    DamageDrawing() { options.size = Vec2i(540, 960); }

    void Watch() {
        IgnoreLeaksFromHere();
        window = std::make_unique<engine::Window>("Lumbo", screen::PixelSize(), engine::Window::Kind::Offscreen);
        Hands().WatchFrames([this] { Compare(); });
    }

    void Compare() {
        render::DrawList picture;
        picture.Record();
        window->Show(picture);
        const render::Bitmap shown = window->ReadShown(), whole = window->Capture(picture);
        ++frames;
        const render::Damage damage =
            render::FindDamage(previous, picture, {Vec2(0), Vec2(screen::PixelSize())}, [](uint64_t) { return false; });
        partialFrames += !damage.whole && !damage.IsNone();
        previous = picture;
        ASSERT_EQ(shown.size, whole.size);
        if (shown.pixels != whole.pixels) {
            size_t differ = 0;
            int most = 0;
            engine::Box where{Vec2(INFINITY), Vec2(-INFINITY)};
            for (size_t i = 0; i < shown.pixels.size(); ++i) {
                const render::Rgba a = shown.pixels[i], b = whole.pixels[i];
                if (a == b) continue;
                ++differ;
                const Vec2 at(i % shown.size.x, i / shown.size.x);
                where = where.Union({at, at + 1.0f});
                most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
            ADD_FAILURE() << differ << " pixels differ in frame " << frames << ", by up to " << most << ", within ("
                          << where.min.x << ", " << where.min.y << ") to (" << where.max.x << ", " << where.max.y
                          << ")";
            ++failedFrames;
        }
    }

    void TearDown() override {
        EXPECT_EQ(failedFrames, 0);
        EXPECT_GT(frames, 100);
        // Enough frames are drawn in part for the comparison to prove something. A block game redraws more often:
        // a shake moves the whole board, and a dragged piece changes how the board's batches join.
        EXPECT_GT(partialFrames, frames / 5);
    }

    std::unique_ptr<engine::Window> window;
    render::DrawList previous;
    int frames = 0, failedFrames = 0, partialFrames = 0;
};

TEST_F(DamageDrawing, TheHomeItsTabsAndADialog) {
    Launch("home");
    Watch();
    Drive(
        "wait 3\ntap Daily Tab\nwait 1.5\ntap Home Tab\nwait 1.5\ntap Settings Button\nwait 1.5\ntap Language\n"
        "wait 2");
}

TEST_F(DamageDrawing, ABlockGameWithClears) {
    options.seed = 3;
    Launch("block");
    Watch();
    Drive("autoplay 14\nwait 1");
}

TEST_F(DamageDrawing, ANumberPairGameThatScrolls) {
    options.seed = 4;
    Launch("number-classic");
    Watch();
    Drive("autoplay 12\ndrag 540 1400 540 700\nwait 1\ndrag 540 700 540 1500\nwait 1");
}

}  // namespace
