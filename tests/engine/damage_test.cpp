#include "engine/render/damage.h"
#include "app/drive/hands.h"
#include "engine/render/screen.h"
#include "engine/runtime/window.h"
#include "support/fixtures.h"
#include "support/on_screen.h"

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
    const auto see = [](const render::DrawList::Batch&, const Box&) { return false; };

    render::DrawList before, same, twinkle, badge, twoNear, wide;
    AddBox(badge, &other, {{400, 100}, {440, 140}});  // on another texture, under the rest
    for (auto* list : {&before, &same, &badge, &twoNear, &wide}) base(*list, 255);
    base(twinkle, 128);
    AddBox(twoNear, &other, {{200, 800}, {210, 810}});
    AddBox(twoNear, &other, {{214, 800}, {224, 810}});
    AddBox(wide, &other, {{0, 0}, {540, 700}});

    EXPECT_TRUE(render::FindDamage(before, same, screen, none, see).IsNone());
    const std::pair<const render::DrawList*, Box> cases[] = {
        {&twinkle, {{99, 499}, {111, 511}}},
        {&badge, {{399, 99}, {441, 141}}},
        {&twoNear, {{199, 799}, {225, 811}}},
    };
    for (const auto& [after, area] : cases) {
        const render::Damage damage = render::FindDamage(before, *after, screen, none, see);
        ASSERT_EQ(damage.areas.size(), 1u);
        EXPECT_EQ(damage.areas[0], area);
        EXPECT_FALSE(damage.whole);
    }
    EXPECT_TRUE(render::FindDamage(before, wide, screen, none, see).whole);
    // New pixels in the page: all that it is drawn over, which here is most of the screen.
    EXPECT_TRUE(render::FindDamage(
                    before, same, screen, [&](uint64_t id) { return id == page.InstanceId(); }, see)
                    .whole);
}

// A dialog's opaque panel over a home whose lanterns drift: what moves wholly beneath it is no damage.
TEST(FindDamage, LeavesOutWhatAnOpaqueRectangleDrawnLaterHides) {
    const Box screen{Vec2(0), Vec2(540, 960)}, panel{{60, 200}, {480, 730}};
    render::Texture lanterns(Vec2i(8), {});
    const auto none = [](uint64_t) { return false; };
    const auto see = [](const render::DrawList::Batch&, const Box&) { return false; };
    const auto home = [&](Vec2 lantern, Vec2 other, bool withPanel) {
        render::DrawList list;
        AddBox(list, nullptr, screen, 40);
        AddBox(list, &lanterns, {lantern, lantern + 20.0f});
        AddBox(list, &lanterns, {other, other + 20.0f});
        if (withPanel) AddBox(list, nullptr, panel, 250);
        return list;
    };
    struct Case {
        const char* what;
        render::DrawList before, after;
        std::vector<Box> areas;
    };
    const Case cases[] = {
        {"beneath the panel in both", home({100, 300}, {300, 100}, true), home({104, 300}, {300, 100}, true), {}},
        {"out from under it",
         home({100, 300}, {300, 100}, true),
         home({40, 300}, {300, 100}, true),
         {{{39, 299}, {61, 321}}}},
        {"half under it",
         home({100, 300}, {50, 400}, true),
         home({100, 300}, {52, 400}, true),
         {{{49, 399}, {62, 421}}}},
        {"beneath a panel that is gone",
         home({100, 300}, {300, 100}, true),
         home({104, 300}, {300, 100}, false),
         {{{59, 199}, {481, 731}}}},
        {"with no panel",
         home({100, 300}, {300, 100}, false),
         home({104, 300}, {300, 100}, false),
         {{{99, 299}, {125, 321}}}},
    };
    for (const Case& test : cases) {
        const render::Damage damage = render::FindDamage(test.before, test.after, screen, none, see);
        EXPECT_FALSE(damage.whole) << test.what;
        EXPECT_EQ(damage.areas, test.areas) << test.what;
    }

    // A panel drawn in pieces, its corners rounded: what moves under the seams between its pieces is hidden too, but
    // not what moves beside a rounded corner.
    const auto pieces = [&](Vec2 lantern) {
        render::DrawList list;
        AddBox(list, nullptr, screen, 40);
        AddBox(list, &lanterns, {lantern, lantern + 20.0f});
        AddBox(list, nullptr, {{87, 227.5f}, {453, 732.5f}}, 250);
        AddBox(list, nullptr, {{453, 259.5f}, {485, 690.5f}}, 250);
        AddBox(list, nullptr, {{55, 259.5f}, {87, 690.5f}}, 250);
        return list;
    };
    EXPECT_TRUE(render::FindDamage(pieces({440, 400}), pieces({443, 400}), screen, none, see).IsNone());
    EXPECT_TRUE(render::FindDamage(pieces({70, 600}), pieces({75, 600}), screen, none, see).IsNone());
    const render::Damage beside = render::FindDamage(pieces({460, 235}), pieces({462, 235}), screen, none, see);
    ASSERT_EQ(beside.areas.size(), 1u);
    EXPECT_EQ(beside.areas[0], Box({459, 234}, {483, 256}));

    // A bar along the top and one down the side, which meet in a corner: joined they would take in the space between.
    render::DrawList without, with;
    for (auto* list : {&without, &with}) AddBox(*list, nullptr, {{0, 900}, {10, 910}});
    AddBox(with, nullptr, {{100, 100}, {500, 120}});
    AddBox(with, nullptr, {{480, 100}, {500, 500}});
    const render::Damage corner = render::FindDamage(without, with, screen, none, see);
    ASSERT_EQ(corner.areas.size(), 2u);
    EXPECT_FALSE(corner.areas[0].Overlaps(corner.areas[1]));
    EXPECT_EQ(corner.areas[0].Union(corner.areas[1]), Box({99, 99}, {501, 501}));
    const auto area = [](const Box& box) { return box.Width() * box.Height(); };
    // A small change beside a large one stays apart: joined, much would be drawn in vain for it.
    render::DrawList plain, busy;
    for (auto* list : {&plain, &busy}) AddBox(*list, nullptr, {{0, 900}, {10, 910}});
    AddBox(busy, nullptr, {{0, 0}, {200, 200}});
    AddBox(busy, nullptr, {{205, 0}, {245, 40}});
    EXPECT_EQ(render::FindDamage(plain, busy, screen, none, see).areas.size(), 2u);
    EXPECT_EQ(area(corner.areas[0]) + area(corner.areas[1]), 402.0f * 22 + 22.0f * 380);
}

