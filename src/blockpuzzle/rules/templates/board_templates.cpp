/*
 * Builds the scene objects of the board, the tray and their cells, and hands each component its
 * parts in a Refs struct. AddBoard and AddTray build at once, while the builders of cells, pieces,
 * ice and line flags are passed on inside templates. Board and pieces get the same tile builder,
 * so their cells are made alike. Sprites are stacked by layer name and order number, and parts
 * that show only at times start hidden.
 */
#include "blockpuzzle/rules/templates/board_templates.h"

#include "blockpuzzle/rules/block.h"
#include "blockpuzzle/rules/block_list.h"
#include "blockpuzzle/rules/board.h"
#include "blockpuzzle/rules/tile.h"
#include "engine/engine.h"
#include "look/look.h"

namespace blockpuzzle {
namespace {

using engine::Object;
using engine::Ref;
using render::AddSprite;
using render::Blend;
using render::SpriteRenderer;

constexpr float TILE_PICTURE_SIDE = 120 / PIXELS_PER_UNIT;
constexpr int COLOR_COUNT = 7;

// Back to front on the layer "Board", under the cells' faces at 0.
enum BoardOrder { GROUND = -9, FRAME, BANDS, SOCKETS = BANDS + 4, POOL_OF_LIGHT, OVERLAY };

Ref<SpriteRenderer> Hidden(const Ref<SpriteRenderer>& sprite) {
    sprite->SetActive(false);
    return sprite;
}

// The colour is set even when none is given, so a tint that must last is passed in here or set
// afterwards.
Ref<SpriteRenderer> Sized(const Ref<SpriteRenderer>& sprite, float side, Color color = {}) {
    sprite->SetSize(Vec2(side));
    sprite->SetColor(color);
    return sprite;
}

Ref<SpriteRenderer> Additive(const Ref<SpriteRenderer>& sprite) {
    sprite->SetBlend(Blend::Additive);
    return sprite;
}

Ref<render::Particles> AddParticles(const Ref<engine::Node>& object, render::ParticleRecipe recipe,
                                    std::string_view layer) {
    const auto particles = object->AddComponent<render::Particles>(std::move(recipe));
    particles->SetSortingLayer(layer);
    return particles;
}

engine::Template Shards(std::string name, std::vector<Color> colors) {
    // The colours are captured by value because the builder can run after the argument is gone. No
    // burst count is given here: Tile::Burst sets it before each play.
    return {std::move(name), [colors](Ref<Object> root) {
                AddParticles(root,
                             {.sprites = {"fx/shard"},
                              .colors = colors,
                              .area = Vec2(0.3f),
                              .direction = {20, 160},
                              .speed = {0.8f, 3},
                              .gravity = {0, -9},
                              .lifetime = {0.5f, 0.9f},
                              .size = {0.08f, 0.2f},
                              .rotation = {0, 360},
                              .spin = {-400, 400}},
                             "Win");
            }};
}

void BuildTile(Ref<Object> root) {
    constexpr float ITEM_SIDE = 0.56f;

    // Made with the first tile and then copied into each one's Refs. The place in the list is the
    // colour index, 0 to 6.
    static const std::vector<render::Sprite> borders = [] {
        std::vector<render::Sprite> sprites;
        for (int color = 0; color < COLOR_COUNT; ++color) sprites.emplace_back(fmt::format("block/border_{}", color));
        return sprites;
    }();

    // A dragged piece numbers its sprites in this order, so it runs from back to front.
    const Ref<Object> body = root->AddChild("Body");
    // The empty sprites are filled in later: the ghost light copies the face, and highlight and
    // border get theirs when they are shown.
    Tile::Refs refs{.body = body, ._arrBorder = borders};
    refs._gObjectShadow = Hidden(AddSprite(body, "Shadow", "block/shadow", {"Number", 0}, {0, -0.1f}));
    refs.contour = Hidden(AddSprite(body, "Contour", "block/contour", {"Block", 1}));
    refs._spriteTile = AddSprite(body, "Face", "block/seat_gem", {"Block", 2});
    refs.ghostLight = Hidden(Additive(AddSprite(refs._spriteTile, "Ghost Light", {}, {"Block", 3})));
    refs.ghostLight->SetAlpha(0.38f);
    refs._spriteHighLight = Hidden(AddSprite(body, "Highlight", {}, {"Block", 4}));
    refs._spBorder = Hidden(Additive(AddSprite(body, "Border", {}, {"Block", 5})));
    // The item and its glow hang on the root, not on the body, so turning the body leaves them
    // alone; Tile::SetItemRotate turns the item by itself.
    refs._spriteItemBlur = Hidden(Sized(AddSprite(root, "Item Glow", {}, {"Block", 6}), ITEM_SIDE));
    refs._spriteItem = Hidden(Sized(AddSprite(root, "Item", {}, {"Block", 7}), ITEM_SIDE));
    refs._vasePar = Shards("Vase Shards", {Color::Hex(0xf3e6cf), Color::Hex(0xd9a066), Color::Hex(0x6fa8dc)});
    refs._rockParticle = Shards("Rock Shards", {Color::Hex(0xa9a6c4), Color::Hex(0x7c789e), Color::Hex(0x5b577f)});
    root->AddComponent<Tile>(std::move(refs));
}

void BuildBlock(Ref<Object> root) {
    const auto light = Additive(AddSprite(root, "Light", "block/glow", {"Number", -1}));
    Sized(light, 3.6f, look::LAMPLIGHT.WithAlpha(0.4f));

    root->AddComponent<Block>(Block::Refs{
        .tileTemplate = {"Tile", BuildTile},
        .collider = root->AddComponent<input::Collider>(),
        .particleAppear = AddParticles(root->AddChild("Sparkle"),
                                       {.sprites = {"fx/spark"},
                                        .colors = {look::WHITE, look::LAMPLIGHT},
                                        .blend = Blend::Additive,
                                        .burst = 9,
                                        .radius = {0.6f, 1.1f},
                                        .speed = {0.8f, 1.8f},
                                        .drag = 3,
                                        .lifetime = {0.35f, 0.6f},
                                        .size = {0.25f, 0.55f},
                                        .sizeOverLife = {{0, 0.3f}, {0.3f, 1}, {1, 0}}},
                                       "Animation"),
        .objLight = light,
    });
}

engine::Template LineFlag(std::string name, Vec2 size) {
    return {std::move(name), [size](Ref<Object> root) {
                root->AddComponent<SpriteRenderer>("block/plate", render::Sorting("Number", 0))->SetSize(size);
            }};
}

void BuildIce(Ref<Object> root) {
    root->AddComponent<SpriteRenderer>("block/seat_ice", render::Sorting("Board", 0));
}

/// Shades the rings in turn light and dark, brighter towards the lantern, so that a player sees the rule.
void AddRings(const Ref<Object>& grid) {
    struct Shade {
        Color band, socket;
    };
    constexpr std::array<Shade, CENTRE.x + 1> FROM_THE_CENTRE = {{
        {look::BOARD, Color::Hex(0x201c52)},
        {Color::Hex(0x262058), Color::Hex(0x463c8e)},
        {look::BOARD, Color::Hex(0x262360)},
        {Color::Hex(0x1f1b4d), Color::Hex(0x383179)},
        {look::BOARD, Color::Hex(0x222058)},
    }};

    for (int distance = 0; distance <= CENTRE.x; ++distance) {
        const Shade& shade = FROM_THE_CENTRE[distance];
        // The outermost ring gets no band and lies on the frame. At distance 4 a band would get
        // order -8, which is the frame's own.
        if (distance < CENTRE.x) {
            // The bands are full squares laid over each other, not rings: at distances 0, 1 and 2
            // they are 1, 3 and 5 cells wide, with orders -4, -5 and -6. The larger one lies
            // behind, so only its rim shows.
            const auto band = AddSprite(grid, "Band", "block/plate", {"Board", SOCKETS - 1 - distance});
            Sized(band, (2 * distance + 1) * CELL_SIDE, shade.band);
        }
        for (const Vec2i cell : CellsAround(distance).List()) {
            // Rows count downwards and world y upwards, so y is subtracted the other way round:
            // the cell one right of and one below the centre lands at (CELL_SIDE, -CELL_SIDE).
            const Vec2 position = Vec2(cell.x - CENTRE.x, CENTRE.y - cell.y) * CELL_SIDE;
            AddSprite(grid, "Socket", "block/socket", {"Board", SOCKETS}, position)->SetColor(shade.socket);
        }
    }
}

Ref<Object> AddCentreLantern(const Ref<Object>& grid) {
    constexpr Color FLAME = Color::Hex(0xffa640);

    const Ref<Object> lantern = grid->AddChild("Lantern");
    // The pool stays on the board's layer, over the sockets and under the overlay. Halo and lamp
    // go to "Number", below the pieces' light at -1 and the tiles' shadows at 0 there.
    Sized(Additive(AddSprite(lantern, "Pool", "block/glow", {"Board", POOL_OF_LIGHT})), 3.4f, FLAME.WithAlpha(0.3f));
    Sized(Additive(AddSprite(lantern, "Halo", "block/glow", {"Number", -3})), 1.15f, FLAME.WithAlpha(0.7f));
    AddSprite(lantern, "Lamp", "block/lantern", {"Number", -2});
    return lantern;
}

Ref<render::Particles> AddIntroSparks(const Ref<Object>& grid) {
    return AddParticles(grid->AddChild("Intro Sparks"),
                        {.sprites = {"fx/spark", "fx/dot"},
                         .colors = {look::WHITE, look::LAMPLIGHT},
                         .blend = Blend::Additive,
                         .rate = 70,
                         .duration = 0.9f,
                         .radius = {0.2f, 1},
                         .speed = {1.6f, 3.2f},
                         .drag = 1.2f,
                         .lifetime = {0.6f, 1},
                         .size = {0.08f, 0.26f},
                         .sizeOverLife = {{0, 0}, {0.25f, 1}, {1, 0.2f}}},
                        "Animation");
}

Ref<ui::Button> AddRotateButton(const Ref<engine::Node>& canvas, int slot) {
    // The target reaches from the piece's own down to the foot of a 9:16 screen, and a little past it, so that all
    // of a finger's height lies on the screen.
    constexpr Vec2 TARGET{240, look::MIN_TOUCH + 2}, FACE{148, 92};
    constexpr float REACH_ABOVE = 75, FACE_INSET = 16;

    // The pivot lies 75 below the target's top edge, so wherever the button is put, 75 of its
    // height reach above that point and the rest below.
    const ui::Place place = ui::At(ui::CENTER, {0, 0}, TARGET).Pivot({0.5f, 1 - REACH_ABOVE / TARGET.y});
    const auto button = ui::AddRect(canvas, fmt::format("Rotate {}", slot), place)->AddComponent<ui::Button>();
    // The centre of the face is 16 + 46 = 62 below the top, so the face covers 16 to 108 and the
    // pivot at 75 falls inside it.
    const ui::Place face = ui::At(ui::TOP, {0, -FACE_INSET - FACE.y / 2}, FACE);
    const auto pill = ui::AddImage(look::AddPressedFace(button), "Pill", "kit/button_night", face);
    pill->SetSliceScale(0.5f);
    ui::AddImage(pill, "Icon", "icons/rotate", ui::At(ui::CENTER, {0, 6}, {58, 58}));
    return button;
}

}  // namespace

BoardParts AddBoard(const Ref<engine::Node>& parent) {
    constexpr float FRAME_SIDE = GRID_SIDE + 0.18f, FRAME_SHADOW = 40 / PIXELS_PER_UNIT;

    const Ref<Object> root = parent->AddChild("Board");
    // Only its measure counts: the grid is square, so the frame that is seen stands around the grid's own centre.
    const auto picture = Sized(AddSprite(root, "Ground", {}, {"Board", GROUND}), BOARD_SIDE);

    const Ref<Object> grid = root->AddChild("Grid");
    // What hangs under the grid is measured from here, and so from the lantern; the ground keeps
    // the board's origin.
    grid->SetLocalPosition(GRID_CENTRE);
    // The picture carries a shadow of 40 / 192 = 0.208 units on each side, so a frame of 5.28 +
    // 0.18 = 5.46 needs a sprite of about 5.88.
    Sized(AddSprite(grid, "Frame", "block/frame", {"Board", FRAME}), FRAME_SIDE + 2 * FRAME_SHADOW);
    AddRings(grid);
    const auto overlay = AddSprite(grid, "Overlay", "block/plate", {"Board", OVERLAY});

    const auto board = root->AddComponent<Board>(Board::Refs{
        .rectBoardBgr = picture,
        .tileTemplate = {"Tile", BuildTile},
        .tileIceTemplate = {"Tile Ice", BuildIce},
        .lineHozTemplate = LineFlag("Horizontal Line", {GRID_SIDE, CELL_SIDE}),
        .lineVerTemplate = LineFlag("Vertical Line", {CELL_SIDE, GRID_SIDE}),
        .tileTemplateWidth = TILE_PICTURE_SIDE,
        .particleEffect = AddIntroSparks(grid),
        .black = Hidden(Sized(overlay, GRID_SIDE, look::SHADOW.WithAlpha(0.2f))),
    });
    return {board, picture, AddCentreLantern(grid)};
}

Ref<BlockList> AddTray(const Ref<engine::Node>& parent, const Ref<engine::Node>& canvas) {
    // With a height of 1.6 the tray reaches from -4.45 to -2.85. Measured from the same origin,
    // the grid's lower edge is at -0.1 - 2.64 = -2.74, just above it.
    const auto rect = ui::AddRect(parent, "Tray", ui::At(ui::CENTER, TRAY_CENTRE, {BOARD_SIDE, 1.6f}));
    BlockList::Refs refs{.rect = rect, .blockTemplate = {"Block", BuildBlock}};
    for (int slot = 0; slot < BlockList::numRandomBlocks; ++slot) {
        // A slot's button and container share an index, though the button lives on the canvas and
        // the container under the tray.
        refs.buttonRotates[slot] = AddRotateButton(canvas, slot);
        refs.blockContainers[slot] = rect->AddChild(fmt::format("Slot {}", slot));
    }
    return rect->AddComponent<BlockList>(std::move(refs));
}

}  // namespace blockpuzzle
