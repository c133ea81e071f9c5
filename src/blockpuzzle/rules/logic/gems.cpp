/*
 * Decides whether a dealt piece carries a gem and of which kind, then marks one of its cells.
 * While some kind is still uncovered, the covered ones get no share.
 */
#include "blockpuzzle/rules/logic/gems.h"

#include <algorithm>

namespace blockpuzzle {

int GemForRoll(std::span<const GemNeed> needs, GemChance chance, int roll) {
    const auto uncovered = std::ranges::count(needs, false, &GemNeed::isCovered);
    const auto open = uncovered > 0 ? uncovered : std::ranges::count(needs, false, &GemNeed::isCollected);
    const int ratio = uncovered > 0 ? chance.whileMissing : chance.whenCovered;

    int64_t reach = 0;
    for (const GemNeed& need : needs) {
        if (need.isCollected || (need.isCovered && ratio == chance.whileMissing)) continue;
        // Each open kind takes the next slice of the roll. With a chance of 50 and three open
        // kinds a slice is 16, so rolls 0 to 15 give the first kind, and 48 and above none. When
        // every kind is collected, `open` is 0 but the loop skips them all before dividing.
        reach += ratio / open;
        if (roll < reach) return need.kind;
    }
    return NO_GEM;
}

void MarkGemCell(Shape& shape, engine::Random& random) {
    std::vector<Vec2i> cells = shape.Places();
    // Only plain cells qualify, and a shape without one is left unchanged.
    std::erase_if(cells, [&](Vec2i at) { return shape[at] != CELL; });
    if (!cells.empty()) shape[cells[random.Range(0, static_cast<int>(cells.size()))]] = GEM_CELL;
}

}  // namespace blockpuzzle
