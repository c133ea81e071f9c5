/*
 * Assembles the board's particle bursts by hanging emitters on a root object and its children.
 * Each builder passes recipes to `AddEmitter`, which puts them on the "Animation" layer, where the
 * order decides what covers what. `Splinters` and `Sparks` are recipes shared between bursts,
 * varied by colour, count or area.
 */
#include "numberpair/board/templates/board_effects.h"

#include "engine/render/particles.h"
#include "look/palette.h"

namespace numberpair {
namespace {

constexpr Color AMBER = Color::Hex(0xf5a132), MAPLE = Color::Hex(0xf3d49a);

// Masked like the tiles, so a burst at the window's edge is cut off where they are.
void AddEmitter(const engine::Ref<engine::Object>& object, int order, render::ParticleRecipe recipe) {
    const auto emitter = object->AddComponent<render::Particles>(std::move(recipe));
    emitter->SetSorting("Animation", order);
    emitter->SetMasked(true);
}

// Pieces shrink over the second half of their life, the largest from 0.44 to about 0.13.
render::ParticleRecipe Splinters(std::vector<Color> colors, int count) {
    return {.sprites = {"number/splinter"},
            .colors = std::move(colors),
            .burst = count,
            .radius = {0.2f, 0.5f},
            .speed = {3, 7},
            .gravity = {0, -16},
            .drag = 3,
            .lifetime = {0.45f, 0.75f},
            .size = {0.24f, 0.44f},
            .rotation = {0, 360},
            .spin = {-540, 540},
            .sizeOverLife = {{0.5f, 1}, {1, 0.3f}}};
}

// A spark opens from 0.3 of its size to full within the first 30% of its life, then dwindles to
// nothing.
render::ParticleRecipe Sparks(int count) {
    return {.sprites = {"fx/spark"},
            .colors = {look::GOLD, AMBER, look::MINT},
            .burst = count,
            .radius = {0.4f, 0.7f},
            .speed = {2, 5},
            .drag = 5,
            .lifetime = {0.4f, 0.65f},
            .size = {0.4f, 0.7f},
            .spin = {-120, 120},
            .sizeOverLife = {{0, 0.3f}, {0.3f, 1}, {1, 0}}};
}

}  // namespace

void BuildPairBurst(engine::Ref<engine::Object> root) {
    AddEmitter(root, 12, Splinters({look::GOLD, AMBER, MAPLE}, 8));
    // A single copy of the tile, behind the splinters at 12. It peaks at 1.35 * 1.16 = 1.57 units
    // after about 0.07 seconds, then shrinks while it fades.
    AddEmitter(root->AddChild("Tile"), 11,
               {.sprites = {"number/tile_selected_0"},
                .burst = 1,
                .lifetime = 0.22f,
                .size = 1.35f,
                .sizeOverLife = {{0, 1}, {0.3f, 1.16f}, {1, 0.25f}},
                .alphaOverLife = {{0, 0.75f}, {0.4f, 0.75f}, {1, 0}}});
    // Widens from 2.7 * 0.4 = 1.08 units to 2.7, two cells, and outlasts the tile's 0.22 seconds.
    AddEmitter(root->AddChild("Ring"), 13,
               {.sprites = {"fx/ring"},
                .colors = {look::GOLD},
                .burst = 1,
                .lifetime = 0.38f,
                .size = 2.7f,
                .sizeOverLife = {{0, 0.4f}, {0.35f, 0.82f}, {1, 1}},
                .alphaOverLife = {{0.2f, 0.9f}, {1, 0}}});
    AddEmitter(root->AddChild("Sparks"), 13, Sparks(5));
}

void BuildBlockBurst(engine::Ref<engine::Object> root) {
    AddEmitter(root, 12, Splinters({Color::Hex(0xb3763e), Color::Hex(0x8c7f94), Color::Hex(0x645e8c)}, 16));
    AddEmitter(root->AddChild("Dust"), 11,
               {.sprites = {"fx/glow"},
                .colors = {Color::Hex(0xb8a78c, 0.7f)},
                .burst = 5,
                .radius = 0.3f,
                .speed = {1, 2},
                .drag = 3,
                .lifetime = {0.5f, 0.8f},
                .size = {1.2f, 1.8f},
                .sizeOverLife = {{0, 0.5f}, {1, 1}},
                .alphaOverLife = {{0, 1}, {1, 0}}});
}

void BuildLineBurst(engine::Ref<engine::Object> root) {
    render::ParticleRecipe sparks = Sparks(24);
    // Spreads the sparks sideways over 11 units, most of a nine-cell line's 12.15.
    sparks.area = {11, 0.4f};
    AddEmitter(root, 13, sparks);
}

}  // namespace numberpair
