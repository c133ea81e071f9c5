#include "blockpuzzle/play/tutorial/tutorial_script.h"

namespace blockpuzzle {
namespace {

using enum TutorialLayout;
using Kind = Lesson::Kind;

constexpr std::string_view UPRIGHT_THREE = ".#./.#./.#.", LYING_THREE = ".../###/...";
constexpr std::string_view UPRIGHT_FOUR = "#/#/#/#", LYING_FOUR = "..../####/....";

constexpr Lesson LINES_ACROSS{Kind::Drop, ThreeAcross, UPRIGHT_THREE, {4, 1}, {.horizontalLines = 3}};
constexpr Lesson LINES_DOWN{Kind::Drop, ThreeDown, LYING_THREE, {1, 4}, {.verticalLines = 3}};
constexpr Lesson ACROSS_THE_CENTRE{Kind::Drop, LeftOfCentre, LYING_FOUR, {6.5f, 4}, {.horizontalLines = 1}};
constexpr Lesson DOWN_THE_CENTRE{Kind::Drop, AboveCentre, UPRIGHT_FOUR, {4, 6.5f}, {.verticalLines = 1}};
constexpr Lesson OUTER_RING{Kind::Drop, OuterRing, LYING_THREE, {4, 1}, {.ring = Ring::Seven}};
constexpr Lesson ROTATE{Kind::Rotate, InnerRing, LYING_THREE};
constexpr Lesson INNER_RING{Kind::DropTurned, InnerRing, UPRIGHT_THREE, {5, 4}, {.ring = Ring::Three}};
constexpr Lesson DEAD_CENTRE{Kind::End};

constexpr Lesson DEFAULT_LESSONS[] = {LINES_ACROSS, LINES_DOWN, OUTER_RING, ROTATE, INNER_RING, DEAD_CENTRE};
constexpr Lesson DEAD_BLOCK_AND_WIN_LESSONS[] = {
    LINES_ACROSS, ACROSS_THE_CENTRE, LINES_DOWN, DOWN_THE_CENTRE, OUTER_RING, ROTATE, INNER_RING, DEAD_CENTRE};
constexpr Lesson NO_DEAD_BLOCK_LESSONS[] = {LINES_ACROSS, LINES_DOWN, OUTER_RING, ROTATE, INNER_RING};

}  // namespace

bool LessonGoal::IsMetBy(const Clears& clears) const {
    if (ring) return clears.Has(*ring);
    if (horizontalLines > 0) return clears.horizontal.count() == horizontalLines;
    return verticalLines > 0 && clears.vertical.count() == verticalLines;
}

TutorialScript ScriptFor(GameDefine::MODE_DEAD_BLOCK mode) {
    using enum GameDefine::MODE_DEAD_BLOCK;

    switch (mode) {
        case DEAD_BLOCK_AND_WIN: return {DEAD_BLOCK_AND_WIN_LESSONS, GameDefine::TITLE_TUTORIAL_DEAD_BLOCK_AND_WIN};
        case NO_DEAD_BLOCK: return {NO_DEAD_BLOCK_LESSONS, GameDefine::TITLE_TUTORIAL_DEFAULT};
        default: return {DEFAULT_LESSONS, GameDefine::TITLE_TUTORIAL_DEFAULT};
    }
}

}  // namespace blockpuzzle
