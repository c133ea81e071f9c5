#pragma once

#include "blockpuzzle/rules/block_records.h"
#include "engine/base/random.h"

/// The prepared boards: those a restart may begin with, and those of the tutorial's lessons.
namespace blockpuzzle {

constexpr int RESTART_LAYOUT_COUNT = 6;

Cells RestartLayout(int index);

/// The cells as a board's content, each coloured by its x.
BoardContent ColoredByColumn(Cells cells);

enum class TutorialLayout {
    ThreeAcross = 0,
    ThreeDown = 1,
    OuterRing = 2,
    InnerRing = 3,
    LeftOfCentre = 4,
    AboveCentre = 5,
};

BoardContent TutorialContent(TutorialLayout layout, engine::Random& random);

/// A cell's colour in the wave that opens a game: diagonal stripes in rainbow order.
int IntroColor(Vec2i cell);

}  // namespace blockpuzzle
