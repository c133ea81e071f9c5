#pragma once

/// Points, the combo and its heart.
namespace blockpuzzle {

/// What a game remembers from drop to drop. It is not saved: a resumed game starts with none.
struct Combo {
    int window = 0;  ///< drops left in which a clear continues the combo
    int count = 0;   ///< clears that have continued it
    int heart = 0;   ///< drops left for the heart in the top bar
};

/// 10, 20, 60, 120, ... for one, two, three, four, ... lines at once.
int LinePoints(int lines);

/// Moves the combo on by one drop that cleared this many lines, and answers the points for those lines.
int ScoreLines(Combo& combo, int lines);

enum class HeartChange { None, Burst, LastDrop, Stop };

/// Moves the heart on by the drop that `ScoreLines` has just scored. It lights from the second combo on.
HeartChange AdvanceHeart(Combo& combo, int lines);

/// A sum that stops at the largest score.
int AddPoints(int score, int points);

}  // namespace blockpuzzle