TEST(FindCover, DropsOnlyWhatAnOpaqueRectangleDrawnLaterHidesWholly) {
    render::Texture page(Vec2i(8), {}), glass(Vec2i(8), {}), frosted(Vec2i(8), {});
    const auto see = [&](const render::DrawList::Batch&, const Box&) { return false; };
    struct Case {
        const char* what;
        std::function<void(render::DrawList&)> above;
        bool hidden, opaque;
    };
    const auto add = [&](render::Texture* texture, Box box, uint8_t alpha = 255,
                         render::Blend blend = render::Blend::Normal) {
        return [=](render::DrawList& list) {
            const render::Rgba color{200, 100, 50, alpha};
            const render::Vertex a{box.min, color}, b{{box.max.x, box.min.y}, color}, c{box.max, color},
                d{{box.min.x, box.max.y}, color};
            const render::Vertex triangles[] = {a, b, c, a, c, d};
            list.Add(texture, blend, triangles, box);
        };
    };
    const auto two = [](auto first, auto second) { return [=](render::DrawList& list) { first(list), second(list); }; };
    const Box screen{Vec2(0), Vec2(540, 960)}, sky{{0, 0}, {540, 400}};
    const Case cases[] = {
        {"an untextured sky", add(nullptr, sky), true, true},
        {"a sky from a page whose texels there are opaque", add(&page, sky), true, true},
        {"a sky that lets something through", add(&frosted, sky), false, false},
        {"a sky not wholly opaque", add(nullptr, sky, 254), false, false},
        {"a sky that adds light", add(nullptr, sky, 255, render::Blend::Additive), false, false},
        {"a sky that ends within a pixel of the lantern", add(nullptr, {{0, 0}, {540, 219.5f}}), false, true},
        {"a sky that reaches the screen's edges, as the lantern does", add(nullptr, {{0, 150}, {540, 400}}), true,
         true},
        {"a sky of two halves that meet",
         two(add(nullptr, {{0, 0}, {540, 210.3f}}), add(nullptr, {{0, 210.3f}, {540, 400}})), true, true},
        {"a sky of two halves with a row of pixels between",
         two(add(nullptr, {{0, 0}, {540, 209.9f}}), add(nullptr, {{0, 211.1f}, {540, 400}})), false, true},
        {"a sky too small to be worth it", add(nullptr, {{0, 198}, {142, 221}}), false, true},
    };
    for (const Case& test : cases) {
        render::DrawList list;
        AddBox(list, &glass, {{0, 200}, {140, 219}});  // a lantern at the screen's edge
        test.above(list);
        const render::Cover cover =
            render::FindCover(list, screen, [&](const render::DrawList::Batch& batch, const Box& uv) {
                EXPECT_EQ(uv, Box(Vec2(0), Vec2(0)));
                return batch.texture.Id() == page.InstanceId();
            });
        EXPECT_EQ(cover.hidden, (std::vector<bool>{test.hidden, false})) << test.what;
        EXPECT_EQ(cover.opaque, (std::vector<bool>{false, test.opaque})) << test.what;
    }

    // A cover hides only what is drawn before it, and a sky with a star in its batch is not drawn as opaque.
    render::DrawList list;
    add(nullptr, sky)(list);
    AddBox(list, &glass, {{100, 200}, {140, 220}});
    const render::Vertex star[] = {
        {{10, 10}, {255, 255, 255, 255}}, {{20, 10}, {255, 255, 255, 255}}, {{15, 20}, {255, 255, 255, 255}}};
    list.Add(nullptr, render::Blend::Normal, star, {{10, 10}, {20, 20}});
    const render::Cover cover = render::FindCover(list, screen, see);
    EXPECT_EQ(cover.hidden, (std::vector<bool>{false, false}));
    EXPECT_EQ(cover.opaque, (std::vector<bool>{false, false}));
}

