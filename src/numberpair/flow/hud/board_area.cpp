#include "numberpair/flow/hud/board_area.h"

#include "engine/engine.h"
#include "numberpair/board/model/zq_board_item_data.h"
#include "numberpair/flow/game_world.h"

void numberpair::BoardArea::Layout() {
    constexpr float FEWEST_LINES = 10, MOST_LINES = 14;
    // In world units: a cell, and what the board asks of the area for each line, rounding up to halves.
    constexpr float CELL = 1.35f, AREA_PER_LINE = 1.5f, ROUNDING_SLACK = 0.4f;

    const float cell = CELL * GameWorld::ScaleOnScreen() / Parent()->WorldScale().y;
    const float room = ui::RectOf(Parent())->Size().y - HEADER - FOOTER;
    const float lines = std::clamp(std::floor(room / cell), FEWEST_LINES, MOST_LINES);

    // What is left over goes below the boosters, so that the score stays with the board on a tall screen.
    ui::RectOf(this)->SetPlace(ui::At(ui::TOP, {0, -HEADER}, Vec2(LINE_WIDTH, lines) * cell).Pivot(ui::TOP));
    _lowestPoint->SetPosition(Position() - Vec2(0, lines * AREA_PER_LINE - ROUNDING_SLACK));
}
