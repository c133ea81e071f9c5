#pragma once

#include "engine/scene/object.h"

// What the block puzzle tells its effects over the event bus. Positions are in the board's own coordinates.

enum class TYPE_WIN_BLOCK { HORIZONTAL = 0, VERTICAL = 1, SQUARE_3 = 2, SQUARE_5 = 3, SQUARE_7 = 4 };
enum class TYPE_WIN { Combo = 0, Good = 1, HighScore = 2, ClearAll = 3 };

/// "ShowEffectWinBlock": one cleared line or ring.
struct EffectWinData {
    int indexShapeColor = 0;
    Vec2 positionEffect{0};  ///< the middle of the line; zero for a ring
    TYPE_WIN_BLOCK type = TYPE_WIN_BLOCK::HORIZONTAL;
};

/// "ShowEffectWinScore": the points of a clearing drop.
struct InfoScore {
    int score = 0;
    Vec2 pos{0};
    int shapeIndex = 0;
    int countWin = 0;  ///< lines cleared, a ring counting for one, two or three
    bool isCombo = false;
};

/// "ShowEffectCombo" and "ShowEffectHightScore": a banner.
struct InfoEffect {
    engine::Template effectObject;  ///< left empty by the raiser, for the effect router to fill in
    Vec2 positionWorld{0};
    TYPE_WIN type = TYPE_WIN::Combo;
    int indexColor = -1;
    int value = -1;  ///< the combo count

    InfoEffect() = default;
    /// The count comes before the colour.
    InfoEffect(engine::Template effectObject, Vec2 positionWorld, TYPE_WIN type, int value, int indexColor)
        : effectObject(std::move(effectObject)),
          positionWorld(positionWorld),
          type(type),
          indexColor(indexColor),
          value(value) {}
};
