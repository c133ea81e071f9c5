/*
 * Assembles the tutorial's pictures, lights and captions and hands them to a TutorialController on
 * the same root. The sprites hang under the play area, while the captions hang under the canvas.
 * Nothing is animated or timed here apart from the fireflies: the controller hides these parts
 * when it wakes and shows them step by step.
 */
#include "blockpuzzle/play/templates/tutorial_template.h"

#include "blockpuzzle/play/tutorial/tutorial_controller.h"
#include "blockpuzzle/rules/templates/board_templates.h"
#include "engine/engine.h"
#include "look/look.h"

namespace blockpuzzle {
namespace {

using engine::Node;
using engine::Ref;

Ref<render::SpriteRenderer> AddRipple(const Ref<Node>& parent) {
    const auto ripple = render::AddSprite(parent, "Ripple", "block/ripple", {"Animation", 0}, GRID_CENTRE);
    ripple->SetSize(Vec2(1.8f));
    ripple->SetColor(look::GOLD);
    return ripple;
}

Ref<Node> AddSpotlight(const Ref<Node>& parent) {
    const auto light = render::AddSprite(parent, "Spotlight", "block/glow", {"Number", -1}, TRAY_CENTRE);
    light->SetSize(Vec2(2.4f));
    light->SetColor(look::LAMPLIGHT.WithAlpha(0.3f));
    // Additive light brightens the tray beneath it instead of covering it.
    light->SetBlend(render::Blend::Additive);
    return light;
}

Ref<Node> AddFireflies(const Ref<Node>& parent) {
    // The controller switches this object on and off, so playOnEnable is what starts the sparks
    // whenever a step shows them. Each spark grows from nothing to full size at 0.4 of its life
    // and shrinks to nothing again, so none pops in or out.
    const auto fireflies = parent->AddChild("Fireflies")
                               ->AddComponent<render::Particles>(render::ParticleRecipe{
                                   .sprites = {"fx/spark"},
                                   .colors = {look::WHITE, look::LAMPLIGHT},
                                   .blend = render::Blend::Additive,
                                   .rate = 7,
                                   .loop = true,
                                   .playOnEnable = true,
                                   .radius = {0.4f, 0.7f},
                                   .speed = {0.05f, 0.2f},
                                   .lifetime = {0.8f, 1.3f},
                                   .size = {0.1f, 0.22f},
                                   .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}},
                               });
    fireflies->SetLocalPosition(TRAY_CENTRE);
    fireflies->SetSortingLayer("Animation");
    return fireflies;
}

}  // namespace

Ref<TutorialController> AddTutorial(const Ref<Node>& playArea, const Ref<Node>& canvas) {
    constexpr float TOP_BAR_HEIGHT = 130;
    constexpr ui::TextStyle CAPTION{.weight = look::text::BLACK, .size = 64};

    const Ref<engine::Object> root = playArea->AddChild("Tutorial");
    // The glove is a child of its own because the controller turns and fades it alone, while
    // moving the hand carries both the glove and the piece held in it.
    const Ref<engine::Object> hand = root->AddChild("Hand");
    const auto glove =
        render::AddSprite(hand, "Glove", render::Sprite("kit/hand").WithPixelsPerUnit(PIXELS_PER_UNIT), {"Gem", 0});

    const auto labels = ui::AddRect(canvas, "Captions");
    labels->AddComponent<ui::SafeArea>();
    // Every ref must be filled, since the controller's Awake already hides the parts through them.
    // The captions start empty at the centre; each step places them and sets their terms. The top
    // edge is an empty marker, 130 below the top of the captions' area, from which the caption's
    // height is worked out.
    return root->AddComponent<TutorialController>(TutorialController::Refs{
        .tmpTitleTutorial = ui::AddLabel(labels, "Caption", "", CAPTION, ui::At(ui::CENTER, {0, 0}, {1000, 200})),
        .tmpTutorialStepEnd = ui::AddLabel(labels, "Closing Line", "", CAPTION, ui::At(ui::CENTER, {0, 0}, {980, 100})),
        .objectTop = ui::AddRect(labels, "Top Bar Edge", ui::At(ui::TOP, {0, -TOP_BAR_HEIGHT})),
        .tutorialHand = hand,
        .handSprite = glove,
        .circle_tutorial_1 = AddRipple(root),
        .circle_tutorial_2 = AddRipple(root),
        .lightObject = AddSpotlight(root),
        .particleTutorial = AddFireflies(root),
    });
}

}  // namespace blockpuzzle
