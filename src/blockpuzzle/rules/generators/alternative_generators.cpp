/*
 * Deals shapes in two separate ways. The first rates every cell by how crowded its surroundings
 * are, walks the cells from the highest rating down and looks for a pool shape that covers each on
 * free cells, stopping after two answers. The second builds a pool rich in big squares, rates its
 * shapes over the whole board in one search and takes one winner per rating, drawing another third
 * piece when that winner repeats an earlier one. Neither changes the board it is given.
 */
#include "blockpuzzle/rules/generators/alternative_generators.h"

#include <algorithm>

#include "blockpuzzle/play/utilities.h"
#include "blockpuzzle/rules/generators/placement_rating.h"
#include "engine/base/log.h"

using namespace blockpuzzle;
using engine::log::Info;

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

/// The cells that the shape fills from this corner of the place's neighbourhood, if all are free and one is the place.
std::optional<Cells> CheckMatrixCanFillWithIndex(Cells map, const Footprint& shape, Vec2i corner, Vec2i place) {
    Cells cells;
    for (const Vec2i own : shape.cells.List()) {
        // `place - REACH` is where the neighbourhood starts. With place (4, 4), corner (1, 0) and
        // own cell (1, 2), `at` is (2, 2) and the cell is (4, 4), the place itself.
        const Vec2i at = corner + own, cell = place - REACH + at;
        const bool isFree = IsOnBoard(cell) && !map.Has(cell);
        Info("BlockAIGenerator CheckMatrixCanFillWithIndex {}{} {} {} {}", isFree ? "" : "Fail ", place.x, place.y,
             at.x, at.y);
        if (!isFree) return std::nullopt;
        cells |= Cells::Of(cell);
    }
    return cells.Has(place) ? std::optional(cells) : std::nullopt;
}

/// The first such placement with its matrix inside the neighbourhood.
std::optional<Cells> CheckMatrixCanFill(Cells map, const Footprint& shape, Vec2i place) {
    // The neighbourhood is 5 by 5, so a shape of size (3, 2) has corners 0 to 2 in x and 0 to 3 in
    // y. A shape longer than 5 gives a negative limit and is not tried.
    const Vec2i lastCorner = 2 * REACH + 1 - shape.size;
    for (int x = 0; x <= lastCorner.x; ++x) {
        for (int y = 0; y <= lastCorner.y; ++y) {
            if (const auto cells = CheckMatrixCanFillWithIndex(map, shape, {x, y}, place)) return cells;
        }
    }
    return std::nullopt;
}

void LogPlug(const Plug& plug) {
    for (const Vec2i cell : plug.cells.List()) Info("BlockAIGenerator V tileFix {} {}", cell.x, cell.y);
    const Shape& shape = ShapeOf(plug.shape);
    for (const Vec2i at : shape.Places()) Info("BlockAIGenerator matrixResult {} {} {}", at.x, at.y, shape[at]);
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
        const std::string position = fmt::format("({}, {})", place.position.x, place.position.y);
        Info("BlockAIGenerator Value: {}, Position: {}", place.value, position);
        // One plug may cover several highly rated places; those are passed over and use up neither
        // of the two answers.
        if (used.Has(place.position)) continue;

        Info("BlockAIGenerator Value: real {}, Position: {}", place.value, position);
        const std::optional<Plug> plug = GetMatrixFixTile(map, place.position, deal.pool);
        if (plug) used |= plug->cells;
        // A place that nothing plugs still uses up an answer, so no lower rated place is tried in
        // its stead.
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

    // Above and below these two lie the four diagonal neighbours; a free place with all four
    // blocked rates 0, like a filled one.
    const Cells beside = Cells::Of(place).LeftOf() | Cells::Of(place).RightOf();
    if (map.Has(place) || map.HasAll(beside.Above() | beside.Below())) return 0;

    int value = (map & Neighbourhood(place)).Count();
    Info("GetPointTileInMatrix {} {} 0 {}", place.x, place.y, value);
    // One vertical and one horizontal line run through a place, so the bonus is 4 at most: 7
    // blocked cells nearby and two of the fullest lines give 11. The min keeps `first` within the
    // list, as a span requires.
    for (const HighPoint& line : std::span(rowAndColList).first(std::min(FULLEST_LINES, rowAndColList.size()))) {
        if (line.line == (line.isVertical ? place.x : place.y)) value += FULL_LINE_BONUS;
    }
    return value;
}

std::optional<Plug> GetMatrixFixTile(Cells map, Vec2i place, const Pool& pool) {
    for (const ShapeId shape : pool) {
        if (const auto cells = CheckMatrixCanFill(map, FootprintOf(shape), place)) {
            const Plug plug{shape, *cells};
            LogPlug(plug);
            return plug;
        }
    }
    Info("BlockAIGenerator Value: real not Match {} {}", place.x, place.y);
    return std::nullopt;
}

Shape RemoveOneRowsAndColumns(const Shape& matrix) {
    // A gap lies on one line of each axis, so the two lists are empty together, and only when the
    // matrix has no gap.
    const std::vector<int> xs = LinesWithGaps(matrix, 0), ys = LinesWithGaps(matrix, 1);
    if (xs.empty() || ys.empty()) return Shape(1, 1, NO_CELL);

    Shape rest(static_cast<int>(xs.size()), static_cast<int>(ys.size()));
    for (const Vec2i at : rest.Places()) rest[at] = matrix(xs[at.x], ys[at.y]);
    return rest;
}

}  // namespace BlockAIGenerator

std::vector<ShapeId> BlockAIGeneratorV3::GetArrayMatrixSupport(const Deal& deal) {
    const int filled = deal.field.Blocked().Count();
    Info("ConvertMapBoardToMatrix0_1 pointMatrix {}", filled);
    Info("pointMap {}", filled);

    // Each entry brings a big square, so one stands first or second even if the deal's pool has
    // none. GetMaxScoreMatrix rates it only once; what the square gains is the early position,
    // which wins ties.
    Pool pool;
    for (const ShapeId shape : Shuffled(deal.pool, deal.random)) {
        if (shape != BIG_SQUARE) pool.push_back(shape);
        pool.push_back(BIG_SQUARE);
    }

    // All three winners are rated on this same map; unlike in BlockAIGeneratorV2, no pick is
    // played before the next.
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
    for (const ShapeId shape : {first, second})
        Utilities::LogMatrix(ShapeOf(shape), "BlockAIGeneratorV3 matrixResult ");
    // The first and second are not compared and may be the same piece; only the third must differ
    // from both.
    if (!IsSamePiece(first, third, deal.canRotate) && !IsSamePiece(second, third, deal.canRotate)) {
        return {first, second, third};
    }

    // This filters out the big squares added above, so the draw follows the weights of the deal's
    // own pool.
    const Pool others = ThirdPieceCandidates(pool, first, second, deal.canRotate);
    if (others.empty()) return {};
    return {first, second, DrawFrom(others, deal.random)};
}

ShapeId BlockAIGeneratorV3::ConvertMatrixSpecial(ShapeId shape, engine::Random& random) {
    // Range leaves out its upper end: of 0, 1 and 2, only 1 keeps the square, and each rectangle
    // gets a third. Other shapes return before a random number is drawn.
    if (shape != BIG_SQUARE || random.Range(0, 3) % 2 != 0) return shape;
    return random.Range(0, 2) == 0 ? WIDE_RECTANGLE : TALL_RECTANGLE;
}
