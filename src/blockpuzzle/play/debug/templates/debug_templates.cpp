/*
 * Builds two pieces of developer interface in code: the cheat panel with its toggle, and a card
 * for debug text. Three button captions go into the cheat component's Refs, so the buttons must
 * exist before the component, while a click can only be connected once the component exists. The
 * grid therefore records each button with its handler as it is laid out, and the connections are
 * made in one pass at the end.
 */
#include "blockpuzzle/play/debug/templates/debug_templates.h"

#include "blockpuzzle/play/debug/canvas_debug.h"
#include "blockpuzzle/play/debug/cheat_component.h"
#include "engine/engine.h"
#include "look/look.h"

namespace blockpuzzle {
namespace {

using engine::Ref;
using Cheat = void (CheatComponent::*)();

// Two columns need 2 * 440 + 20 = 900 of the panel's width of 980. The 17 cells make nine rows, 9
// * 130 + 8 * 14 = 1282 high, against 1470 less the 120 kept free at the top.
constexpr Vec2 CELL_SIZE{440, 130};

/// Two columns of cheats, whose buttons are connected once the component exists.
class CheatGrid {
public:
    explicit CheatGrid(const Ref<engine::Node>& panel)
        : _grid(ui::AddRect(panel, "Cheats", ui::Stretch({.top = 120}))) {
        _grid->AddComponent<ui::Grid>(ui::Grid::Options{.columns = 2, .cell = CELL_SIZE, .spacing = {20, 14}});
    }

    // Returns the caption rather than the button, so that the caller can hand it to the component.
    // The button itself stays in `_cheats` until ConnectTo.
    Ref<ui::Label> AddButton(const char* caption, Cheat cheat, look::Tone tone = look::Tone::Sky) {
        auto button = look::AddButton(_grid, caption, {.tone = tone, .text = caption, .fontSize = 40},
                                      ui::At(ui::CENTER, {0, 0}, CELL_SIZE));
        _cheats.emplace_back(button, cheat);
        return look::CaptionOf(button);
    }

    /// A number field with its button beside it.
    Ref<ui::InputField> AddField(const std::string& name, const char* caption, Cheat cheat) {
        // A field fills two cells, the well and then its button. They share a row only while an
        // even number of cells comes before them, so fields are added ahead of the single buttons.
        auto well = look::AddWell(_grid, name + " Field", ui::At(ui::CENTER, {0, 0}, CELL_SIZE), look::Ground::Paper);
        auto field = well->AddComponent<ui::InputField>(ui::InputField::Refs{
            .label = ui::AddLabel(well, "Text", "", look::text::INK_LABEL),
            .placeholder = ui::AddLabel(well, "Placeholder", name, look::text::INK_NOTE),
        });
        AddButton(caption, cheat, look::Tone::Gold);
        return field;
    }

    // Call it once, after the last button is added: a later button would stay unconnected, and a
    // second call would connect every handler again.
    void ConnectTo(const Ref<CheatComponent>& component) const {
        for (const auto& [button, cheat] : _cheats) button->clicked.Connect(component, cheat);
    }

private:
    Ref<ui::Rect> _grid;
    std::vector<std::pair<Ref<ui::Button>, Cheat>> _cheats;
};

}  // namespace

void AddCheatPanel(const Ref<engine::Node>& scene) {
    auto canvas = ui::AddCanvas(scene, "Cheat Canvas", {"Overlay", 10});
    auto toggle = look::AddIconButton(canvas, "Cheat", "icons/bulb", ui::At(ui::TOP_RIGHT, {-95, -360}));

    auto cheats = ui::AddRect(canvas, "Cheat Panel");
    look::AddDim(cheats);
    const look::Panel panel = look::AddPanel(cheats, {.size = {980, 1470}});
    panel.title->SetText("Cheats");

    CheatGrid grid(panel.frame);
    CheatComponent::Refs refs{.panelCheat = cheats};
    refs._tmpInputScore = grid.AddField("Score", "Set Score", &CheatComponent::OnClickCheatScore);
    refs._tmpInputChooseLevel = grid.AddField("Level", "Jump To Level", &CheatComponent::OnClickJumpToLevel);
    refs._tmpInputChooseJourney = grid.AddField("Journey", "Jump To Journey", &CheatComponent::OnClickJumpToJourney);
    grid.AddButton("Game Over", &CheatComponent::OnClickGameOver);
    grid.AddButton("Continue", &CheatComponent::OnClickContinue);
    grid.AddButton("No Space", &CheatComponent::OnClickNoSpace);
    grid.AddButton("Pass Journey", &CheatComponent::OnClickPassJourney);
    grid.AddButton("Combo", &CheatComponent::OnClickCombo);
    grid.AddButton("Heart", &CheatComponent::OnClickHeart);
    grid.AddButton("High Score", &CheatComponent::OnClickHightScore);
    grid.AddButton("Clear Board", &CheatComponent::OnClickClearBoard);
    // The three rule switches keep their captions in `refs`. This has to happen before the
    // component is added, because its constructor takes `refs` by value.
    refs.txtRotate = grid.AddButton("Rotate", &CheatComponent::OnClickChangeRotate, look::Tone::Mint);
    refs.txtDeadBlock = grid.AddButton("Dead Block", &CheatComponent::OnClickChangeBlockCenter, look::Tone::Mint);
    refs.txtWinLineDeadBlock =
        grid.AddButton("Win Line Dead Block", &CheatComponent::OnClickWinLineContainDeadBlock, look::Tone::Mint);

    // The component sits on the canvas and not on the panel, so hiding the panel leaves it active
    // to answer the toggle.
    auto component = canvas->AddComponent<CheatComponent>(refs);
    grid.ConnectTo(component);
    toggle->clicked.Connect(component, &CheatComponent::OnClickCheat);
    panel.close->clicked.Connect(component, &CheatComponent::ClickClose);
}

void BuildDebugText(Ref<engine::Object> root) {
    root->AddComponent<ui::Canvas>(render::Sorting("System", 0));
    auto card = look::AddCard(root, "Card", ui::Band(ui::BOTTOM, 480, 600, 40));
    auto text = ui::AddLabel(card, "Text", "", look::text::BODY.Sized(34).Aligned(ui::TOP_LEFT),
                             ui::Stretch(engine::Insets::All(36)));
    // The close button needs the component as its target, so the component is added within this
    // expression and is given the label made above.
    look::AddCloseButton(card, ui::At(ui::TOP_RIGHT, {-40, -10}))
        ->clicked.Connect(root->AddComponent<CanvasDebug>(text), &CanvasDebug::CloseCanvas);
}

}  // namespace blockpuzzle
