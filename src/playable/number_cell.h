#pragma once

#include <array>

#include "blockpuzzle/rules/logic/grid.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"

namespace playable {

/// A board's cells by column and row, row 0 at the bottom. An emptied slot holds none.
template <class Cell>
using CellTable = blockpuzzle::Grid<engine::Ref<Cell>>;

/// A board's numbers as they read on the screen, top row first.
template <size_t ROWS, size_t COLUMNS>
using NumberTable = std::array<std::array<int, COLUMNS>, ROWS>;

template <size_t ROWS, size_t COLUMNS>
int NumberAt(const NumberTable<ROWS, COLUMNS>& table, Vec2i place) {
    return table.at(ROWS - 1 - place.y).at(place.x);
}

/// The two cells of a scripted pair.
using Step = std::array<Vec2i, 2>;

/// What the cells of all three playable boards are: a number at a place, which may accept a pick and may fall.
class NumberCell : public engine::Component {
public:
    int Number = 0;
    /// A fall changes it at once.
    Vec2i GridPos{0};
    bool IsEnable = false;

    void SetEnable(bool enable) { IsEnable = enable; }
    void MoveDown(int rows);
    engine::Routine LocalMove(float time, Vec2 target);

protected:
    /// `spacing` is the distance between the cells of its board.
    explicit NumberCell(float spacing) : _spacing(spacing) {}

private:
    float _spacing;
    engine::RoutineHandle _localMove;
};

/// The light on a cell that the player should pick. It breathes for as long as it shows.
class HintGlow : public render::SpriteRenderer {
public:
    using SpriteRenderer::SpriteRenderer;

    void Show(bool shown, Ease easeCurve);

private:
    tween::Handle _pulse;
};

}  // namespace playable
