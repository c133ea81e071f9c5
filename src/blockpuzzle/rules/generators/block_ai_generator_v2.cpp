/*
 * Deals the tray's next set and holds the draws that the generators share. DealSet tries the
 * support path when asked, falls back to the default path when that answers nothing, and shuffles
 * the result. Both paths shuffle the weighted pool first, so taking the first shape that passes a
 * test is itself a weighted random pick. The support path keeps its working board in a Trial,
 * which PlayBest changes with each pick.
 */
#include "blockpuzzle/rules/generators/block_ai_generator_v2.h"

#include <algorithm>
#include <numeric>

#include "blockpuzzle/rules/generators/placement_rating.h"
#include "toolkit/collections/shuffle.h"

using namespace blockpuzzle;

namespace {

// The pool must not be empty, or the fall-back draw has nothing to take.
template <class Test>
ShapeId FirstOrAny(const Pool& pool, engine::Random& random, Test test) {
    const auto found = std::ranges::find_if(pool, test);
    return found != pool.end() ? *found : DrawFrom(pool, random);
}

/// Picks the most helpful shape of the pool and plays it on the trial's map.
ShapeId PlayBest(Trial& trial, const Pool& pool) {
    constexpr int LINES_WORTH_TAKING = 2;

    // A pool that is not empty gives a result here, since this trial passes over no corners;
    // `value` would throw otherwise.
    const BestPlacements best = GetMaxScoreMatrix(trial, pool).value();
    // A pick that completes one line still loses to the best rectangle builder; one that completes
    // two is played.
    const BlockDataOptimize& pick = best.byScore.score < LINES_WORTH_TAKING ? best.byRectangles : best.byScore;
    trial.map = CloneMatrixWithPlaceBlock(trial.map, pick.matrixPlace);
    return pick.shapeBlock;
}

}  // namespace

Pool blockpuzzle::ThirdPieceCandidates(const Pool& pool, ShapeId first, ShapeId second, bool canRotate) {
    Pool candidates = pool;
    std::erase_if(candidates, [&](ShapeId shape) {
        return shape == BIG_SQUARE || IsSamePiece(first, shape, canRotate) || IsSamePiece(second, shape, canRotate);
    });
    return candidates;
}

ShapeId blockpuzzle::DrawFrom(const Pool& pool, engine::Random& random) {
    return pool.at(random.Range(0, static_cast<int>(pool.size())));
}

std::vector<ShapeId> blockpuzzle::DealSet(const Deal& deal, bool wantsSupport) {
    std::vector<ShapeId> shapes;
    if (wantsSupport) shapes = BlockAIGeneratorV2::GetArrayMatrixSupport(deal);
    if (shapes.empty()) shapes = BlockAIGeneratorV2::GetArrayMatrixDefault(deal);

    // Or the piece that is sure to fit would always stand in the first slot.
    ListExtension::Shuffle(shapes, deal.random);
    return shapes;
}

std::vector<int> blockpuzzle::DealColors(int colorCount, engine::Random& random) {
    std::vector<int> colors(colorCount);
    std::iota(colors.begin(), colors.end(), 0);
    colors = Shuffled(colors, random);
    colors.resize(TRAY_SLOTS);  // a skin with too few colours repeats its first
    return colors;
}

std::vector<ShapeId> BlockAIGeneratorV2::GetArrayMatrixDefault(const Deal& deal) {
    if (deal.pool.empty()) return {};
    const Pool pool = Shuffled(deal.pool, deal.random);

    std::vector<ShapeId> shapes;
    const auto fits = [&](ShapeId shape) { return FitsAnywhere(deal.field, FootprintOf(shape)); };
    const auto isNew = [&](ShapeId shape) {
        return std::ranges::none_of(shapes, [&](ShapeId taken) { return IsSamePiece(taken, shape, deal.canRotate); });
    };
    // If nothing fits, any shape is drawn, and if every shape repeats a taken one, a repeat is, so
    // the set still reaches three.
    shapes.push_back(FirstOrAny(pool, deal.random, fits));
    while (shapes.size() < TRAY_SLOTS) shapes.push_back(FirstOrAny(pool, deal.random, isNew));
    return shapes;
}

std::vector<ShapeId> BlockAIGeneratorV2::GetArrayMatrixSupport(const Deal& deal) {
    if (deal.pool.empty()) return {};
    const Pool pool = Shuffled(deal.pool, deal.random);

    Trial trial{.map = deal.field.Blocked(), .hasDeadCentre = deal.field.HasDeadCentre(), .ratesRectangles = true};
    const ShapeId first = PlayBest(trial, pool);
    const ShapeId second = PlayBest(trial, pool);

    // Only `byScore` is read for the third, so rectangles need no rating. It is tried on the map
    // as the first two picks left it.
    trial.ratesRectangles = false;
    const auto third = GetMaxScoreMatrix(trial, ThirdPieceCandidates(pool, first, second, deal.canRotate));
    if (!third) return {};
    return {first, second, third->byScore.shapeBlock};
}

ShapeId BlockAIGeneratorV2::GetIdBlock(const Shape& matrix) {
    const auto found = std::ranges::find(ShapeTable(), matrix);
    // 0 is also the id of the table's first shape, so the caller cannot tell a miss from that
    // match.
    return found != ShapeTable().end() ? static_cast<ShapeId>(found - ShapeTable().begin()) : 0;
}

ShapeId BlockAIGeneratorV2::ConvertMatrixSpecial(ShapeId shape, engine::Random& random) {
    // Half the squares stay, and each rectangle gets a quarter.
    if (shape != BIG_SQUARE || random.Range(0, 2) != 0) return shape;
    return random.Range(0, 2) == 0 ? WIDE_RECTANGLE : TALL_RECTANGLE;
}
