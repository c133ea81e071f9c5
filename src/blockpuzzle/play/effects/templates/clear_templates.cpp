// What a clear looks like on the board. Everything here is in world units.

#include "blockpuzzle/play/effects/effect_clear_all.h"
#include "blockpuzzle/play/effects/effect_win_block_component.h"
#include "blockpuzzle/play/effects/templates/effect_templates.h"
#include "blockpuzzle/play/effects/templates/piece_lights.h"
#include "blockpuzzle/play/theme/theme_mode_controller.h"
#include "blockpuzzle/rules/templates/board_templates.h"
#include "engine/engine.h"
#include "look/look.h"

namespace blockpuzzle {
namespace {

using engine::Ref;
using Light = Ref<render::SpriteRenderer>;

// The curves of the beams end here, and the last tile has to be gone sooner: it starts at 0.16,
// swells for 0.1 and shrinks for 0.16, so it is done at 0.42.
constexpr float CLEAR_SECONDS = 0.6f;
/// How long a tile swells before it bursts.
constexpr float SWELL_SECONDS = 0.1f;
/// How long the burst takes to run along a stroke.
constexpr float RUN_SECONDS = 0.16f;

/// From back to front. Like is drawn with like, so any number of clears share their draw calls.
enum Depth { BEAMS, TILES, FLASHES, SHARDS, SPARKS };

/// A straight run of cells that the burst travels along, from `from` to `to`.
struct Stroke {
    Vec2 from, to;

