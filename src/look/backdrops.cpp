/*
 * Builds the decorations that screens share: skies with hills, lanterns, glows, particles and the
 * logo. AddScenery layers a sky, stars, hills and lanterns from back to front, and AddBackdrop
 * puts the same scenery on a canvas of its own. AddLantern also serves as the last letter of the
 * logo. Movement comes from Drift and from particle recipes with a fixed duration or a single
 * burst, which start again when their object is enabled.
 */
#include "look/backdrops.h"

#include "engine/engine.h"
#include "look/palette.h"

namespace look {
namespace {

using engine::Ref;

/// The widest that the screen gets. Stars and hills are this wide, so that no screen stretches them.
constexpr float WIDEST = 1440;

/// Floats its object about its place, ever less, until it hangs still.
class Drift : public engine::Component {
public:
    explicit Drift(float reach) : _reach(reach) {}

    // A random pace and side for each run keep several lanterns from swinging in step.
    void OnEnable() override {
        constexpr float SECONDS = 10;
        const float pace = engine::EffectRandom().Range(1.0f, 1.6f);
        const float side = engine::EffectRandom().Value() < 0.5f ? -1 : 1;
        // The phase has to run evenly, hence the linear ease, while `calm` shrinks the swing: 1 at
        // the start, 0.75 after 5 seconds, 0.19 after 9 and 0 at the end. The sines start from 0
        // and `calm` ends at 0, so the object leaves its place and returns to it without a jump.
        _float = tween::Value(this, 0, 1, SECONDS, [this, pace, side](float progress) {
                     const float phase = progress * SECONDS * pace, calm = 1 - progress * progress;
                     // This overwrites the local position, so the object has to rest at its
                     // parent's centre; placed elsewhere, it would jump there.
                     SetLocalPosition(Vec2(std::sin(phase * 0.6f) * 0.5f, std::sin(phase)) * (_reach * side * calm));
                     SetLocalRotation(std::sin(phase * 0.8f) * 4 * side * calm);
                 }).Ease(Ease::Linear);
    }
    // Ends the float, or the next OnEnable would start a second one against it.
    void OnDisable() override { _float.Kill(true); }

private:
    // The furthest swing up or down; sideways it is half as much.
    float _reach;
    tween::Handle _float;
};

struct Hill {
    const char* sprite;
    /// From the bottom of the screen to the foot of the ridge.
    float height;
    // Tints both the ridge and the slope under it, so that they look like one hill.
    Color color;
};

// From the farthest to the nearest, since each hill is drawn over those before it.
constexpr std::array NIGHT_HILLS{
    Hill{"kit/hill_far", 90, Color::Hex(0x2f2266)},
    Hill{"kit/hill_near", 0, Color::Hex(0x1f1a4e)},
};
constexpr std::array DUSK_HILLS{
    Hill{"kit/hill_far", 510, Color::Hex(0x6b3c86)},
    Hill{"kit/hill_middle", 390, Color::Hex(0x43296f)},
    Hill{"kit/hill_near", 240, Color::Hex(0x261d55)},
};

struct Floater {
    /// In fractions of the screen.
    Vec2 spot;
    // Both the width and the height.
    float size;
};

constexpr std::array DUSK_LANTERNS{
    Floater{{0.12f, 0.83f}, 64},  Floater{{0.31f, 0.90f}, 32},  Floater{{0.77f, 0.86f}, 42},
    Floater{{0.90f, 0.645f}, 70}, Floater{{0.09f, 0.635f}, 46},
};

// A ridge sprite stands at its hill's height, and a plain slope fills the screen below it. The far
// hill at dusk has its foot at 510, so its slope is 512 tall.
void AddStarsAndHills(const Ref<ui::Rect>& scenery, std::span<const Hill> hills) {
    ui::AddImage(scenery, "Stars", "kit/stars", ui::At(ui::TOP).Pivot(ui::TOP));
    for (const Hill& hill : hills) {
        ui::AddImage(scenery, "Ridge", hill.sprite, ui::At(ui::BOTTOM, {0, hill.height}).Pivot(ui::BOTTOM), hill.color);
        // It overlaps the ridge, or a seam would show between them at some scales.
        ui::AddImage(scenery, "Slope", "kit/white",
                     ui::At(ui::BOTTOM, {0, 0}, {WIDEST, hill.height + 2}).Pivot(ui::BOTTOM), hill.color);
    }
}

}  // namespace

// The sky goes in first, so that everything else lies over it.
Ref<ui::Rect> AddScenery(const Ref<engine::Node>& parent, Scenery scenery) {
    auto root = ui::AddRect(parent, "Scenery");
    switch (scenery) {
        case Scenery::Night:
            ui::AddImage(root, "Sky", "kit/sky_night", ui::Stretch());
            AddStarsAndHills(root, NIGHT_HILLS);
            break;
        case Scenery::Dusk:
            ui::AddImage(root, "Sky", "kit/sky_dusk", ui::Stretch());
            AddStarsAndHills(root, DUSK_HILLS);
            for (const Floater& lantern : DUSK_LANTERNS)
                AddLantern(root, ui::At(lantern.spot, {0, 0}, Vec2(lantern.size)));
            break;
        case Scenery::Paper: ui::AddImage(root, "Paper", "kit/sky_paper", ui::Stretch()); break;
    }
    return root;
}

Ref<ui::Canvas> AddBackdrop(const Ref<engine::Node>& parent, Scenery scenery, render::Sorting sorting) {
    auto canvas = ui::AddCanvas(parent, "Backdrop", sorting);
    AddScenery(canvas, scenery);
    return canvas;
}

Ref<ui::Rect> AddLantern(const Ref<engine::Node>& parent, ui::Place place) {
    auto lantern = ui::AddRect(parent, "Lantern", place);
    // Read once: the body and the glow keep this size even if the lantern is resized later.
    const Vec2 size = lantern->Size();
    // The outer rectangle holds the place, and only this centred body drifts inside it.
    const auto body = ui::AddRect(lantern, "Body", ui::At(ui::CENTER, {0, 0}, size));
    // Added before the shade, to lie behind it. A lantern of 64 gets a glow about 205 across.
    AddGlow(body, ui::At(ui::CENTER, {0, 0}, size * 3.2f), Color::Hex(0xffb347, 0.8f));
    ui::AddImage(body, "Shade", "kit/lantern", ui::Stretch());
    // A quarter of the height, but at most 10: a lantern of 32 swings by 8, one of 64 by 10.
    body->AddComponent<Drift>(std::min(size.y * 0.25f, 10.0f));
    return lantern;
}

Ref<ui::Image> AddGlow(const Ref<engine::Node>& parent, ui::Place place, Color color) {
    return ui::AddImage(parent, "Glow", "fx/glow", place, color);
}

// About 6 sparks a second for 6 seconds, some 36 in all. Each grows from nothing to its full size
// at 0.4 of its life and shrinks away again. The area is the rectangle's size at this moment, so
// the place has to be final.
Ref<render::Particles> AddSparkles(const Ref<engine::Node>& parent, ui::Place place) {
    const auto area = ui::AddRect(parent, "Sparkles", place);
    return area->AddComponent<render::Particles>(render::ParticleRecipe{
        .sprites = {"fx/spark"},
        .colors = {WHITE, LAMPLIGHT},
        .rate = 6,
        .duration = 6,
        .playOnEnable = true,
        .area = area->Size(),
        .direction = {70, 110},
        .speed = {4, 20},
        .lifetime = {0.8f, 1.3f},
        .size = {28, 64},
        .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}},
    });
}