TEST(BaseLayer, TakesTheBottomOnlyOnceItStaysAndIsWorthIt) {
    using Plan = render::BaseLayer::Plan;
    constexpr int STILL = render::BaseLayer::STILL_PICTURES;
    const Box screen{Vec2(0), Vec2(540, 960)};
    render::Texture page(Vec2i(8), {}), other(Vec2i(8), {});
    struct Picture {
        render::DrawList list;
        std::vector<bool> changed, hidden;
    };
    // A sky, two slopes, a cloud and a lantern, which drift until they rest.
    struct Scene {
        int skyRests = 0, cloudRests = 1'000, lanternRests = 1'000, slopeMoves = -1, slopeRepainted = -1;
        float slopeHeight = 400;
        bool hiddenBelow = false;
    };
    const auto draw = [&](const Scene& scene, int at) {
        Picture picture;
        const float drift = static_cast<float>(at);
        AddBox(picture.list, &page, {{0, 0}, {540, 960 + (at < scene.skyRests ? drift : 0)}});
        AddBox(picture.list, &other, {{0, 960 - scene.slopeHeight}, {540, 960 + (at == scene.slopeMoves ? 1 : 0)}});
        AddBox(picture.list, &page, {{0, 960 - scene.slopeHeight}, {540, 960}});
        AddBox(picture.list, &other, {{0, 300 - std::min(drift, float(scene.cloudRests))}, {540, 960}});
        const float lantern = std::min(drift, float(scene.lanternRests));
        AddBox(picture.list, &page, {{lantern, 400}, {lantern + 20, 420}});
        picture.changed = {false, at == scene.slopeRepainted, false, false, false};
        picture.hidden = std::vector<bool>(5, scene.hiddenBelow);
        return picture;
    };
    struct Case {
        const char* what;
        Scene scene;
        /// The frames where the plan becomes another, and what it becomes.
        std::vector<std::pair<int, Plan>> changes;
    };
    const Case cases[] = {
        {"a sky and slopes under a drifting cloud", {}, {{STILL, {3, true}}, {STILL + 1, {3, false}}}},
        {"and then the cloud rests too",
         {.cloudRests = 40},
         {{STILL, {3, true}}, {STILL + 1, {3, false}}, {40 + STILL, {4, true}}, {41 + STILL, {4, false}}}},
        {"and the lantern as well, too small to be worth drawing the layer again",
         {.cloudRests = 40, .lanternRests = 55},
         {{STILL, {3, true}}, {STILL + 1, {3, false}}, {40 + STILL, {4, true}}, {41 + STILL, {4, false}}}},
        {"a sky that never rests", {.skyRests = 1'000}, {}},
        {"too little below what moves", {.slopeHeight = 40}, {}},
        {"all of it hidden by something above", {.hiddenBelow = true}, {}},
        {"a slope that moves once",
         {.slopeMoves = 50},
         {{STILL, {3, true}}, {STILL + 1, {3, false}}, {50, {}}, {51 + STILL, {3, true}}, {52 + STILL, {3, false}}}},
        {"a slope's texture that takes new pixels",
         {.slopeRepainted = 50},
         {{STILL, {3, true}}, {STILL + 1, {3, false}}, {50, {}}, {50 + STILL, {3, true}}, {51 + STILL, {3, false}}}},
    };
    for (const Case& test : cases) {
        render::BaseLayer base;
        std::vector<std::pair<int, Plan>> changes;
        Plan last;
        for (int at = 0; at < 100; ++at) {
            const Picture picture = draw(test.scene, at);
            ASSERT_EQ(picture.list.Batches().size(), 5u) << test.what;
            const Plan plan = base.Follow(
                picture.list, screen, [&](size_t batch) { return picture.changed[batch]; }, picture.hidden);
            if (plan != last) changes.emplace_back(at, plan);
            last = plan;
        }
        ASSERT_EQ(changes.size(), test.changes.size()) << test.what;
        for (size_t i = 0; i < changes.size(); ++i) {
            EXPECT_EQ(changes[i].first, test.changes[i].first) << test.what;
            EXPECT_EQ(changes[i].second.batches, test.changes[i].second.batches) << test.what;
            EXPECT_EQ(changes[i].second.redraw, test.changes[i].second.redraw) << test.what;
        }
    }

    // A layer whose pixels were lost is drawn anew at once, from what has stayed all along.
    render::BaseLayer base;
    for (int at = 0; at <= STILL + 5; ++at) {
        const Picture picture = draw({}, at);
        if (at == STILL + 5) base.Forget();
        const Plan plan = base.Follow(
            picture.list, screen, [](size_t) { return false; }, picture.hidden);
        EXPECT_EQ(plan.redraw, at == STILL || at == STILL + 5);
    }
}

using WindowOnScreen = EngineTest;

// A window uncovered shows all of its picture again, though only a little of it changed.
TEST_F(WindowOnScreen, AnUncoveredWindowShowsAllOfItsPictureAgain) {
    if (!std::getenv("LUMBO_SOFTWARE_DISPLAY")) GTEST_SKIP() << "needs a display rasterised in software";
    IgnoreLeaksFromHere();
    engine::Window window("Lumbo", Vec2i(540, 960), engine::Window::Kind::Desktop);
    screen::SetPixelSize(window.PixelSize());
    ASSERT_TRUE(window.ShowsPatches());
    const auto picture = [](float star) {
        render::DrawList list;
        AddBox(list, nullptr, {{0, 0}, {540, 960}}, 90);
        AddBox(list, nullptr, {{star, 100}, {star + 10, 110}});
        return list;
    };
    window.Show(picture(100));
    ASSERT_TRUE(SpoilWindowOnScreen());
    window.Show(picture(101));
    const render::Bitmap shown = window.ReadShown();
    EXPECT_NE(ReadWindowOnScreen()->pixels, shown.pixels) << "only the star's move is shown";

    window.ShowWholeNext();
    window.Show(picture(102));
    EXPECT_EQ(ReadWindowOnScreen()->pixels, window.ReadShown().pixels);
}

// A window made larger shows all of its picture at its new size, and goes on showing what changes.
TEST_F(WindowOnScreen, AWindowMadeLargerShowsAllOfItsPicture) {
    if (!std::getenv("LUMBO_SOFTWARE_DISPLAY")) GTEST_SKIP() << "needs a display rasterised in software";
    IgnoreLeaksFromHere();
    engine::Window window("Lumbo", Vec2i(540, 960), engine::Window::Kind::Desktop);
    screen::SetPixelSize(window.PixelSize());
    const auto picture = [](float star) {
        render::DrawList list;
        AddBox(list, nullptr, {{0, 0}, {600, 1000}}, 90);
        AddBox(list, nullptr, {{star, 100}, {star + 10, 110}});
        return list;
    };
    window.Show(picture(100));
    ResizeWindowOnScreen({600, 1000});
    ASSERT_EQ(window.PixelSize(), Vec2i(600, 1000));
    screen::SetPixelSize(window.PixelSize());
    // The rasteriser hears of the new size from the first picture's swap, and draws the next ones at that size.
    window.Show(picture(101));
    for (float star : {102, 103, 104}) {
        window.Show(picture(star));
        const render::Bitmap shown = window.ReadShown();
        EXPECT_EQ(shown.size, Vec2i(600, 1000));
        EXPECT_EQ(ReadWindowOnScreen()->pixels, shown.pixels) << "with the star at " << star;
    }
}

/// Every frame of a session is drawn twice: as it is shown, only where it changed, onto the last one, with the bottom
/// of the picture from its layer where that stays; and whole. They must agree. On a display that Mesa rasterises in
/// software (tests/support/on_screen runs these so), the window is a real one, and what the display shows must agree
/// as well.
class DamageDrawing : public GameTest {
protected:
    DamageDrawing() { options.size = Vec2i(540, 960); }

    void Watch() {
        IgnoreLeaksFromHere();
        window = std::make_unique<engine::Window>(
            "Lumbo", screen::PixelSize(), onScreen ? engine::Window::Kind::Desktop : engine::Window::Kind::Offscreen);
        if (onScreen) {
            ASSERT_TRUE(window->ShowsPatches());
        }
        Hands().WatchFrames([this] { Compare(); });
    }

    void Compare() {
        render::DrawList picture;
        picture.Record();
        window->Show(picture);
        const render::Bitmap shown = window->ReadShown();
        if (onScreen) {
            // A window's own pixels may round an edge otherwise than a texture does: the whole picture is drawn there.
            const std::optional<render::Bitmap> seen = ReadWindowOnScreen();
            window->ForgetShown();
            window->SetUseBaseLayer(false);
            window->Show(picture);
            window->SetUseBaseLayer(true);
            const render::Bitmap whole = window->ReadShown();
            ASSERT_TRUE(seen);
            ExpectSame(*seen, whole, "on the screen");
            ExpectSame(shown, whole, "in the picture kept");
        } else {
            ExpectSame(shown, window->Capture(picture), "in the picture kept");
        }
        ++frames;
        const render::Damage damage = render::FindDamage(
            previous, picture, {Vec2(0), Vec2(screen::PixelSize())}, [](uint64_t) { return false; },
            [](const render::DrawList::Batch&, const Box&) { return false; });
        partialFrames += !damage.whole && !damage.IsNone();
        layeredFrames += window->LayeredCount() > 0;
        previous = picture;
    }

    void ExpectSame(const render::Bitmap& shown, const render::Bitmap& whole, std::string_view seen) {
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
            ADD_FAILURE() << differ << " pixels differ " << seen << " in frame " << frames << ", by up to " << most
                          << ", within (" << where.min.x << ", " << where.min.y << ") to (" << where.max.x << ", "
                          << where.max.y << ")";
            ++failedFrames;
        }
    }

    void TearDown() override {
        EXPECT_EQ(failedFrames, 0);
        EXPECT_GT(frames, 100);
        // Enough frames are drawn in part for the comparison to prove something. A block game redraws more often:
        // a shake moves the whole board, and a dragged piece changes how the board's batches join.
        EXPECT_GT(partialFrames, frames / 5);
        // And enough of them take the bottom of the picture from its layer: the home's sky and slopes under its
        // lanterns, a board under its pieces.
        if (shows) {
            EXPECT_GT(layeredFrames, frames / 4);
        }
    }

    const bool onScreen = std::getenv("LUMBO_SOFTWARE_DISPLAY");
    std::unique_ptr<engine::Window> window;
    render::DrawList previous;
    int frames = 0, failedFrames = 0, partialFrames = 0, layeredFrames = 0;
    bool shows = true;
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

/// The journey's sky hides the home beneath it: left out or not, every frame looks the same.
TEST_F(DamageDrawing, WhatTheJourneysSkyHides) {
    Launch("journey");
    IgnoreLeaksFromHere();
    window = std::make_unique<engine::Window>("Lumbo", screen::PixelSize(), engine::Window::Kind::Offscreen);
    size_t hidden = 0;
    shows = false;
    Hands().WatchFrames([&] {
        render::DrawList picture;
        picture.Record();
        const render::Bitmap shown = window->Capture(picture);
        hidden = std::max(hidden, window->CoveredCount());
        window->SetHideCovered(false);
        const render::Bitmap all = window->Capture(picture);
        window->SetHideCovered(true);
        ++frames, ++partialFrames;
        if (shown.pixels != all.pixels) ++failedFrames;
    });
    Drive("wait 3");
    EXPECT_GT(hidden, 10u);
}

}  // namespace
