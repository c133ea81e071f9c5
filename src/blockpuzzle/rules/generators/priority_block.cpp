/*
 * Turns weights into the pools that shapes are drawn from, and checks weights that arrive as text.
 * ClassicBlockData::Settled merges the classic tables into one set of weights, and BuildPool
 * writes such a set out as repeated ids. Parse accepts a record only if the classic weights, under
 * both tables for the first three shapes, and the journey weights each make a pool.
 */
#include "blockpuzzle/rules/generators/priority_block.h"

#include <algorithm>
#include <span>

using namespace blockpuzzle;

namespace {

constexpr int BIG_SHAPE_COUNT = 3;
/// Every deal shuffles the whole pool.
constexpr int64_t LARGEST_POOL = 100'000;

// The single cell has no weight: only a revive or a level deals it.
constexpr std::array shapePriority = {10, 10, 10, 2, 2, 2, 2, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3,
                                      3,  3,  3,  3, 3, 3, 3, 4, 4, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr std::array shapePriorityJourney = shapePriority;
constexpr std::array shapePriorityBlockBigLowScore = {10, 10, 10};
// With these the classic pool has 100 entries, 18 of them for the first three ids; with the low
// score table it has 112, 30 of them for those ids.
constexpr std::array shapePriorityBlockBigDefault = {6, 6, 6};

std::string KeyOf(ShapeId id) {
    return std::to_string(id + 1);
}

Weights Numbered(std::span<const int> values) {
    Weights weights;
    for (ShapeId id = 0; id < std::ssize(values); ++id) weights[KeyOf(id)] = values[id];
    return weights;
}

bool CoversFirst(const Weights& weights, int shapeCount) {
    for (ShapeId id = 0; id < shapeCount; ++id) {
        if (!weights.contains(KeyOf(id))) return false;
    }
    return true;
}

bool MakesPool(const Weights& weights) {
    // If there are n entries and keys 1 to n are all present, there can be no other key, so
    // BuildPool finds each one it asks for. Keys 1, 2 and 4 fail, as 3 is missing.
    if (weights.size() > SHAPE_COUNT || !CoversFirst(weights, static_cast<int>(weights.size()))) return false;
    int64_t total = 0;
    for (const auto& [key, weight] : weights) total += std::max(weight, 0);
    return total > 0 && total <= LARGEST_POOL;
}

bool IsUsable(const PriorityBlock& record) {
    const ClassicBlockData& classic = record.classic;
    // An empty `priority` is refused by itself, because Settled would add three keys and let it
    // pass as a pool. The big tables are checked before Settled, whose `at` throws on a missing
    // key.
    return !classic.priority.empty() && CoversFirst(classic.priorityBigLowScore, BIG_SHAPE_COUNT) &&
           CoversFirst(classic.priorityBigDefault, BIG_SHAPE_COUNT) && MakesPool(classic.Settled(true)) &&
           MakesPool(classic.Settled(false)) && MakesPool(record.journey.priority);
}

}  // namespace

Pool blockpuzzle::BuildPool(const Weights& weights) {
    Pool pool;
    // Weights of 2, 0 and 1 give the pool {0, 0, 2}; a negative weight counts as 0.
    for (ShapeId id = 0; id < std::ssize(weights); ++id)
        pool.insert(pool.end(), std::max(weights.at(KeyOf(id)), 0), id);
    return pool;
}

std::vector<int> blockpuzzle::Shuffled(const std::vector<int>& items, engine::Random& random) {
    struct Keyed {
        int key, item;
    };

    std::vector<Keyed> keyed;
    keyed.reserve(items.size());
    // Keys can repeat, and the stable sort keeps such items in their old order: 7, 8, 9 with keys
    // 2, 0, 2 become 8, 7, 9.
    for (const int item : items) keyed.push_back({random.Range(0, static_cast<int>(items.size())), item});
    std::ranges::stable_sort(keyed, {}, &Keyed::key);

    std::vector<int> shuffled(items.size());
    std::ranges::transform(keyed, shuffled.begin(), &Keyed::item);
    return shuffled;
}

Weights ClassicBlockData::Settled(bool isLowScore) const {
    const Weights& big = isLowScore ? priorityBigLowScore : priorityBigDefault;
    Weights settled = priority;
    for (ShapeId id = 0; id < BIG_SHAPE_COUNT; ++id) settled[KeyOf(id)] = big.at(KeyOf(id));
    return settled;
}

PriorityBlock PriorityBlock::BuiltIn() {
    return {.classic = {Numbered(shapePriority), Numbered(shapePriorityBlockBigLowScore),
                        Numbered(shapePriorityBlockBigDefault)},
            .journey = {Numbered(shapePriorityJourney)}};
}

std::optional<PriorityBlock> PriorityBlock::Parse(std::string_view text) {
    try {
        const auto record = engine::FromJson<PriorityBlock>(engine::Json::Parse(text));
        return IsUsable(record) ? std::optional(record) : std::nullopt;
    } catch (const engine::JsonError&) {
        return std::nullopt;
    }
}
