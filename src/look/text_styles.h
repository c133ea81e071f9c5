#pragma once

#include "engine/ui/label.h"
#include "look/palette.h"

/// The type scale. Vary a style with `Sized`, `Colored` and `Aligned`; keep text at 32 pixels or more.
namespace look::text {

constexpr auto BLACK = render::FontWeight::Black;

// On the night.
constexpr ui::TextStyle SCORE{.weight = BLACK, .size = 150};
constexpr ui::TextStyle TITLE{.weight = BLACK, .size = 68};
constexpr ui::TextStyle HEADING{.weight = BLACK, .size = 56};
constexpr ui::TextStyle LABEL{.size = 48};
constexpr ui::TextStyle BODY{.size = 46, .wrap = true, .minScale = 0.7f};
constexpr ui::TextStyle NOTE{.size = 36, .color = LAVENDER};
/// Praise and combos, over anything.
constexpr ui::TextStyle SHOUT{.weight = BLACK, .size = 96, .outline = 8, .outlineColor = Color::Hex(0x5a2a8c)};

// On paper.
constexpr ui::TextStyle INK_SCORE{.weight = BLACK, .size = 150, .color = INK};
constexpr ui::TextStyle INK_TITLE{.weight = BLACK, .size = 68, .color = INK};
constexpr ui::TextStyle INK_LABEL{.size = 50, .color = INK};
constexpr ui::TextStyle INK_BODY{.size = 46, .color = INK, .wrap = true, .minScale = 0.7f};
constexpr ui::TextStyle INK_NOTE{.size = 36, .color = FADED_INK};

}  // namespace look::text
