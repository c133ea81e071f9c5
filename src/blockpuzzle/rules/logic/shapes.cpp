/*
 * Turns the picture strings into matrices and then into footprints in four orientations, by which
 * pieces are compared. Both tables are built once, on first use, and only read afterwards;
 * building the orientations builds the shape table first. Table lookups clamp the id, so one
 * outside the table still finds a shape. A picture's place in the list is its id.
 */
#include "blockpuzzle/rules/logic/shapes.h"

#include <algorithm>

namespace blockpuzzle {
namespace {

// clang-format off
constexpr std::array<std::string_view, SHAPE_COUNT> PICTURES = {
    "###/###/###", "##/##/##", "###/###",
    "###/#../#..", "###/..#/..#", "#../#../###", "..#/..#/###",
    "#/#/#/#/#", "#####",
    ".#/##/#.", "#./##/.#", ".##/##.", "##./.##",
    ".#./###", "###/.#.", "#./##/#.", ".#/##/.#",
    "#/#/#/#", "####",
    "#../###", "###/#..", "..#/###", "###/..#", "#./#./##", ".#/.#/##", "##/#./#.", "##/.#/.#",
    "##/##",
    "#/#/#", "###",
    "##/.#", "##/#.", "#./##", ".#/##",
    "#../.#./..#", "..#/.#./#..",
    "##", "#/#",
    ".#/#.", "#./.#",
    "#",
};
// clang-format on

/// A table shape as it stands and after one, two and three quarter turns.
using Orientations = std::array<Footprint, 4>;

ShapeId Clamped(ShapeId id) {
    return std::clamp(id, 0, SHAPE_COUNT - 1);
}

const Orientations& OrientationsOf(ShapeId id) {
    static const auto table = [] {
        std::array<Orientations, SHAPE_COUNT> all;
        std::ranges::transform(ShapeTable(), all.begin(), [](const Shape& shape) {
            Orientations turns{Footprint::Of(shape)};
            for (size_t turn = 1; turn < turns.size(); ++turn) turns[turn] = turns[turn - 1].Turned();
            return turns;
        });
        return all;
    }();
    return table[Clamped(id)];
}

}  // namespace

Shape ParseShape(std::string_view picture) {
    const int height = static_cast<int>(std::ranges::count(picture, '/')) + 1;
    const int width = static_cast<int>(std::min(picture.find('/'), picture.size()));

    Shape shape(width, height);
    // A row takes width + 1 characters, its slash included: in "#../###" the place (1, 1) reads
    // character 1 * 4 + 1 = 5. Every row must be as wide as the first.
    for (const Vec2i at : shape.Places()) shape[at] = picture.at(at.y * (width + 1) + at.x) == '#' ? CELL : NO_CELL;
    return shape;
}

Footprint Footprint::Of(const Shape& shape) {
    Footprint footprint{.size = shape.Size()};
    for (const Vec2i at : shape.Places()) {
        // A gem's cell counts like a plain one.
        if (shape[at] != NO_CELL) footprint.cells |= Cells::Of(at);
    }
    return footprint;
}

Footprint Footprint::Turned() const {
    Footprint turned{.size = {size.y, size.x}};
    // The bottom row becomes the left column: in a matrix 3 wide and 2 high, (0, 0) goes to (1, 0)
    // and (2, 1) to (0, 2).
    for (const Vec2i at : cells.List()) turned.cells |= Cells::Of({size.y - 1 - at.y, at.x});
    return turned;
}

const std::array<Shape, SHAPE_COUNT>& ShapeTable() {
    static const auto table = [] {
        std::array<Shape, SHAPE_COUNT> shapes;
        std::ranges::transform(PICTURES, shapes.begin(), ParseShape);
        return shapes;
    }();
    return table;
}

const Shape& ShapeOf(ShapeId id) {
    return ShapeTable()[Clamped(id)];
}

const Footprint& FootprintOf(ShapeId id) {
    return OrientationsOf(id).front();
}

bool IsSamePiece(ShapeId first, ShapeId second, bool canRotate) {
    // The four turns come full circle, so swapping the two ids gives the same answer.
    return canRotate ? std::ranges::count(OrientationsOf(first), FootprintOf(second)) > 0 : first == second;
}

}  // namespace blockpuzzle
