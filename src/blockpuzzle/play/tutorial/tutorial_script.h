#pragma once

#include <span>
#include <string_view>

#include "blockpuzzle/rules/logic/field.h"
#include "blockpuzzle/rules/logic/layouts.h"

/// The lessons of the block puzzle's tutorial, as data.
namespace blockpuzzle {

/// What a drop must complete to be accepted.
struct LessonGoal {
    size_t horizontalLines = 0;
    size_t verticalLines = 0;
    std::optional<Ring> ring;

    bool IsMetBy(const Clears& clears) const;
};

struct Lesson {
    enum class Kind {
        Drop,
        Rotate,
        DropTurned,  ///< goes on with the board and piece that the rotate lesson left, unless that was skipped
        End,         ///< names the dead centre and waits for a tap
    };

    Kind kind = Kind::End;
    TutorialLayout layout = TutorialLayout::InnerRing;
    std::string_view piece;  ///< a picture for `ParseShape`
    Vec2 target{0};          ///< where the piece's middle belongs, in cells
    LessonGoal goal;
};

struct TutorialScript {
    std::span<const Lesson> lessons;
    std::span<const std::string_view> captions;  ///< terms
};

/// An unknown mode plays as the default one.
TutorialScript ScriptFor(GameDefine::MODE_DEAD_BLOCK mode);

}  // namespace blockpuzzle
