/*
 * Builds the world and the interface of the ad and hands them to one `PlayableGame`, which runs
 * the play. The board is in the world and measured in units, while the score, rule, store button
 * and end card are on a canvas and measured in pixels; `Units` converts the board's height on the
 * screen. Tiles and score pops are passed as templates, a name with a builder function, rather
 * than placed in the scene.
 */
#include "blockpuzzle/play/effects/templates/effect_templates.h"
#include "engine/engine.h"
#include "look/look.h"
#include "numberpair/board/templates/board_templates.h"
#include "playable/ad/playable_game.h"
#include "playable/templates/board_parts.h"
#include "playable/templates/playable_templates.h"
#include "toolkit/input/collider_event_trigger.h"

namespace playable {
namespace {

using engine::Ref;

constexpr float CELL = Playable::Constants::DISTANCE_BLOCK;
constexpr Vec2i CELLS{Playable::Constants::MAX_COL, Playable::Constants::MAX_ROW};
// In pixels from the middle of the screen. The board and the end card share it, so the card is
// centred on the board.
constexpr float BOARD_Y = -125;
constexpr Vec2 END_CARD_SIZE{860, 600};
constexpr float SCORE_Y = 605, SCORE_HEIGHT = 200, CARD_SHADOW = 26;
// A notice says why the store button opens nothing. It stands over the board's upper rows, between the end card's
// shadow and the score, so that it hides nothing of the card, and its band is a little narrower to fit there.
constexpr float NOTICE_Y = (BOARD_Y + END_CARD_SIZE.y / 2 + CARD_SHADOW + SCORE_Y - SCORE_HEIGHT / 2) / 2;
// The gap runs from the card's shadow at -125 + 300 + 26 = 201 to the score's lower edge at 605 -
// 100 = 505. Its middle is `NOTICE_Y` = 353, and of its 304 pixels a band of 290 leaves 7 free on
// either side.
constexpr float NOTICE_HEIGHT = 290;

// The number and the wood start without a sprite of their own. The order of creation doesn't
// decide what covers what: `OnBoard` puts the wood behind the glow, and the glow behind the
// number.
void BuildTile(Ref<engine::Object> root) {
    root->AddComponent<input::Collider>(Vec2(CELL));
    root->AddComponent<ColliderEventTrigger>();
    const PlayableBlock::Refs refs{
        .numberRef = numberpair::NumberSprites(),
        .spriteNumber = AddSquare(root, "Number", {}, OnBoard(NUMBER), CELL),
        .spriteBlock = AddSquare(root, "Wood", {}, OnBoard(TILE), CELL),
        .highlightSpr = AddHintGlow(root, CELL),
    };
    refs.spriteNumber->SetColor(WOOD_INK);
    refs.spriteNumber->SetLocalPosition({0, 0.02f});
    root->AddComponent<PlayableBlock>(refs);
}

// Order 2 keeps the text in front of its sparks, at 1. The burst plays on enabling, so nothing
// else has to start it.
void BuildScorePop(Ref<engine::Object> root) {
    root->AddComponent<ui::Label>(SCORE_POP)->SetSorting("Animation", 2);
    root->AddChild("Sparks")
        ->AddComponent<render::Particles>(render::ParticleRecipe{
            .sprites = {"fx/spark", "fx/star"},
            .colors = {look::GOLD, look::MINT, look::CORAL},
            .burst = 18,
            .playOnEnable = true,
            .radius = {0.5f, 1},
            .speed = {4, 9},
            .drag = 4,
            .lifetime = {0.5f, 0.75f},
            .size = {0.45f, 0.8f},
            .spin = {-200, 200},
            .sizeOverLife = {{0.5f, 1}, {1, 0}},
        })
        ->SetSorting("Animation", 1);
}

Ref<engine::Object> AddAdBoard(const Ref<engine::Object>& scene) {
    auto cells = AddBoard(scene, {.cells = CELLS, .spacing = CELL, .center = {0, Units(BOARD_Y)}});
    // The scale goes on the board, the cells' parent, so that card, mask, cells and frames grow
    // together and places inside still lie `CELL` apart.
    cells->Parent()->SetScale(1.09f);
    const auto frames = cells->AddChild("Frames");
    for (const Vec2i place : Numbers(CELLS.x, CELLS.y).Places()) {
        // The same product as in `ConvertGridPosToLocalPos`, so that a frame and the tile of its
        // place coincide.
        AddSquare(frames, "Frame", "number/cell", OnBoard(FRAME), CELL)->SetLocalPosition(Vec2(place) * CELL);
    }
    return cells;
}

/// Gives the score's label.
Ref<ui::Label> AddHeader(const Ref<ui::Canvas>& canvas) {
    // The logo and the store button move out with the edges of a taller screen; the rest keeps to the board.
    look::AddLogo(canvas, ui::At({0.5f, 0.85f}, {0, 150})).root->SetScale(0.78f);
    look::AddLantern(canvas, ui::At({0.13f, 0.5f}, {0, 600}, {70, 70}));
    look::AddLantern(canvas, ui::At({0.87f, 0.5f}, {0, 640}, {52, 52}));
    return ui::AddLabel(canvas, "Score", "0", look::text::SCORE, ui::At(ui::CENTER, {0, SCORE_Y}, {500, SCORE_HEIGHT}));
}

Ref<engine::Node> AddEndCard(const Ref<ui::Canvas>& canvas) {
    const auto card = look::AddCard(canvas, "End Card", ui::At(ui::CENTER, {0, BOARD_Y}, END_CARD_SIZE));
    look::AddGlow(card, ui::At(ui::CENTER, {0, 150}, {620, 320}), look::GOLD.WithAlpha(0.3f));
    // The first entry spells out the pair's type for the whole list; the two bare ones are
    // converted to it.
    for (const auto& [position, size] : {std::pair(Vec2(-170, 140), 130.0f), {{170, 140}, 130}, {{0, 165}, 180}}) {
        ui::AddImage(card, "Star", "kit/star", ui::At(ui::CENTER, position, Vec2(size)));
    }
    ui::AddTermLabel(card, "Praise", "TXT_PLAYABLE_AD_END", look::text::TITLE.Sized(84).Colored(look::LAMPLIGHT),
                     ui::Band(ui::CENTER, -15, 120, 40));
    // Its lines are broken by hand in every language: a long one shrinks, rather than leave a word on a line alone.
    ui::TextStyle invitation = look::text::BODY;
    invitation.wrap = false;
    ui::AddTermLabel(card, "Invitation", "TXT_PLAYABLE_AD_END_DESC", invitation, ui::Band(ui::CENTER, -165, 170, 40));
    look::AddConfetti(card, ui::At(ui::TOP));
    card->SetActive(false);
    return card;
}

}  // namespace

// The braced fields are evaluated as written, in the order that `Refs` declares them, so the end
// card joins the canvas after the score, the button and the rule.
void BuildAdScene(Ref<engine::Object> scene) {
    AddCamera(scene, look::NIGHT);
    look::AddBackdrop(scene, look::Scenery::Night);
    const auto canvas = ui::AddCanvas(scene, "Interface");
    scene->AddChild("Game")->AddComponent<Playable::PlayableGame>(Playable::PlayableGame::Refs{
        .rootView = AddAdBoard(scene),
        .templatePlayableBlock = {"Tile", BuildTile},
        .templateScore = {"Score Pop", BuildScorePop},
        .txtTotalScore = AddHeader(canvas),
        .tutorialHand = numberpair::AddPointingHand(scene, CELL),
        .btnOpenStore = look::AddButton(
            canvas, "Store Button", {.term = "TXT_PLAYABLE_AD_STORE", .icon = "icons/download", .sound = "ButtonClick"},
            ui::At({0.5f, 0.17f}, {0, -165}, {760, 176})),
        .rule = ui::AddTermLabel(canvas, "Rule", "TXT_PLAYABLE_AD_RULE", look::text::LABEL.Colored(look::LAMPLIGHT),
                                 ui::Band(ui::CENTER, 462, 80, 40)),
        .endCard = AddEndCard(canvas),
    });
    blockpuzzle::AddNoticeBanner(scene, NOTICE_Y, NOTICE_HEIGHT);
}

}  // namespace playable
