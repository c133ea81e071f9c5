#pragma once

#include <array>
#include <string_view>

/// The constants of the block puzzle.
namespace GameDefine {

/// What the centre cell is. The numbers are those of the remote value "DeadBlockMode".
enum class MODE_DEAD_BLOCK {
    DEFAULT = 0,             ///< dead, and the two lines through it never clear
    DEAD_BLOCK_AND_WIN = 1,  ///< dead, and counts as filled for its lines
    NO_DEAD_BLOCK = 2,       ///< a cell like any other
};

constexpr int SCORE_HIT_DEFAULT = 10;
/// A clear continues the combo when it comes within this many drops of the last one.
constexpr int COUNT_HIT_COMBO = 3;
constexpr int COUNT_ACTIVE_HEART = 3;
/// How many lines each ring counts for.
constexpr int NUMBER_COUNT_WIN_SQUARE_3 = 1, NUMBER_COUNT_WIN_SQUARE_5 = 2, NUMBER_COUNT_WIN_SQUARE_7 = 3;
constexpr int SCORE_REWARD_CLEAR_BOARD = 500;

/// The lowest classic score at which a revive is offered.
constexpr int SCORE_SHOW_REVIVE = 1500;
/// Revives per game.
constexpr int MAX_REVIEW_DEFAULT = 3;
constexpr int TIME_COUNTDOWN_CONTINUE = 6;

/// How much further than the finger a dragged piece travels.
constexpr float OFFSET_TOUCH_BLOCK_X = 0.3f, OFFSET_TOUCH_MOVE_BLOCK_Y = 0.65f;
constexpr float RATO_SCALE_MOVE_BLOCK = 1.0f;

constexpr int NUMBER_BLOCK_AI = 2;

constexpr bool IS_HAVE_DEAD_BLOCK_DEFAULT = true;
constexpr bool IS_CAN_ROTATE_DEFAULT = true;
constexpr bool IS_WIN_LINE_DEAD_BLOCK_DEFAULT = false;
/// Keeps the stored options instead of the remote ones.
constexpr bool IS_CHEAT = false;

/// The terms of the tutorial's captions, step by step.
constexpr std::array<std::string_view, 6> TITLE_TUTORIAL_DEFAULT = {
    "TXT_BLOCK_TUTORIAL_LINE",   "TXT_BLOCK_TUTORIAL_VERTICAL", "TXT_BLOCK_TUTORIAL_SQUARE",
    "TXT_BLOCK_TUTORIAL_ROTATE", "TXT_BLOCK_TUTORIAL_SQUARE",   "TXT_BLOCK_TUTORIAL_RESTRICTED"};
constexpr std::array<std::string_view, 8> TITLE_TUTORIAL_DEAD_BLOCK_AND_WIN = {
    "TXT_BLOCK_TUTORIAL_LINE",     "TXT_BLOCK_TUTORIAL_LINE",      "TXT_BLOCK_TUTORIAL_VERTICAL",
    "TXT_BLOCK_TUTORIAL_VERTICAL", "TXT_BLOCK_TUTORIAL_SQUARE",    "TXT_BLOCK_TUTORIAL_ROTATE",
    "TXT_BLOCK_TUTORIAL_SQUARE",   "TXT_BLOCK_TUTORIAL_RESTRICTED"};
constexpr std::string_view TUTORIAL_TAP_ANYWHERE = "TXT_BLOCK_TUTORIAL_TAP_ANYWHERE";

}  // namespace GameDefine
