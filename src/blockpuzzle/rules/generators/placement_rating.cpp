/*
 * Rates shapes tried on a board map by full lines, by filled rectangles and by compactness. The
 * search runs from GetMaxScoreMatrix over the shapes, through GetPointMatrixFillBoard over the
 * places, to Rate for one placement, and KeepBetter carries the best of each rating back up. The
 * ratings intersect the map with shifted copies of itself, so one step tests all cells at once.
 */
#include "blockpuzzle/rules/generators/placement_rating.h"

namespace blockpuzzle {
namespace {

/// The top cell of every full vertical line.
Cells FullVerticals(Cells map) {
    // A cell stays here if it and the two below it are filled. Joined with the threes that start
    // three and six cells lower, that covers nine cells, so a full line leaves one cell and
    // counting cells counts lines.
    const Cells threes = map & map.Above() & map.Above().Above();
    const Cells nextThrees = threes.Above().Above().Above();
    return threes & nextThrees & nextThrees.Above().Above().Above();
}

/// The left cell of every full horizontal line.
Cells FullHorizontals(Cells map) {
    const Cells threes = map & map.LeftOf() & map.LeftOf().LeftOf();
    const Cells nextThrees = threes.LeftOf().LeftOf().LeftOf();
    return threes & nextThrees & nextThrees.LeftOf().LeftOf().LeftOf();
}

BlockDataOptimize Rate(const Trial& trial, ShapeId shape, const Footprint& footprint, Vec2i topLeft) {
    if (!IsInside(footprint, topLeft)) return {shape};
    const Cells placement = footprint.cells.Moved(topLeft);
    if (placement.Overlaps(trial.map)) return {shape, placement.Before(placement & trial.map)};

    // Full lines still stand in this map, so their cells count towards rectangles and compactness.
    const Cells map = trial.map | placement;
    return {shape, placement, GetScoreMatchCurrentBoard(map, trial.hasDeadCentre),
            trial.ratesRectangles ? CountLargeRectanglesOrSquares(map) : 0,
            trial.ratesCompactness ? CalculateCompactnessForLargeBlocks(map) : 0};
}

void KeepBetter(BestPlacements& best, const BlockDataOptimize& byScore, const BlockDataOptimize& byRectangles,
                const BlockDataOptimize& byCompacts) {
    if (byScore.score > best.byScore.score) best.byScore = byScore;
    if (byRectangles.rectangles > best.byRectangles.rectangles) best.byRectangles = byRectangles;
    if (byCompacts.compacts > best.byCompacts.compacts) best.byCompacts = byCompacts;
}

}  // namespace

int GetScoreMatchCurrentBoard(Cells map, bool hasDeadCentre) {
    if (hasDeadCentre) map -= Cells::Of(CENTRE);
    // The top left cell of the board can stand for a vertical and a horizontal line at once, so
    // the sets are counted apart; their union would make such a pair 1.
    const Cells verticals = FullVerticals(map), horizontals = FullHorizontals(map);
    return (verticals | horizontals).IsEmpty() ? 0 : verticals.Count() + horizontals.Count();
}

int CountLargeRectanglesOrSquares(Cells map) {
    int total = 0;
    // `strips` holds the top cells of the filled strips of one height, `corners` those of the rectangles made of them.
    for (Cells strips = map & map.Above(); !strips.IsEmpty(); strips &= strips.Above()) {
        // The weight is the width less one. An area 3 wide and 2 high holds two rectangles of
        // width 2 and one of width 3: 2 × 1 + 1 × 2 = 4. Turned on its side it gives 3, as height
        // adds no weight.
        int weight = 1;
        for (Cells corners = strips & strips.LeftOf(); !corners.IsEmpty(); corners &= corners.LeftOf()) {
            total += weight++ * corners.Count();
        }
    }
    return total;
}

int CalculateCompactnessForLargeBlocks(Cells map) {
    const Cells pairs = map & map.Above();
    const Cells squares = pairs & pairs.LeftOf();
    // Looks one step left and up from the top left cell but two steps right and down, since one
    // step there is still inside the square. Four empty neighbours give -4.
    const auto withNeighbourIn = [&](Cells cells) {
        return (squares & cells.RightOf()).Count() + (squares & cells.LeftOf().LeftOf()).Count() +
               (squares & cells.Below()).Count() + (squares & cells.Above().Above()).Count();
    };
    return withNeighbourIn(map) - withNeighbourIn(~map);
}

int CalculateCompactness(Cells map) {
    const int sharedSides = (map & map.LeftOf()).Count() + (map & map.Above()).Count();
    // An empty cell beside two filled ones counts once. A 2 × 2 square in the open has 4 shared
    // sides and 8 fringe cells: 8 - 8 = 0.
    const Cells fringe = (map.LeftOf() | map.RightOf() | map.Above() | map.Below()) - map;
    return 2 * sharedSides - fringe.Count();
}

Cells ClearRowsAndColumnsWin(Cells map) {
    for (const Vec2i top : FullVerticals(map).List()) map -= Cells::VerticalLine(top.x);
    // Every horizontal line crosses every vertical one, so this finds something only when no
    // vertical line was full.
    for (const Vec2i left : FullHorizontals(map).List()) map -= Cells::HorizontalLine(left.y);
    return map;
}

BlockDataOptimize GetPointMatrixAfterPlaceBoard(const Trial& trial, ShapeId shape, Vec2i topLeft) {
    return Rate(trial, shape, FootprintOf(shape), topLeft);
}

std::optional<BestPlacements> GetPointMatrixFillBoard(const Trial& trial, ShapeId shape) {
    const Footprint& footprint = FootprintOf(shape);
    std::optional<BestPlacements> best;
    for (int x = 0; x < BOARD_SIZE; ++x) {
        for (int y = 0; y < BOARD_SIZE; ++y) {
            if (trial.skipsFilledCorners && trial.map.Has({x, y})) continue;
            const BlockDataOptimize rated = Rate(trial, shape, footprint, {x, y});
            // The first place tried seeds all three ratings, even if the shape does not fit there,
            // so a result does not prove that the shape has room.
            if (!best) best = {rated, rated, rated};
            KeepBetter(*best, rated, rated, rated);
        }
    }
    return best;
}

std::optional<BestPlacements> GetMaxScoreMatrix(const Trial& trial, std::span<const ShapeId> shapes) {
    std::optional<BestPlacements> best;
    std::bitset<SHAPE_COUNT> seen;
    for (const ShapeId shape : shapes) {
        if (seen.test(shape)) continue;  // a repeat can only tie
        seen.set(shape);

        const std::optional<BestPlacements> own = GetPointMatrixFillBoard(trial, shape);
        if (!own) continue;
        if (!best) best = {own->byScore, own->byScore, own->byScore};
        KeepBetter(*best, own->byScore, own->byRectangles, own->byCompacts);
    }
    return best;
}

}  // namespace blockpuzzle
