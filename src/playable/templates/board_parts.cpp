/*
 * Assembles the boards' common parts and fixes how their sizes and positions follow from the
 * cells.
 */
#include "playable/templates/board_parts.h"

namespace playable {

using engine::Ref;

Ref<engine::Object> AddBoard(const Ref<engine::Node>& parent, const BoardLook& look) {
    constexpr float RIM = 0.2f, ROOM_FOR_SHADOW = 0.4f;

    const Vec2 area = Vec2(look.cells) * look.spacing;
    const auto board = parent->AddChild("Board");
    board->SetLocalPosition(look.center);
    // The mask reaches one rim beyond the cells and leaves out the headroom and the card's shadow.
    board->AddComponent<render::SpriteMask>(area + 2 * RIM);
    // Raising the card by half the headroom keeps its lower edge in place: with a headroom of 2 it
    // is 2 taller and 1 higher.
    render::AddSprite(board, "Card", "number/card", OnBoard(CARD), {0, look.headroom / 2})
        ->SetSize(area + Vec2(0, look.headroom) + 2 * (RIM + ROOM_FOR_SHADOW));

    auto cells = board->AddChild("Cells");
    // Centres the cells on the board. Nine columns 1 apart start at (1 - 9) / 2 = -4, which puts
    // column 4 at 0.
    cells->SetLocalPosition((look.spacing - area) / 2.0f);
    return cells;
}

Ref<render::SpriteRenderer> AddSquare(const Ref<engine::Node>& parent, std::string name, render::Sprite sprite,
                                      render::Sorting sorting, float side) {
    auto square = render::AddSprite(parent, std::move(name), std::move(sprite), sorting);
    square->SetSize(Vec2(side));
    return square;
}

Ref<HintGlow> AddHintGlow(const Ref<engine::Node>& cell, float side) {
    constexpr float WITH_HALO = 1.3f;

    auto glow = cell->AddChild("Hint Glow")->AddComponent<HintGlow>("playable/glow", OnBoard(GLOW));
    // Larger than the cell, so that the halo shows around the tile in front of it.
    glow->SetSize(Vec2(side * WITH_HALO));
    glow->SetActive(false);
    return glow;
}

Ref<ui::Label> AddWorldLabel(const Ref<engine::Node>& parent, std::string name, const ui::TextStyle& style,
                             render::Sorting sorting, Vec2 position) {
    auto label = ui::AddLabel(parent, std::move(name), "", style, ui::At(ui::CENTER, position));
    // Sorted like a sprite, so that the text can lie between the board's layers.
    label->SetSorting(sorting.LayerName(), sorting.Order());
    return label;
}

Ref<FittedCamera> AddCamera(const Ref<engine::Node>& parent, Color background) {
    return parent->AddChild("Camera")->AddComponent<FittedCamera>(background);
}

}  // namespace playable
