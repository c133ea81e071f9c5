/*
 * Chooses a move by trying each piece, turn and fitting place on a copy of the field and keeping
 * the one with the highest merit. Merit adds points for lines, wanted items hit and cells placed,
 * plus how full the lines of the remaining wanted items are, and subtracts the raggedness of the
 * free space.
 */
#include "blockpuzzle/rules/logic/move_picker.h"

#include <algorithm>
#include <limits>

namespace blockpuzzle {
namespace {

/// The sides of free cells that face a wall or a blocked cell.
int Raggedness(const Field& field) {
    const Cells free = ~field.Blocked();
    // Counts the free cells whose right or lower neighbour isn't free. Every run of free cells has
    // two ends, so doubling covers the left and upper sides as well. An empty board gives 2 * (9 +
    // 9) = 36, and a dead centre raises that to 40 by splitting two lines.
    return 2 * ((free - free.LeftOf()).Count() + (free - free.Above()).Count());
}

/// For each of these cells, the filled cells of the fuller of its two lines that can clear.
int Nearness(const Field& field, Cells cells) {
    if (cells.IsEmpty()) return 0;

    const bool isCentreBarred = field.centre == GameDefine::MODE_DEAD_BLOCK::DEFAULT;
    const auto filled = [&](Cells line) {
        // A line that can't clear counts as empty, so fullness there doesn't attract moves.
        return isCentreBarred && line.Has(CENTRE) ? 0 : (line & field.Blocked()).Count();
    };
    int total = 0;
    for (const Vec2i cell : cells.List()) {
        total += std::max(filled(Cells::VerticalLine(cell.x)), filled(Cells::HorizontalLine(cell.y)));
    }
    return total;
}

// Takes the field by value, because `Drop` changes it and throws if the piece doesn't fit.
int Merit(Field field, const Footprint& piece, Vec2i topLeft, const Items& items) {
    constexpr int PER_LINE = 14, PER_ITEM_HIT = 14, PER_CELL_PLACED = 1;

    const Clears clears = Drop(field, piece, topLeft);
    const Cells hit = clears.Covered();
    // `Drop` empties every covered cell, but these items outlast a clear, so they must be put back
    // before the rest of the board is judged.
    field.occupied |= items.whole;
    return PER_LINE * clears.LineCount() + PER_ITEM_HIT * (hit & items.wanted).Count() +
           PER_CELL_PLACED * piece.cells.Count() + Nearness(field, items.wanted & field.occupied) - Raggedness(field);
}

// The cell is in the shape's own coordinates and must be moved by the same `topLeft` as the piece.
Cells GemCellOf(const Shape& shape) {
    for (const Vec2i at : shape.Places()) {
        if (shape[at] == GEM_CELL) return Cells::Of(at);
    }
    return {};
}

}  // namespace

std::optional<Move> PickMove(const Field& field, std::span<const Shape> pieces, bool canRotate, const Items& items) {
    std::optional<Move> best;
    int bestMerit = std::numeric_limits<int>::min();
    for (int index = 0; index < std::ssize(pieces); ++index) {
        Shape shape = pieces[index];
        // The shape turns together with the counter, so `turns` is the number of quarter turns the
        // player has to make.
        for (int turns = 0; turns < (canRotate ? 4 : 1); ++turns, shape = shape.Turned()) {
            const Footprint piece = Footprint::Of(shape);
            if (piece.cells.IsEmpty()) break;

            const Cells gem = GemCellOf(shape);
            for (const Vec2i topLeft : FittingPlaces(field, piece).List()) {
                const int merit = Merit(field, piece, topLeft, {items.wanted | gem.Moved(topLeft), items.whole});
                // On a tie the earlier find stays: the lower piece index, then fewer turns, then
                // the smaller x and y.
                if (merit <= bestMerit) continue;
                bestMerit = merit;
                best = Move{index, turns, topLeft};
            }
        }
    }
    return best;
}

}  // namespace blockpuzzle