// One burst of 70 with no steady rate. The directions fan out 70 degrees to either side of
// straight up, and gravity then pulls the pieces down.
Ref<render::Particles> AddConfetti(const Ref<engine::Node>& parent, ui::Place place) {
    return ui::AddRect(parent, "Confetti", place)
        ->AddComponent<render::Particles>(render::ParticleRecipe{
            .sprites = {"fx/confetti", "fx/confetti", "fx/star"},
            .colors = {GOLD, MINT, SKY, CORAL, Color::Hex(0xf392a5)},
            .burst = 70,
            .playOnEnable = true,
            .radius = {0, 80},
            .direction = {20, 160},
            .speed = {500, 1700},
            .gravity = {0, -1100},
            .drag = 2,
            .lifetime = {1.4f, 2.4f},
            .size = {16, 30},
            .rotation = {0, 360},
            .spin = {-420, 420},
        });
}

Logo AddLogo(const Ref<engine::Node>& parent, ui::Place place) {
    constexpr float STEP = 180;
    constexpr std::array<std::pair<const char*, float>, 4> TILTED_TILES{
        {{"kit/logo_l", 6}, {"kit/logo_u", -4}, {"kit/logo_m", 3}, {"kit/logo_b", -5}}};

    Logo logo{.root = ui::AddRect(parent, "Logo", place)};
    // The tiles land at -360, -180, 0 and 180. The loop leaves `x` at 360, which puts the lantern
    // at 364.
    float x = -2 * STEP;
    for (const auto& [sprite, tilt] : TILTED_TILES) {
        logo.letters.push_back(ui::AddImage(logo.root, "Letter", sprite, ui::At(ui::CENTER, {x, 0})));
        logo.letters.back()->SetLocalRotation(tilt);
        x += STEP;
    }
    logo.letters.push_back(AddLantern(logo.root, ui::At(ui::CENTER, {x + 4, 4}, {184, 184})));
    // This changes only the drawing order; in `letters` the lantern stays last, as it stands from
    // the left.
    logo.letters.back()->SetAsFirstSibling();  // its glow belongs behind the tiles
    return logo;
}

}  // namespace look
