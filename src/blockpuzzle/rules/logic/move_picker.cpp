#include "blockpuzzle/rules/logic/move_picker.h"

#include <limits>

namespace blockpuzzle {
namespace {

/// The sides of free cells that face a wall or a blocked cell.
int Raggedness(const Field& field) {
    const Cells free = ~field.Blocked();
    return 2 * ((free - free.LeftOf()).Count() + (free - free.Above()).Count());
}

int Merit(Field field, const Footprint& piece, Vec2i topLeft, Cells wanted) {
    constexpr int PER_LINE = 14, PER_WANTED_CELL = 10, PER_CELL_PLACED = 1;

    const Clears clears = Drop(field, piece, topLeft);
    return PER_LINE * clears.LineCount() + PER_WANTED_CELL * (clears.Covered() & wanted).Count() +
           PER_CELL_PLACED * piece.cells.Count() - Raggedness(field);
}

}  // namespace

std::optional<Move> PickMove(const Field& field, std::span<const Footprint> pieces, bool canRotate, Cells wanted) {
    std::optional<Move> best;
    int bestMerit = std::numeric_limits<int>::min();
    for (int index = 0; index < std::ssize(pieces); ++index) {
        Footprint piece = pieces[index];
        if (piece.cells.IsEmpty()) continue;
        for (int turns = 0; turns < (canRotate ? 4 : 1); ++turns, piece = piece.Turned()) {
            for (const Vec2i topLeft : FittingPlaces(field, piece).List()) {
                const int merit = Merit(field, piece, topLeft, wanted);
                if (merit <= bestMerit) continue;
                bestMerit = merit;
                best = Move{index, turns, topLeft};
            }
        }
    }
    return best;
}

}  // namespace blockpuzzle
