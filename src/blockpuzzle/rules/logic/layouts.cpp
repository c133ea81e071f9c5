/*
 * Turns small text pictures into the boards of restarts and tutorial lessons. `Drawn` parses a
 * picture into a set of cells and moves it into place, and `Colored` makes board content from such
 * a set, asking a callback for each cell's colour. `IntroColor` stands apart and colours single
 * cells by their diagonal.
 */
#include "blockpuzzle/rules/logic/layouts.h"

#include "blockpuzzle/rules/logic/field.h"

namespace blockpuzzle {
namespace {

constexpr std::array<std::string_view, RESTART_LAYOUT_COUNT> RESTART_PICTURES = {
    "#......../.########/.########/........./#......../#......../#......../#......../#........",
    "........./........./........./.#######./.#######./.#######./........./........./.........",
    "........./.########/.########/...#.#.../...#.#.../...#.#.../.########/.########/.........",
    "........./.########/.########/.......##/.......##/.......##/.########/.########/.........",
    "........./.###.####/.###.####/.......##/........./.......##/.###.####/.###.####/.........",
    "........./.###.####/.###.####/#.......#/#......../#.......#/.###.####/.###.####/.........",
};

// Holds each colour from 0 to 6 once, so its size also serves as the upper bound for a random
// colour in `TutorialContent`.
constexpr std::array RAINBOW = {1, 6, 3, 2, 5, 0, 4};

// The picture moved by `topLeft` must stay on the board, as `Moved` doesn't check it.
Cells Drawn(std::string_view picture, Vec2i topLeft = {0, 0}) {
    return Footprint::Of(ParseShape(picture)).cells.Moved(topLeft);
}

template <class ColorOf>
BoardContent Colored(Cells cells, ColorOf colorOf) {
    BoardContent content(BOARD_SIZE, BOARD_SIZE);
    for (const Vec2i cell : cells.List()) content[cell] = TileData(colorOf(cell));
    return content;
}

}  // namespace

Cells RestartLayout(int index) {
    // `at` throws for an index outside 0 to 5.
    return Drawn(RESTART_PICTURES.at(index));
}

BoardContent ColoredByColumn(Cells cells) {
    return Colored(cells, [](Vec2i cell) { return cell.x; });
}

BoardContent TutorialContent(TutorialLayout layout, engine::Random& random) {
    switch (layout) {
        case TutorialLayout::ThreeAcross: return ColoredByColumn(Drawn("####.####/####.####/####.####"));
        case TutorialLayout::ThreeDown:
            return Colored(Drawn("###/###/###/###/.../###/###/###/###"), [](Vec2i cell) {
                // One colour per column. The picture is three cells wide from x = 0, so `cell.x`
                // stays within the array.
                return std::array{1, 0, 7}.at(cell.x);
            });
        case TutorialLayout::OuterRing:
            // Leaves a gap at (3, 1), (4, 1) and (5, 1) in the top side, so 21 of the ring's 24
            // cells are filled.
            return Colored(RingCells(Ring::Seven) - Drawn("###", {3, 1}),
                           [&](Vec2i) { return random.Range(0, static_cast<int>(RAINBOW.size())); });
        // Fills five of the eight cells around the centre; the open ones are the right side, (5,
        // 3) to (5, 5).
        case TutorialLayout::InnerRing: return Colored(Drawn("##/#./##", {3, 3}), [](Vec2i) { return 5; });
        case TutorialLayout::LeftOfCentre: return ColoredByColumn(Drawn("####", {0, CENTRE.y}));
        case TutorialLayout::AboveCentre:
            // These cells share one x, so colouring by column would make them all alike; y gives
            // each its own colour.
            return Colored(Drawn("#/#/#/#", {CENTRE.x, 0}), [](Vec2i cell) { return cell.y; });
    }
    return BoardContent(BOARD_SIZE, BOARD_SIZE);
}

int IntroColor(Vec2i cell) {
    // Cells with the same x + y share a colour: (4, 4) gives 8 % 7 = 1 and so colour 6, as does
    // (0, 1).
    return RAINBOW[static_cast<size_t>(cell.x + cell.y) % RAINBOW.size()];
}

}  // namespace blockpuzzle
