#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "blockpuzzle/rules/logic/shapes.h"
#include "engine/base/archive.h"
#include "engine/base/random.h"

namespace blockpuzzle {

/// How often each shape stands in the pool, by its number written out: "1", "2", ... with no gap.
using Weights = std::map<std::string, int>;

/// What pieces are drawn from: each shape once per unit of its weight, in table order.
using Pool = std::vector<ShapeId>;

Pool BuildPool(const Weights& weights);

/// The items in a roughly random order: each draws a key below their count, and equal keys keep their order.
std::vector<int> Shuffled(const std::vector<int>& items, engine::Random& random);

}  // namespace blockpuzzle

struct ClassicBlockData {
    blockpuzzle::Weights priority;
    /// The weights that replace those of the three big shapes, while the score is low and otherwise.
    blockpuzzle::Weights priorityBigLowScore, priorityBigDefault;

    /// `priority` with the big shapes' weights for a low score or not.
    blockpuzzle::Weights Settled(bool isLowScore) const;

    void Fields(engine::Archive& field) {
        field("priority", priority);
        field("priorityBigLowScore", priorityBigLowScore);
        field("priorityBigDefault", priorityBigDefault);
    }
};

struct JourneyBlockData {
    blockpuzzle::Weights priority;

    void Fields(engine::Archive& field) { field("priority", priority); }
};

/// The spawn weights of both modes, in the form of the remote value "PriorityBlock".
struct PriorityBlock {
    ClassicBlockData classic;
    JourneyBlockData journey;

    static PriorityBlock BuiltIn();
    /// None unless the text is such a record and every pool that it makes can be dealt from.
    static std::optional<PriorityBlock> Parse(std::string_view text);

    void Fields(engine::Archive& field) {
        field("classic", classic);
        field("journey", journey);
    }
};
