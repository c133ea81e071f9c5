#pragma once

#include "engine/base/math.h"

/// The game's look: glazed tiles under a night sky, and ink on warm paper.
namespace look {

constexpr Color WHITE = Color::White();

// The night, from its darkest.
constexpr Color SHADOW = Color::Hex(0x0a0826);
constexpr Color BOARD = Color::Hex(0x14123a);
constexpr Color NIGHT = Color::Hex(0x171a45);
constexpr Color TWILIGHT = Color::Hex(0x2f2a6e);
constexpr Color CARD = Color::Hex(0x3f3a8c);
constexpr Color HORIZON = Color::Hex(0x4b2f77);
/// Idle icons and lesser text on the night.
constexpr Color LAVENDER = Color::Hex(0xb4b0e6);
constexpr Color LAMPLIGHT = Color::Hex(0xffd98a);

// The paper.
constexpr Color PAPER = Color::Hex(0xfffaf0);
/// Rows and wells on paper.
constexpr Color SAND = Color::Hex(0xf1e2c4);
constexpr Color INK = Color::Hex(0x2b2560);
constexpr Color FADED_INK = Color::Hex(0x645e8c);
/// Text on gold.
constexpr Color COCOA = Color::Hex(0x6b3423);

constexpr Color GOLD = Color::Hex(0xffc651);
constexpr Color MINT = Color::Hex(0x29d5b1);
constexpr Color SKY = Color::Hex(0x48bee1);
constexpr Color CORAL = Color::Hex(0xe36459);

/// The glaze of a button or a bar: gold for the main action, mint for progress, sky for other actions, coral for
/// closing and counts.
enum class Tone { Gold, Mint, Sky, Coral, Night, Grey };

/// What something stands on.
enum class Ground { Night, Paper };

}  // namespace look
