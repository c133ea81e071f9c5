#include "blockpuzzle/rules/generators/alternative_generators.h"

#include <algorithm>

#include "blockpuzzle/rules/generators/placement_rating.h"

using namespace blockpuzzle;

namespace BlockAIGenerator {
namespace {

/// A place's neighbourhood holds the cells that differ from it by less than these.
constexpr int X_MAX = 3, Y_MAX = 3;
constexpr Vec2i REACH{X_MAX - 1, Y_MAX - 1};

Cells Neighbourhood(Vec2i place) {
    Cells cells;
    for (int x = -REACH.x; x <= REACH.x; ++x) {
        for (int y = -REACH.y; y <= REACH.y; ++y) cells |= Cells::Of(place + Vec2i(x, y));
    }
    return cells;
}

/// The cells of the first placement that covers the place with its matrix inside the neighbourhood.
std::optional<Cells> CheckMatrixCanFill(Cells map, const Footprint& shape, Vec2i place) {
    const Vec2i first = place - REACH, last = place + REACH - shape.size + 1;
    for (int x = first.x; x <= last.x; ++x) {
        for (int y = first.y; y <= last.y; ++y) {
            if (!IsInside(shape, {x, y})) continue;
            const Cells cells = shape.cells.Moved({x, y});
            if (cells.Has(place) && !cells.Overlaps(map)) return cells;
        }
    }
    return std::nullopt;
}

/// The lines across one axis of the matrix (0 for x, 1 for y) that have a gap.
std::vector<int> LinesWithGaps(const Shape& matrix, int axis) {
    std::vector<int> lines;
    const std::vector<Vec2i> places = matrix.Places();
    for (int line = 0; line < matrix.Size()[axis]; ++line) {
        const auto isGap = [&](Vec2i at) { return at[axis] == line && matrix[at] != CELL; };
        if (std::ranges::any_of(places, isGap)) lines.push_back(line);
    }
    return lines;
}

}  // namespace

std::vector<std::optional<ShapeId>> GetBlockNeedFillInBoard(const Deal& deal) {
    const Cells map = deal.field.Blocked();
    std::vector<std::optional<ShapeId>> shapes;
    Cells used;
    for (const RatedPlace& place : CalculatorPointTileInBoard(map, GetRowColHighPoint(map))) {
        if (used.Has(place.position)) continue;
        const std::optional<Plug> plug = GetMatrixFixTile(map, place.position, deal.pool);
        if (plug) used |= plug->cells;
        shapes.push_back(plug ? std::optional(plug->shape) : std::nullopt);
        if (shapes.size() == GameDefine::NUMBER_BLOCK_AI) break;
    }
    return shapes;
}

std::vector<HighPoint> GetRowColHighPoint(Cells map) {
    std::vector<HighPoint> lines;
    for (int x = 0; x < BOARD_SIZE; ++x) lines.push_back({(map & Cells::VerticalLine(x)).Count(), true, x});
    for (int y = 0; y < BOARD_SIZE; ++y) lines.push_back({(map & Cells::HorizontalLine(y)).Count(), false, y});
    std::ranges::stable_sort(lines, std::greater(), &HighPoint::count);
    return lines;
}

std::vector<RatedPlace> CalculatorPointTileInBoard(Cells map, const std::vector<HighPoint>& rowAndColList) {
    std::vector<RatedPlace> pointList;
    for (const Vec2i place : Cells::All().List()) {
        pointList.push_back({GetPointTileInMatrix(map, place, rowAndColList), place});
    }
    std::ranges::stable_sort(pointList, std::greater(), &RatedPlace::value);
    return pointList;
}

int GetPointTileInMatrix(Cells map, Vec2i place, const std::vector<HighPoint>& rowAndColList) {
    constexpr size_t FULLEST_LINES = 3;
    constexpr int FULL_LINE_BONUS = 2;

    const Cells beside = Cells::Of(place).LeftOf() | Cells::Of(place).RightOf();
    if (map.Has(place) || map.HasAll(beside.Above() | beside.Below())) return 0;

    int value = (map & Neighbourhood(place)).Count();
    for (const HighPoint& line : std::span(rowAndColList).first(std::min(FULLEST_LINES, rowAndColList.size()))) {
        if (line.line == (line.isVertical ? place.x : place.y)) value += FULL_LINE_BONUS;
    }
    return value;
}

std::optional<Plug> GetMatrixFixTile(Cells map, Vec2i place, const Pool& pool) {
    for (const ShapeId shape : pool) {
        if (const auto cells = CheckMatrixCanFill(map, FootprintOf(shape), place)) return Plug{shape, *cells};
    }
    return std::nullopt;
}

Shape RemoveOneRowsAndColumns(const Shape& matrix) {
    const std::vector<int> xs = LinesWithGaps(matrix, 0), ys = LinesWithGaps(matrix, 1);
    if (xs.empty() || ys.empty()) return Shape(1, 1, NO_CELL);

    Shape rest(static_cast<int>(xs.size()), static_cast<int>(ys.size()));
    for (const Vec2i at : rest.Places()) rest[at] = matrix(xs[at.x], ys[at.y]);
    return rest;
}

}  // namespace BlockAIGenerator

std::vector<ShapeId> BlockAIGeneratorV3::GetArrayMatrixSupport(const Deal& deal) {
    Pool pool;
    for (const ShapeId shape : Shuffled(deal.pool, deal.random)) {
        if (shape != BIG_SQUARE) pool.push_back(shape);
        pool.push_back(BIG_SQUARE);
    }

    const Trial trial{.map = deal.field.Blocked(),
                      .hasDeadCentre = deal.field.HasDeadCentre(),
                      .ratesRectangles = true,
                      .ratesCompactness = true,
                      .skipsFilledCorners = true};
    const std::optional<BestPlacements> best = GetMaxScoreMatrix(trial, pool);
    if (!best) return {};

    const ShapeId first = best->byScore.shapeBlock;
    const ShapeId second = ConvertMatrixSpecial(best->byRectangles.shapeBlock, deal.random);
    const ShapeId third = ConvertMatrixSpecial(best->byCompacts.shapeBlock, deal.random);
    if (!IsSamePiece(first, third, deal.canRotate) && !IsSamePiece(second, third, deal.canRotate)) {
        return {first, second, third};
    }

    const Pool others = ThirdPieceCandidates(pool, first, second, deal.canRotate);
    if (others.empty()) return {};
    return {first, second, DrawFrom(others, deal.random)};
}

ShapeId BlockAIGeneratorV3::ConvertMatrixSpecial(ShapeId shape, engine::Random& random) {
    if (shape != BIG_SQUARE || random.Range(0, 3) % 2 != 0) return shape;
    return random.Range(0, 2) == 0 ? WIDE_RECTANGLE : TALL_RECTANGLE;
}
