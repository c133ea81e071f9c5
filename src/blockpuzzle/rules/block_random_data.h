#pragma once

#include <array>
#include <deque>
#include <optional>

#include "blockpuzzle/rules/generators/priority_block.h"

/// What the run deals pieces from: the shapes' weights, each mode's pool, and the deck of colours.
class BlockRandomData {
public:
    static constexpr std::array<Color, 9> shapeColors = {
        Color::Hex(0x29d5b1), Color::Hex(0x48bee1), Color::Hex(0xe36459), Color::Hex(0x92dc61), Color::Hex(0xee6983),
        Color::Hex(0x44cb89), Color::Hex(0xf49554), Color::Hex(0xffc651), Color::Hex(0x7b8ed2)};

    static BlockRandomData& getSharedInstance();

    /// Takes the remote weights, unless they cannot be dealt from. A pool that is already built stays as it is.
    void SetDataPriorityBlockRemote();
    /// The current mode's pool. It is built once a run, so the score at the first classic deal settles the weights of
    /// the big shapes.
    const blockpuzzle::Pool& GetListShape();
    /// The sum of the current mode's weights.
    int GetCountShapeRandom() const;

    /// Clamps the index into the shape table.
    static const blockpuzzle::Shape& GetShapeWithIndex(int index) { return blockpuzzle::ShapeOf(index); }

    /// A shape of the pool with the deck's next colour.
    struct Draw {
        const blockpuzzle::Shape& shape;
        int shapeIndex;
    };
    static Draw GetShapeFromIndex(int index);
    static Draw GetRandomShape();

    /// Deals a fresh deck: three different colours of the current skin.
    static void CreateRandIndexColorData();
    static int GetRandIndexColorData();
    static std::vector<int> ShuffleList(const std::vector<int>& list);

private:
    BlockRandomData() = default;

    PriorityBlock priorityBlock = PriorityBlock::BuiltIn();
    std::optional<blockpuzzle::Pool> blockShapeListClassic, blockShapeListJourney;
    std::deque<int> listShapeIndex;
};
