/*
 * Builds the number board's object tree and hands its parts to `ZqGameBoardUI`. `BuildBoard` lays
 * out the card, the mask, the shades and the scrolling list from one window size, then collects
 * them in a `Refs` that the UI component receives last. Tiles, frames, tildes and effects are
 * passed as named build functions, to be instantiated later. The data asset that supplies block
 * art and level designs is registered separately, through `RegisterBoardTemplates`.
 */
#include "numberpair/board/templates/board_templates.h"

#include "engine/engine.h"
#include "look/text_styles.h"
#include "numberpair/board/model/game_defines_data.h"
#include "numberpair/board/templates/board_effects.h"
#include "numberpair/board/view/card_rim.h"
#include "numberpair/board/view/zq_game_board_ui.h"
#include "toolkit/input/collider_event_trigger.h"
#include "toolkit/input/rect_ex.h"
#include "toolkit/pool/engine_object_pooling.h"

namespace numberpair {
namespace {

using ObjectHandle = engine::Ref<engine::Object>;
using Renderer = engine::Ref<render::SpriteRenderer>;

// Both the side of a tile and the step between lines. The collider, the grid layout and the list's
// line height all take it, so taps, drawing and scrolling agree.
constexpr float CELL = 1.35f;
/// The board area has 1.5 units for each line.
constexpr float WINDOW_PER_AREA = CELL / 1.5f;
// The mask keeps this height and is stretched by its scale: a window of 13.5 units needs 13.5 /
// 0.11, about 122.7.
constexpr float MASK_HEIGHT = 0.11f;
/// The middle of a wooden block, from its tile's origin.
constexpr Vec2 FACE{-0.015f, 0.03f};

/// On the layer "Board". A tile's own sprites sort as one, at 1 to 3.
enum Order { RIM = -11, SHEET = -10, EMPTY_CELL = -2, TILDE = -1, CONNECTOR = 0, TILE = 1, FRAME = 4 };
/// Within a tile.
enum TileOrder { BLOCK = 4, OVERLAY = 5, NUMBER = 6 };

// Everything that scrolls with the lines goes through here or sets the mask itself; otherwise it
// would show outside the window.
Renderer AddMasked(const engine::Ref<engine::Node>& parent, std::string name, render::Sprite sprite, int order,
                   Vec2 position = {0, 0}) {
    const Renderer renderer = render::AddSprite(parent, std::move(name), std::move(sprite), {"Board", order}, position);
    renderer->SetMasked(true);
    return renderer;
}

void BuildConnector(ObjectHandle root) {
    root->AddComponent<render::SpriteRenderer>("number/connector", render::Sorting("Board", CONNECTOR))
        ->SetMasked(true);
}

void BuildTile(ObjectHandle root) {
    // Shifted by `FACE` like the block pictures, so the area that takes taps lies over the visible
    // block and not over the tile's origin.
    root->AddComponent<input::Collider>(Vec2(CELL), FACE);
    root->AddComponent<RectEx>(Vec2(CELL), FACE);
    // A child of the root and not of the holder, so it stays in place when the holder is moved,
    // scaled or hidden. It also sorts below the connectors and every tile.
    AddMasked(root, "Cell", "number/cell", EMPTY_CELL, FACE);

    const auto holder = root->AddChild("Holder")->AddComponent<render::SortingGroup>(render::Sorting("Board", TILE));
    const ZqBoardItemObject::Refs refs{
        .holder = holder,
        .numberRenderer = AddMasked(holder, "Number", {}, NUMBER),
        .woodBlock = AddMasked(holder, "Wood", {}, BLOCK),
        .gemBlock = AddMasked(holder, "Gem", {}, BLOCK, FACE),
        .gemSelectBorder = AddMasked(holder, "Gem Border", {}, BLOCK - 1, FACE),
        .tileClearHighlight = AddMasked(holder, "Highlight", "number/flash", OVERLAY, FACE),
        .pointerEvents = root->AddComponent<ColliderEventTrigger>(),
        .hintConnector = {"Hint Connector", BuildConnector},
    };
    refs.numberRenderer->SetSize(Vec2(1.3f));
    refs.gemBlock->SetSize(Vec2(1));
    refs.gemSelectBorder->SetSize(Vec2(1.45f));
    // At 1.45 against the gem's 1, and one order behind it, the border shows as an edge around the
    // gem once it is switched on.
    refs.gemSelectBorder->SetActive(false);
    // Alpha 0 keeps the highlight invisible, although its object is active, until the alpha is
    // raised.
    refs.tileClearHighlight->SetColor(Color::Hex(0xffb020, 0));
    root->AddComponent<ZqBoardItemObject>(refs);
}

void BuildFrame(ObjectHandle root) {
    // This one picture gives the renderer its size and also fills indexes 1, 3 and 4 of the
    // frames; only 0 and 2 have pictures of their own.
    const render::Sprite hint = "number/frame_hint";
    const auto renderer = root->AddComponent<render::SpriteRenderer>(hint, render::Sorting("Board", FRAME));
    renderer->SetSize(hint.WorldSize());
    renderer->SetMasked(true);
    root->AddComponent<ZqChooseFrame>(ZqChooseFrame::Refs{
        .renderer = renderer,
        .frames = SpriteRef({"number/frame_swap", hint, "number/frame_normal", hint, hint}),
        // It lights up at once, and then breathes.
        .easeCurve = {{0, 0}, {0.1f, 1}, {0.55f, 0.3f}, {1, 1}},
    });
}

/// Its "mask" is a patch of empty cell that draws back. A real mask here would clip the tiles around it.
void BuildTilde(ObjectHandle root) {
    constexpr Color EMPTY_CELL_COLOR = Color::Hex(0xfaf3e5);

    // The brush comes from the board's data asset, so `RegisterBoardTemplates` has to run before a
    // tilde is built.
    const render::Sprite brush = GameDefinesData::Ins()->GetBlockBrush();
    AddMasked(root, "img0", brush, TILDE)->SetColor(look::GOLD);
    const Renderer large = AddMasked(root, "img1", brush, TILDE);
    large->SetColor(look::GOLD);
    large->SetScale(2);

    // Drawn over the brush strokes but under the tiles. The pivot at the top keeps the upper edge
    // still when the height changes, so the strokes are uncovered from below.
    const Renderer cover = AddMasked(root, "mask", render::Sprite::White().WithPivot(ui::TOP), CONNECTOR);
    cover->SetSize(Vec2(CELL));
    cover->SetColor(EMPTY_CELL_COLOR);
    root->SetActive(false);
}

void BuildBonus(ObjectHandle root) {
    root->AddComponent<render::SpriteRenderer>("kit/star", render::Sorting("Animation", 0))->SetMasked(true);
}

/// The card's own sheet is as large as the window.
Renderer AddCard(const ObjectHandle& root, Vec2 window, float top) {
    // Together 0.6 on each side, which `CardRim` adds twice: a window of 12.15 by 13.5 gets a rim
    // picture of 13.35 by 14.7.
    constexpr float RIM_WIDTH = 0.2f, ROOM_FOR_SHADOW = 0.4f;

    const Renderer sheet =
        render::AddSprite(root, "Card", render::Sprite::White().WithPivot(ui::TOP), {"Board", SHEET}, {0, top});
    sheet->SetSize(window);
    sheet->AddComponent<CardRim>(CardRim::Refs{
        .sheet = sheet,
        .rim = render::AddSprite(sheet, "Rim", "number/card", {"Board", RIM}),
        .margin = RIM_WIDTH + ROOM_FOR_SHADOW,
    });
    return sheet;
}

/// Hangs from the window's top edge, and is stretched to the window's height by its scale.
ObjectHandle AddViewMask(const ObjectHandle& list, Vec2 window) {
    // A hint's frame glows a little past the outer cells.
    constexpr float OVERHANG = 0.14f;

    // Half the unscaled height below the mask's origin. The parent's scale stretches this offset
    // too: for a window of 13.5, -0.055 * 122.7 = -6.75, which brings the centre from the top edge
    // back to the list's origin.
    const Vec2 middle(0, -MASK_HEIGHT / 2);
    const ObjectHandle mask = list->AddChild("ViewMask");
    mask->SetLocalPosition({0, window.y / 2});
    mask->SetScale({1, window.y / MASK_HEIGHT});
    // The rectangle keeps the exact window width, while the sprite mask below adds the overhang on
    // both sides: 12.15 against 12.43.
    mask->AddComponent<RectEx>(Vec2(window.x, MASK_HEIGHT), middle);
    mask->AddChild("Window")
        ->AddComponent<render::SpriteMask>(Vec2(window.x + 2 * OVERHANG, MASK_HEIGHT))
        ->SetLocalPosition(middle);
    return mask;
}

/// Lines melt into the card's white at the edge that this is on.
Renderer AddShade(const ObjectHandle& edge, float width, float height) {
    // Order 5 on "Animation" lies above the tiles and the bonus star at 0, but below the bursts at
    // 11 to 13 and the hand at 50.
    const Renderer shade = render::AddSprite(edge, "Shade", "number/shade", {"Animation", 5});
    shade->SetSize({width, height});
    return shade;
}

/// The row above the card: the stage on the left and, in a daily challenge, the badge and its target on the right.
void AddCaptions(const ObjectHandle& root, float width, ZqGameBoardUI::Refs& refs) {
    // The row is laid out in pixels and scaled down as a whole: 12.15 units become 972 pixels, and
    // 64 pixels of height become 0.8 units. Centred at 0.72, it spans 0.32 to 1.12 above the
    // card's top edge.
    constexpr float UNITS_PER_PIXEL = 0.0125f, ROW_HEIGHT = 64;
    constexpr ui::TextStyle STYLE{.size = 44, .color = look::FADED_INK, .align = ui::LEFT};

    const auto row =
        ui::AddRect(root, "Captions", ui::At(ui::CENTER, {0, 0.72f}, {width / UNITS_PER_PIXEL, ROW_HEIGHT}));
    row->SetScale(UNITS_PER_PIXEL);
    row->AddComponent<render::SortingGroup>(render::Sorting("Board", 0));
    refs.stageTxt = ui::AddLabel(row, "Stage", "", STYLE, ui::At(ui::LEFT, {4, 0}, {400, ROW_HEIGHT}).Pivot(ui::LEFT));

    const auto goal = ui::AddRect(row, "Daily Goal", ui::At(ui::RIGHT, {0, 0}, {180, ROW_HEIGHT}).Pivot(ui::RIGHT));
    const auto badge = ui::AddImage(goal, "Badge", "numberui/medal_empty", ui::At(ui::LEFT, {36, 4}, {70, 70}));
    refs.badgeFill = ui::AddImage(badge, "Badge Fill", "numberui/medal_full", ui::Stretch());
    // The full medal lies exactly over the empty one and is revealed from the bottom up, starting
    // at nothing.
    refs.badgeFill->SetFillFrom(ui::FillFrom::Bottom);
    refs.badgeFill->SetFillAmount(0);
    refs.dailyTargetScoreTxt =
        ui::AddLabel(goal, "Daily Target", "", STYLE.Aligned(ui::RIGHT), ui::Stretch({.left = 76, .right = 4}));
    refs.dailyGoal = goal;
    // Hidden by default, so the badge and its target appear only once something activates
    // `dailyGoal`.
    goal->SetActive(false);
}

engine::Ref<EngineObjectPooling> AddPool(const ObjectHandle& root, engine::Template source) {
    // The name is read here, before `source` is moved into the pool on the next line.
    const ObjectHandle container = root->AddChild(source.name + " Pool");
    return container->AddComponent<EngineObjectPooling>(std::move(source), container);
}

// An absent file gives an empty collection and not an error. The mode "gem" reads
// "levels/number/gem.json".
LevelDesignCollection ReadDesigns(std::string_view mode) {
    const std::optional<std::string> text = assets::Read(fmt::format("levels/number/{}.json", mode));
    return text ? LevelDesignCollection::Parse(*text) : LevelDesignCollection();
}

GameDefinesData MakeDefines() {
    constexpr int BLOCK_COUNT = 3;

    GameDefinesData::Art art{.blockBrush = "number/brush"};
    // Both lists grow together, so one index picks the normal and the selected picture of the same
    // block.
    for (int index = 0; index < BLOCK_COUNT; ++index) {
        art.blockNormal.push_back(fmt::format("number/tile_{}", index));
        art.blockSelected.push_back(fmt::format("number/tile_selected_{}", index));
    }

    GameDefinesData defines(std::move(art), {0, 1, 2});
    defines.JourneyScoreCollection = ReadDesigns("score");
    defines.JourneyGemCollection = ReadDesigns("gem");
    defines.JourneyBlockCollection = ReadDesigns("block");
    return defines;
}

}  // namespace

// The game's window is 9 * 1.35 = 12.15 by 13.5 units; the tutorial's is 6.75 by 4.05 before its
// scale of 1.6.
BoardParts BuildBoard(const engine::Ref<engine::Node>& parent, bool isTutorial) {
    constexpr float TUTORIAL_SCALE = 1.6f, TUTORIAL_HAND_SCALE = 0.72f;

    const Vec2i cells = isTutorial ? Vec2i(5, 3) : Vec2i(LINE_WIDTH, 10);
    const Vec2 window = Vec2(cells) * CELL;
    // The window's upper edge: at the origin in the game, so that the card can grow downward, and
    // at 2.025 in the tutorial, which centres its three lines.
    const float top = isTutorial ? window.y / 2 : 0;

    const ObjectHandle root = parent->AddChild("Number Board");
    root->SetScale(isTutorial ? TUTORIAL_SCALE : 1);
    const ObjectHandle list = root->AddChild("List");
    // The list's origin is the middle of the window, as `AddViewMask` expects: y is -6.75 in the
    // game and 0 in the tutorial.
    list->SetLocalPosition({0, top - window.y / 2});
    const ObjectHandle view = list->AddChild("View");
    // Cancels the offset inside each tile, so the middle of the visible block falls on the cell's
    // centre.
    view->SetLocalPosition(-FACE);

    // The two factors let a game world refit the window: an area 15 units high gives a card of 15
    // * 0.9 = 13.5 and a mask scale of about 122.7.
    BoardParts parts{.board = AddCard(root, window, top),
                     .viewMask = AddViewMask(list, window),
                     .shadowTop = root->AddChild("Shadow Top"),
                     .shadowBot = root->AddChild("Shadow Bottom"),
                     .content = view->AddChild("Content"),
                     .boardOffset = WINDOW_PER_AREA,
                     .maskOffset = WINDOW_PER_AREA / MASK_HEIGHT};
    parts.shadowTop->SetLocalPosition({0, top});
    parts.shadowBot->SetLocalPosition({0, top - window.y});
    // The negative vertical scale flips the picture, so one sprite serves both edges.
    AddShade(parts.shadowBot, window.x, 0.16f)->SetScale({1, -1});
    const Renderer topShade = AddShade(parts.shadowTop, window.x, 0.45f);
    // Starts hidden and goes to the list view as its `fade`.
    topShade->SetActive(false);

    // The first cell's centre is half a cell inside the upper left corner. In the game x is (1.35
    // - 12.15) / 2 = -5.4, and eight steps of 1.35 lead to 5.4 in the last column.
    ZqGameBoardUI::Refs refs{
        .layout = {cells.x, cells.y, {(CELL - window.x) / 2, top - CELL / 2}, Vec2(CELL)},
        .view = list->AddComponent<WorldListView>(WorldListView::Refs{.view = view,
                                                                      .content = parts.content,
                                                                      .viewMask = parts.viewMask,
                                                                      .fade = topShade,
                                                                      .lineHeight = CELL,
                                                                      .viewSize = window,
                                                                      .numExtraLines = 1,
                                                                      .scrollSensitive = 0.3f}),
        .numberRef = NumberSprites(),
        .classicNumberColors = ColorRef({ZqBoardItemObject::NUMBER_COLOR_NORMAL, look::INK, look::COCOA}),
        .boardItemTemplate = {"Tile", BuildTile},
        .choseFrameTemplate = {"Hint Frame", BuildFrame},
        .tildeTemplate = {"Tilde", BuildTilde},
        .combinePairPar = {"Pair Burst", BuildPairBurst},
        .bushExplodePar = {"Block Burst", BuildBlockBurst},
        .removeLinePar = AddPool(root, {"Line Burst", BuildLineBurst}),
        .bonusPool = AddPool(root, {"Bonus", BuildBonus}),
    };
    // Only one branch runs, so the UI gets no caption references in the tutorial and no hand
    // outside it.
    if (isTutorial) {
        refs.tutorialHand = AddPointingHand(root, CELL, TUTORIAL_HAND_SCALE);
    } else {
        AddCaptions(root, window.x, refs);
    }
    // Has to come after the branches above, because it moves `refs` away with whatever they filled
    // in.
    parts.boardUI = root->AddComponent<ZqGameBoardUI>(std::move(refs));
    return parts;
}

engine::Ref<PointingHand> AddPointingHand(const engine::Ref<engine::Node>& parent, float cellSide, float scale) {
    const ObjectHandle hand = parent->AddChild("Pointing Hand");
    // The offset follows the cell's size: for a side of 1.35 the picture sits 0.216 to the right
    // of the point and 0.27 below it.
    const Renderer picture =
        render::AddSprite(hand, "Hand", "kit/hand", {"Animation", 50}, Vec2(0.16f, -0.2f) * cellSide);
    // Set on the picture and not on the hand, whose own scale is reset to 1 by each play and
    // animated by each tap.
    picture->SetScale(scale);
    hand->SetActive(false);
    return hand->AddComponent<PointingHand>(picture);
}

SpriteRef NumberSprites() {
    // An empty sprite takes index 0, so that each number is its own index.
    std::vector<render::Sprite> digits(1);
    for (int number = 1; number <= HIGHEST_NUMBER; ++number) digits.push_back(fmt::format("number/digit_{}", number));
    return SpriteRef(std::move(digits));
}

void RegisterBoardTemplates() {
    assets::Register<GameDefinesData>(GameDefinesData::AssetPath(), MakeDefines);
}

}  // namespace numberpair
