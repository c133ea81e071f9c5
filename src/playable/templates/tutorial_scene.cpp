/*
 * Builds both stages of the tutorial, the skip dialog and the controller that is given them all. A
 * stage has a root in the world, with its camera, board, hand and sounds, and a canvas with its
 * texts and skip button. `AddStageParts` makes what the two have in common; `AddStageOne` then
 * adds a notebook page with a written sum, and `AddStageTwo` wooden tiles with an open sum. Both
 * stages are built at once but left switched off, and nothing here chooses which one to show.
 */
#include "engine/engine.h"
#include "look/look.h"
#include "numberpair/board/templates/board_effects.h"
#include "numberpair/board/templates/board_templates.h"
#include "playable/templates/board_parts.h"
#include "playable/templates/playable_templates.h"
#include "playable/tutorial/playable_controller.h"
#include "playable/tutorial/playable_game_stage_one.h"
#include "playable/tutorial/playable_game_stage_two.h"
#include "playable/tutorial/scene_components.h"
#include "shell/dialogs/dialog_common.h"
#include "shell/templates/dialog_parts.h"

namespace playable {
namespace {

namespace Constants = PlayableAds::Tutorial::Constants;
using engine::Ref;
using PlayableAds::Tutorial::BorderView;
using PlayableAds::Tutorial::EffectScoreComponent;
using Stage = PlayableAds::Tutorial::PlayableGame::Stage;

constexpr Color PEN = Color::Hex(0xe0483c), RULING = Color::Hex(0xc3dcef);

/// A stage's two roots, both switched off until the controller shows it.
struct StageRoots {
    Ref<engine::Object> board;
    Ref<ui::Canvas> canvas;
};

// World and interface hang from separate roots, so a stage is shown or hidden completely only if
// both are switched together.
StageRoots AddStageRoots(const Ref<engine::Object>& scene, const std::string& name) {
    const StageRoots roots{scene->AddChild(name), ui::AddCanvas(scene, name + " Interface")};
    roots.board->SetActive(false);
    roots.canvas->SetActive(false);
    return roots;
}

Ref<SoundTutorialManager> AddSounds(const Ref<engine::Object>& parent) {
    using Pool = SoundTutorialManager;

    std::vector<Pool::Sound> sounds;
    // One string is both the sound's name in the pool and the name of its clip, so a changed
    // constant also asks for another clip.
    for (const char* name : {Pool::SOUND_BUTTON_CLICK, Pool::SOUND_PAIR_CLEAR, Pool::SOUND_CHO0SE_NUMBER,
                             Pool::DRAW_CIRCLE, Pool::DRAW_LINE, Pool::DRAW_NUMBER, Pool::HINT_NUMBER}) {
        sounds.push_back({{.name = name, .clip = audio::Clip(name)}});
    }
    return parent->AddChild("Sounds")->AddComponent<Pool>(std::move(sounds));
}

/// The logo on the left, and the skip button, which this gives, on the right.
Ref<ui::Button> AddTopBar(const Ref<ui::Canvas>& canvas) {
    // Measured from the top edge, which the logo and the button are both anchored to; this keeps
    // them level.
    constexpr float MIDDLE = -88;

    const auto safe = ui::AddRect(canvas, "Top Bar");
    safe->AddComponent<ui::SafeArea>();
    look::AddLogo(safe, ui::At(ui::TOP_LEFT, {210, MIDDLE})).root->SetScale(0.38f);
    auto skip = look::AddButton(safe, "Skip Button", {.tone = look::Tone::Sky, .term = "TXT_SKIP", .fontSize = 44},
                                ui::At(ui::TOP_RIGHT, {-170, MIDDLE}, {260, 104}));
    // Sets a least size for the touch area, apart from the drawn 260 × 104.
    skip->SetMinTouchSize(Vec2(look::MIN_TOUCH));
    return skip;
}

// Camera, hand and sounds go under the stage's own board root, so that they are switched with it
// and the two stages share none of them. The hand is sized by the same spacing as the cells.
Stage AddStageParts(const StageRoots& roots, const BoardLook& board) {
    return {.gameCamera = AddCamera(roots.board, look::PAPER),
            .rootView = AddBoard(roots.board, board),
            .tutorialHand = numberpair::AddPointingHand(roots.board, board.spacing),
            .sounds = AddSounds(roots.board),
            .btnSkip = AddTopBar(roots.canvas)};
}

// The side is in the cell's own units: a scale on the cell applies to its collider too.
void MakeTouchable(const Ref<engine::Object>& cell, float side) {
    cell->AddComponent<input::Collider>(Vec2(side));
    cell->AddComponent<ColliderEventTutorialTrigger>();
}

// Stage one: a page of a squared notebook.

Ref<render::Polyline> AddPenLine(const Ref<engine::Object>& parent, std::string name) {
    auto line = parent->AddChild(std::move(name))->AddComponent<render::Polyline>();
    line->SetColor(PEN);
    // `MARK` is the front order of the board, so the pen goes over the numbers.
    line->SetSorting("Board", MARK);
    return line;
}

void BuildPageCell(Ref<engine::Object> root) {
    constexpr float SIDE = Constants::DISTANCE_BLOCK_1;
    constexpr ui::TextStyle PLAIN{.size = 1.45f, .color = look::FADED_INK};
    constexpr ui::TextStyle EMPHASISED{
        .weight = look::text::BLACK, .size = 1.7f, .color = look::INK, .outline = 0.2f, .outlineColor = look::GOLD};

    MakeTouchable(root, SIDE);
    AddSquare(root, "Square", "playable/square", OnBoard(TILE), SIDE);
    const auto ring = AddPenLine(root, "Ring");
    // The component shares the ring's object and is given its line to draw with.
    const auto circle = ring->AddComponent<DrawCircle>(ring);
    circle->radius = 0.95f;
    root->AddComponent<PlayableBlockStageOne>(PlayableBlockStageOne::Refs{
        .txtNumber = AddWorldLabel(root, "Number", PLAIN, OnBoard(NUMBER)),
        .drawCircle = circle,
        .plain = PLAIN,
        .emphasised = EMPHASISED,
    });
}

Ref<DrawLineComponent> AddScribble(const Ref<engine::Object>& parent) {
    const auto line = AddPenLine(parent, "Scribble");
    // The points don't depend on where the scribble's own object lies, so a line can run between
    // cells in world positions.
    line->inWorldSpace = true;
    return line->AddComponent<DrawLineComponent>(line);
}

void AddStationery(const Ref<ui::Canvas>& canvas, float pageTop, float pageBottom) {
    constexpr int COILS = 11;
    constexpr float COIL_PITCH = 84;

    for (int coil = 0; coil < COILS; ++coil) {
        // `COILS / 2` is the whole number 5, so the coils run from -420 to 420 with the middle one
        // at 0. An even count would sit off centre.
        ui::AddImage(canvas, "Coil", "playable/coil", ui::At(ui::CENTER, {(coil - COILS / 2) * COIL_PITCH, pageTop}));
    }
    ui::AddImage(canvas, "Pencil", "playable/pencil", ui::At(ui::CENTER, {170, pageBottom - 108}))->SetLocalRotation(6);
}

StageRoots AddStageOne(const Ref<engine::Object>& scene) {
    // In pixels. Without headroom the page would end at -245 + 499 = 254; the headroom takes it up
    // to 504, and the sum at 355 is written in that strip. The lower edge stays at -744.
    constexpr float CELLS_Y = -245, HEADROOM = 250, HALF_PAGE = 499, SUM_Y = 355;

    const StageRoots roots = AddStageRoots(scene, "Stage One");
    const Stage stage = AddStageParts(roots, {.cells = {Constants::MAX_COL_1, Constants::MAX_ROW_1},
                                              .spacing = Constants::DISTANCE_BLOCK_1,
                                              .center = {0, Units(CELLS_Y)},
                                              .headroom = Units(HEADROOM)});
    AddStationery(roots.canvas, CELLS_Y + HALF_PAGE + HEADROOM, CELLS_Y - HALF_PAGE);
    ui::AddTermLabel(roots.canvas, "Title", "TXT_PLAYABLE_PAIRS", look::text::INK_TITLE,
                     ui::Band(ui::CENTER, 715, 100, 40));
    ui::AddTermLabel(roots.canvas, "Rule", "TXT_PLAYABLE_PAIRS_DESC", look::text::INK_NOTE.Sized(42),
                     ui::Band(ui::CENTER, 625, 70, 40));

    ui::AddImage(roots.canvas, "Writing Line", "kit/white", ui::At(ui::CENTER, {0, SUM_Y - 60}, {620, 4}), RULING);
    const auto addPiece = [&](const char* name, const char* text, float x, Color color) {
        auto piece = ui::AddLabel(roots.canvas, name, text, look::text::INK_SCORE.Sized(110).Colored(color),
                                  ui::At(ui::CENTER, {x, SUM_Y}));
        // At scale 0 the piece holds its place in the sum unseen, until something scales it up.
        piece->SetScale(0);
        return piece;
    };
    // Sits on the board root but also holds pieces from the canvas, so it works across both of the
    // stage's roots.
    roots.board->AddComponent<PlayableGameStageOne>(
        stage, PlayableGameStageOne::Refs{
                   .templatePlayableBlockStageOne = {"Cell", BuildPageCell},
                   .txtNumberOne = addPiece("First Number", "", -195, look::INK),
                   .txtPlus = addPiece("Operator", "+", -100, look::FADED_INK),
                   .txtNumberTwo = addPiece("Second Number", "", -5, look::INK),
                   .equalObject = addPiece("Equals", "=", 90, look::FADED_INK),
                   .txtNumberTotal = addPiece("Total", "", 215, PEN),
                   .lineCompStageOne = {AddScribble(roots.board), AddScribble(roots.board), AddScribble(roots.board)},
               });
    return roots;
}

// Stage two: the game's wooden tiles.

void BuildFrame(Ref<engine::Object> root) {
    root->AddComponent<render::SpriteRenderer>("number/cell", OnBoard(FRAME))->SetSize(Vec2(Constants::DISTANCE_BLOCK));
}

void BuildConnector(Ref<engine::Object> root) {
    const auto bar = root->AddComponent<render::SpriteRenderer>("number/connector", OnBoard(MARK));
    // The bar spans one cell and keeps the sprite's own thickness.
    bar->SetSize({numberpair::CONNECTOR_CELL, bar->GetSprite().WorldSize().y});
    bar->SetMasked(true);
}

void BuildTile(Ref<engine::Object> root) {
    // The tile is drawn in the units that its connectors are measured in.
    constexpr float SIDE = numberpair::CONNECTOR_CELL;

    // Brings a tile of `SIDE` units to `DISTANCE_BLOCK` on the board. Everything below, the
    // collider, the text and its offset included, is therefore given in unscaled units.
    root->SetScale(Constants::DISTANCE_BLOCK / SIDE);
    MakeTouchable(root, SIDE);
    root->AddComponent<PlayableBlockStageTwo>(PlayableBlockStageTwo::Refs{
        .bg = AddSquare(root, "Bed", "number/cell", OnBoard(FRAME), SIDE),
        .spriteBlock = AddSquare(root, "Wood", "number/tile_0", OnBoard(TILE), SIDE),
        .highlightSpr = AddHintGlow(root, SIDE),
        .spSelectedBlock = "number/tile_selected_0",
        .txtNumber = AddWorldLabel(root, "Number", {.size = 0.9f, .color = WOOD_INK}, OnBoard(NUMBER), {0, 0.03f}),
        .hintConnector = {"Connector", BuildConnector},
    });
}

void BuildScoreBurst(Ref<engine::Object> root) {
    const auto effect = root->AddChild("Effect");
    // Orders 20 to 23 stack the light, the big star, the small star and the score from back to
    // front. The score hangs from the root and the rest from "Effect", so that moving or scaling
    // the effect leaves the number alone.
    const EffectScoreComponent::Refs refs{
        .txtNumber = AddWorldLabel(root, "Score", SCORE_POP.Sized(1.1f), {"Animation", 23}, {0, 0.9f}),
        .spImage = render::AddSprite(effect, "Light", "fx/glow", {"Animation", 20}),
        .spStarBig = AddSquare(effect, "Big Star", "fx/spark", {"Animation", 21}, 0.95f),
        .spStarSmall = AddSquare(effect, "Small Star", "kit/star", {"Animation", 22}, 0.6f),
        .goalSmall = effect->AddChild("Goal"),
        .nodeEffect = effect,
    };
    // The fields are handles, so what is set here after filling `refs` still reaches the
    // component. The score starts both shrunk and transparent, and has to be scaled up and faded
    // in to be seen.
    refs.txtNumber->SetScale(0);
    refs.txtNumber->SetAlpha(0);
    refs.spImage->SetSize({4.6f, 3.2f});
    refs.spImage->SetColor(look::GOLD.WithAlpha(0.55f));
    refs.spStarSmall->SetLocalRotation(144);
    refs.goalSmall->SetLocalPosition({1.5f, 1.7f});
    root->AddComponent<EffectScoreComponent>(refs);
}

/// "□ + □ = 10". Gives the labels of the two boxes.
std::array<Ref<ui::Label>, 2> AddOpenSum(const Ref<ui::Canvas>& canvas, float y) {
    constexpr ui::TextStyle STYLE = {.weight = look::text::BLACK, .size = 84, .color = look::INK};

    const auto addBox = [&](const char* name, float x) {
        const auto box = ui::AddImage(canvas, "Box", "playable/box", ui::At(ui::CENTER, {x, y}));
        return ui::AddLabel(box, name, "", STYLE);
    };
    // The signs stand halfway in the row: -115 is midway between the boxes at -230 and 0, and 115
    // is about midway between the second box and the total.
    ui::AddLabel(canvas, "Operator", "+", STYLE.Colored(look::FADED_INK), ui::At(ui::CENTER, {-115, y}));
    ui::AddLabel(canvas, "Equals", "=", STYLE.Colored(look::FADED_INK), ui::At(ui::CENTER, {115, y}));
    ui::AddLabel(canvas, "Total", "10", STYLE.Colored(PEN), ui::At(ui::CENTER, {225, y}));
    // Built from left to right, and `AddStageTwo` unpacks them in this order.
    return {addBox("First Number", -230), addBox("Second Number", 0)};
}

StageRoots AddStageTwo(const Ref<engine::Object>& scene) {
    const StageRoots roots = AddStageRoots(scene, "Stage Two");
    const Stage stage = AddStageParts(roots, {.cells = {Constants::MAX_COL, Constants::MAX_ROW},
                                              .spacing = Constants::DISTANCE_BLOCK,
                                              .center = {0, Units(-180)}});
    // The frames get an object beside the cells, which keeps them out of `rootView`. It needs the
    // same offset as the cells, or the frames would not line up with the tiles.
    const auto frames = stage.rootView->Parent()->AddChild("Frames");
    frames->SetLocalPosition(stage.rootView->LocalPosition());
    frames->AddComponent<BorderView>(engine::Template{"Frame", BuildFrame}, Constants::DISTANCE_BLOCK)
        ->GenerateBorder();

    ui::AddTermLabel(roots.canvas, "Rule", "TXT_PLAYABLE_TEN_DESC", look::text::INK_NOTE.Sized(42),
                     ui::Band(ui::CENTER, 755, 70, 40));
    const auto [first, second] = AddOpenSum(roots.canvas, 642);
    const PlayableGameStageTwo::Refs refs{
        .templatePlayableBlock = {"Tile", BuildTile},
        .templateScore = {"Score Burst", BuildScoreBurst},
        .combinePairPar = {"Pair Burst", numberpair::BuildPairBurst},
        .txtNumberOne = first,
        .txtNumberTwo = second,
    };
    // Called while the stage's root is still switched off, so the border doesn't wait for the
    // stage to be shown.
    roots.board->AddComponent<PlayableGameStageTwo>(stage, refs)->GenerateBorder();
    return roots;
}

Ref<DialogCommon> AddSkipDialog(const Ref<engine::Object>& scene) {
    const auto root = ui::AddCanvas(scene, "Dialogs", {"Popup", 0})->AddChild("Skip Dialog");
    root->SetActive(false);
    // Must come before the lookup below: the new object has no `DialogCommon` until this fills it.
    shell::BuildCommonDialog(root);
    return root->RequireComponent<DialogCommon>();
}

}  // namespace

// Both arrays list stage one first, matching `StageGame`, where `One` is 0; a stage's board and
// canvas must keep the same index. The controller comes last because it needs the finished roots.
void BuildTutorialScene(Ref<engine::Object> scene) {
    look::AddBackdrop(scene, look::Scenery::Paper);
    const StageRoots one = AddStageOne(scene), two = AddStageTwo(scene);
    scene->AddChild("Controller")
        ->AddComponent<PlayableController>(PlayableController::Refs{
            .gamePlay = {one.board, two.board},
            .gameUI = {one.canvas, two.canvas},
            .dialogCommon = AddSkipDialog(scene),
        });
}

}  // namespace playable