    float Degrees() const { return engine::Degrees(std::atan2(to.y - from.y, to.x - from.x)); }
};

struct Cell {
    Vec2 position;
    // Seconds from the start of the clip until this tile begins to swell; its burst follows
    // SWELL_SECONDS later.
    float delay;
};

/// The shape of a clear, and the names of its animations.
struct Figure {
    // The order of the runs counts: OnShow gives the first six streaks the thin clip and any
    // further ones the bright clip.
    std::vector<Stroke> beams, runs;
    std::vector<Cell> cells;
    // Only a pointer, so it needs a string literal; the particle name is formatted and has to own
    // its text.
    const char* lineClip;
    std::string particleClip;
};

Light AddLight(const Ref<engine::Node>& parent, const char* sprite, Depth depth, Vec2 position) {
    Light light = render::AddSprite(parent, "Light", sprite, {"Animation", depth}, position);
    light->SetBlend(render::Blend::Additive);
    return light;
}

Ref<tween::Animator> AddSkeleton(const Ref<engine::Node>& parent, std::string name,
                                 std::function<void(int colorIndex)> dress) {
    auto skeleton = parent->AddChild(std::move(name))->AddComponent<tween::Animator>();
    const auto shared = std::make_shared<decltype(dress)>(std::move(dress));
    for (int color = 0; color < std::ssize(PIECE_LIGHTS); ++color) {
        // PIECE_LIGHTS and SKINS are read with the same index, so both need the same colour order,
        // and the lights may not outnumber the skins.
        skeleton->AddSkin(EffectWinBlockComponent::SKINS[color], [shared, color] { (*shared)(color); });
    }
    return skeleton;
}

/// A clip that poses its parts for each moment, given in seconds.
void AddPosedClip(const Ref<tween::Animator>& skeleton, std::string name, float seconds,
                  std::function<void(float)> pose) {
    skeleton->AddClip(std::move(name), [skeleton, seconds, pose = std::move(pose)] {
        // The first pose is set at once, so no part shows its built state until the tween's first
        // step. The value then runs linearly from 0 to the length in that many seconds, so the
        // curves can read it as time.
        pose(0);
        return tween::Value(skeleton, 0.0f, seconds, seconds, pose).Ease(Ease::Linear);
    });
}

/// Bands of coloured light that flare and then draw in to a thread.
Ref<tween::Animator> AddBeams(const Ref<engine::Node>& parent, const Figure& figure) {
    static const tween::Curve ALPHA{{0, 0.4f}, {0.12f, 0.9f}, {0.4f, 0.9f}, {CLEAR_SECONDS, 0}};
    static const tween::Curve THICKNESS{{0, 1}, {0.12f, 1.2f}, {0.3f, 0.36f}, {CLEAR_SECONDS, 0.02f}};
    constexpr float HALO = 1.2f;

    std::vector<Light> beams;
    for (const Stroke& stroke : figure.beams) {
        const Light& beam =
            beams.emplace_back(AddLight(parent, "blockfx/beam", BEAMS, (stroke.from + stroke.to) / 2.0f));
        beam->SetBlend(render::Blend::Normal);  // beams side by side keep their colour
        // A stroke joins cell centres, so one cell is added to reach the outer edges, and a fifth
        // for the glow. An edge of the 3 ring is 2 cells long and gets (2 + 1) * 1.2 = 3.6.
        beam->SetSize({(glm::distance(stroke.from, stroke.to) + CELL_SIDE) * HALO, beam->Size().y});
        beam->SetLocalRotation(stroke.Degrees());
    }
    auto skeleton = AddSkeleton(parent, "Beams", [beams](int color) {
        for (const Light& beam : beams) beam->SetColor(PIECE_LIGHTS[color]);
    });
    AddPosedClip(skeleton, figure.lineClip, CLEAR_SECONDS, [beams](float time) {
        for (const Light& beam : beams) {
            beam->SetAlpha(ALPHA.Evaluate(time));
            beam->SetScale({1, THICKNESS.Evaluate(time)});
        }
    });
    return skeleton;
}

/// Stand-ins for the cleared tiles, which glow, swell and burst one after another.
Ref<tween::Animator> AddTiles(const Ref<engine::Node>& parent, const Figure& figure) {
    static const tween::Curve SIZE{{0, 1}, {SWELL_SECONDS, 1.16f}, {SWELL_SECONDS + 0.16f, 0}};
    static const tween::Curve HEAT{{0, 0.04f}, {SWELL_SECONDS, 0.32f}, {SWELL_SECONDS + 0.1f, 0.1f}};

    struct GlowingTile {
        Light face, flash;
        float delay;
    };
    // Shared, because both the skin and the clip below work on the same tiles after this function
    // has returned.
    const auto tiles = std::make_shared<std::vector<GlowingTile>>();
    for (const Cell& cell : figure.cells) {
        const Light face = render::AddSprite(parent, "Tile", {}, {"Animation", TILES}, cell.position);
        face->SetSize(Vec2(CELL_SIDE * 1.05f));
        // The flash is a child of its face, so it swells and vanishes with it.
        tiles->push_back({face, AddLight(face, "blockfx/flash", FLASHES, {0, 0}), cell.delay});
    }
    auto skeleton = AddSkeleton(parent, "Tiles", [tiles](int color) {
        for (const GlowingTile& tile : *tiles) {
            tile.face->SetSprite(ThemeModeController::GetSpriteInPlay(color));
            tile.face->SetRotation(0);  // lit from above, whichever way the line runs
        }
    });
    AddPosedClip(skeleton, figure.lineClip, CLEAR_SECONDS, [tiles](float time) {
        for (const GlowingTile& tile : *tiles) {
            // The time is negative until the tile's turn comes, which counts on the curve holding
            // its first key, full size. A tile with a delay of 0.08 is largest at 0.18 and gone at
            // 0.34.
            const float size = SIZE.Evaluate(time - tile.delay);
            tile.face->SetActive(size > 0);
            tile.face->SetScale(size);
            tile.flash->SetAlpha(HEAT.Evaluate(time - tile.delay));
        }
    });
    return skeleton;
}

Ref<render::Particles> AddEmitter(const Ref<engine::Node>& parent, Depth depth, render::ParticleRecipe recipe) {
    auto emitter = parent->AddChild("Emitter")->AddComponent<render::Particles>(std::move(recipe));
    emitter->SetSorting("Animation", depth);
    return emitter;
}

// Thrown upwards in a fan from 20 to 160 degrees and then pulled down hard. These are the values
// before a combo; GrowWithCombo raises the burst, the top speed and the top size in the emitter's
// own recipe.
render::ParticleRecipe Shards() {
    return {.sprites = {"blockfx/shard_corner", "blockfx/shard_chip"},
            .burst = 3,
            .radius = {0, 0.2f},
            .direction = {20, 160},
            .speed = {1.0f, 3.6f},
            .gravity = {0, -11},
            .drag = 0.6f,
            .lifetime = {0.55f, 0.85f},
            .size = {0.14f, 0.3f},
            .rotation = {0, 360},
            .spin = {-420, 420},
            .sizeOverLife = {{0.5f, 1}, {1, 0.4f}},
            .alphaOverLife = {{0.7f, 1}, {1, 0}}};
}

// The weak upward pull and the strong drag let sparks hang where shards fall. Their size dips to
// 0.55 and rises to 0.8 again, which reads as a twinkle.
render::ParticleRecipe Sparks() {
    return {.sprites = {"blockfx/spark"},
            .blend = render::Blend::Additive,
            .burst = 1,
            .radius = {0, 0.25f},
            .speed = {0.5f, 2.6f},
            .gravity = {0, 0.9f},
            .drag = 3.5f,
            .lifetime = {0.5f, 1.0f},
            .size = {0.18f, 0.46f},
            .spin = {-90, 90},
            .sizeOverLife = {{0, 0.2f}, {0.2f, 1}, {0.5f, 0.55f}, {0.7f, 0.8f}, {1, 0}}};
}

/// What each tile bursts into.
Ref<tween::Animator> AddDebris(const Ref<engine::Node>& parent, const Figure& figure) {
    // One pair of emitters serves all the cells, so a colour or a combo has to change only two
    // recipes.
    const auto shards = AddEmitter(parent, SHARDS, Shards());
    const auto sparks = AddEmitter(parent, SPARKS, Sparks());
    auto skeleton = AddSkeleton(parent, "Debris", [shards, sparks](int color) {
        const Color light = PIECE_LIGHTS[color], pale = engine::Mix(light, look::WHITE, 0.45f);
        shards->recipe.colors = {light, light, pale};
        sparks->recipe.colors = {light, light, pale};
    });
    // The cells are copied, since the figure is gone by the time the clip plays.
    skeleton->AddClip(figure.particleClip, [=, cells = figure.cells] {
        shards->SetRotation(0);  // they fall down the screen, whichever way the line runs
        sparks->SetRotation(0);
        const tween::Sequence bursts(skeleton);
        for (const Cell& cell : cells) {
            // The burst comes as its tile is largest: at 0.1 seconds for the first and 0.26 for
            // the last of a line.
            bursts.InsertCallback(cell.delay + SWELL_SECONDS, [=] {
                for (const auto& emitter : {shards, sparks}) {
                    // The emitters no longer turn with the parent, so the position goes through
                    // world space: on a vertical line, a cell one unit to the right in the parent
                    // lies one unit below the centre on screen. The burst size is read only now,
                    // which is how GrowWithCombo still reaches it.
                    emitter->EmitAt(emitter->ToLocal(parent->ToWorld(cell.position)), emitter->recipe.burst);
                }
            });
        }
        return bursts;
    });
    return skeleton;
}

/// A streak of light that races along a run: a thin one as "Line_1", the bright head of the burst as "Line_2".
Ref<tween::Animator> AddStreak(const Ref<engine::Node>& parent, const Stroke& run) {
    struct Kind {
        const char* clip;
        Vec2 size;
        float strength;  ///< short of full, or lines side by side add up to plain white
    };
    constexpr Kind KINDS[] = {{"Line_1", {0.6f, 0.45f}, 0.5f}, {"Line_2", {0.8f, 1.2f}, 0.7f}};
    constexpr float SECONDS = 0.42f;
    static const tween::Curve ALPHA{{0, 0}, {0.08f, 1}, {0.24f, 0.9f}, {SECONDS, 0}};
    // By 0.26 seconds, when the last tile of a line bursts, the streak has covered nine tenths of
    // its way; the rest is a slow glide while it fades.
    static const tween::Curve WAY{{0.04f, 0}, {SWELL_SECONDS + RUN_SECONDS, 0.9f}, {SECONDS, 1}};

    const Light streak = AddLight(parent, "blockfx/streak", SPARKS, run.from);
    streak->SetLocalRotation(run.Degrees());
    auto skeleton = AddSkeleton(parent, "Streak", [streak](int color) {
        streak->SetColor(engine::Mix(PIECE_LIGHTS[color], look::WHITE, 0.3f));
    });
    // The streak learns both clips; its place in the list of outlines decides which is played.
    for (const Kind& kind : KINDS) {
        AddPosedClip(skeleton, kind.clip, SECONDS, [streak, run, kind](float time) {
            streak->SetLocalPosition(engine::Mix(run.from, run.to, WAY.Evaluate(time)));
            streak->SetScale(kind.size);
            streak->SetAlpha(kind.strength * ALPHA.Evaluate(time));
        });
    }
    return skeleton;
}

void BuildClear(const Ref<engine::Object>& root, const Figure& figure) {
    // The tiles have to stay last, because the end of the last line animator is what reports the
    // clear as done. Beams and tiles both answer to the line clip.
    EffectWinBlockComponent::Refs refs{.skeletonsLine = {AddBeams(root, figure), AddTiles(root, figure)},
                                       .skeletonsParticles = {AddDebris(root, figure)}};
    for (const Stroke& run : figure.runs) refs.skeletonsOutLine.push_back(AddStreak(root, run));
    root->AddComponent<EffectWinBlockComponent>(std::move(refs));
}

}  // namespace

// Built lying flat around its own centre; OnShow moves it to its line and turns it if that is
// vertical.
void BuildLineClear(Ref<engine::Object> root) {
    constexpr int HALF = BOARD_SIZE / 2;
    constexpr float END = HALF * CELL_SIDE;
    // Three thin streaks each way, then the two heads.
    constexpr Vec2 RUN_ENDS[] = {
        {END * 0.85f, CELL_SIDE / 2}, {END * 0.5f, 0}, {END * 0.85f, -CELL_SIDE / 2}, {END, 0}};

    Figure line{.beams = {{{-END, 0}, {END, 0}}}, .lineClip = "MATCH", .particleClip = "7x7"};
    for (int step = -HALF; step <= HALF; ++step) {
        // The burst runs from the middle outwards, with a delay of 0 at the centre and 0.16 at
        // both ends. The product with RUN_SECONDS comes first, so the division is not done in
        // whole numbers.
        line.cells.push_back({{step * CELL_SIDE, 0}, RUN_SECONDS * std::abs(step) / HALF});
    }
    for (const Vec2 end : RUN_ENDS) {
        // Left and right are added in pairs, which makes six thin runs and then two heads, as
        // OnShow counts them.
        for (const float way : {-1.0f, 1.0f}) line.runs.push_back({{0, end.y}, {way * end.x, end.y}});
    }
    BuildClear(root, line);
}

void BuildRingClear(Ref<engine::Object> root, int side) {
    const int steps = side - 1;
    // The centre of the top left cell, seen from the middle of the ring: one cell left and up for
    // side 3, three for side 7.
    const Vec2 corner = Vec2(-1, 1) * (steps * CELL_SIDE / 2);

    Figure ring{.lineClip = side == 3 ? "Line_Square_3x3" : "Line_Square",
                .particleClip = fmt::format("{0}x{0}", side)};
    // Turning the corner by -90 degrees each time goes clockwise. The delays of all four edges
    // start at zero, so the burst leaves the four corners together.
    for (const float turn : {0.0f, -90.0f, -180.0f, -270.0f}) {
        const Stroke edge{GRID_CENTRE + engine::Rotated(corner, turn),
                          GRID_CENTRE + engine::Rotated(corner, turn - 90)};
        ring.beams.push_back(edge);
        ring.runs.push_back(edge);
        // The far corner is left out, because the next edge begins with it: side 3 gets 4 * 2 = 8
        // cells, each once.
        for (int step = 0; step < steps; ++step) {
            const float along = static_cast<float>(step) / steps;
            ring.cells.push_back({engine::Mix(edge.from, edge.to, along), RUN_SECONDS * along});
        }
    }
    BuildClear(root, ring);
}

Ref<EffectClearAll> AddClearBoardEffect(const Ref<engine::Node>& parent, const Ref<engine::Node>& boardPanel) {
    // The praise settles at 0.4 of its size.
    constexpr ui::TextStyle PRAISE{.weight = look::text::BLACK,
                                   .size = 2.1f,
                                   .color = Color::Hex(0xffe08a),
                                   .outline = 0.17f,
                                   .outlineColor = look::text::SHOUT.outlineColor};
    constexpr Vec2 PRAISE_ROOM{12, 3};

    auto root = parent->AddChild("Clear Board");
    root->SetLocalPosition(GRID_CENTRE);
    // Asleep until OnBoardEmptied switches it on.
    root->SetActive(false);

    const Light circle = AddLight(root, "blockfx/shockwave", SPARKS, {0, 0});
    circle->SetSize({14, 14});
    circle->SetColor(look::LAMPLIGHT);

    const auto fireworks = AddEmitter(root, SPARKS, Sparks());
    fireworks->recipe.colors = {look::GOLD, look::LAMPLIGHT};
    fireworks->recipe.burst = 40;
    fireworks->recipe.speed = {2, 11};
    fireworks->recipe.lifetime = {0.9f, 1.6f};
    fireworks->recipe.size = {0.25f, 0.7f};
    // The confetti hangs under the fireworks, because that is the one emitter the component is
    // given.
    const auto confetti = AddEmitter(fireworks, SHARDS, Shards());
    confetti->recipe.colors.assign(PIECE_LIGHTS.begin(), PIECE_LIGHTS.end());
    confetti->recipe.burst = 70;
    confetti->recipe.speed = {3, 10};
    confetti->recipe.drag = 1.4f;
    confetti->recipe.gravity = {0, -7};
    confetti->recipe.lifetime = {1.1f, 1.6f};

    auto praise = root->AddChild("Praise");
    praise->SetLocalPosition({0, 1.55f});
    auto shadow =
        ui::AddLabel(praise, "Shadow", "", PRAISE.Colored(look::SHADOW).Outlined(PRAISE.outline, look::SHADOW),
                     ui::At(ui::CENTER, {0, -0.06f}, PRAISE_ROOM));
    auto text = ui::AddLabel(praise, "Text", "", PRAISE, ui::At(ui::CENTER, {0, 0}, PRAISE_ROOM));
    // Both labels lie in the same layer, so the higher number keeps the text in front of its
    // shadow.
    shadow->SetSorting("Win", 20);
    text->SetSorting("Win", 21);

    return root->AddComponent<EffectClearAll>(
        EffectClearAll::Refs{._circleEffect = circle,
                             ._particleSystem = fireworks,
                             ._boardPanel = boardPanel,
                             ._text = text,
                             ._textShadow = shadow,
                             .praiseTerms = {"TXT_BLOCK_CLEAR_1", "TXT_BLOCK_CLEAR_2", "TXT_BLOCK_CLEAR_3"}},
        EffectClearAll::Settings{._animationDuration = 1.5f});
}

}  // namespace blockpuzzle
