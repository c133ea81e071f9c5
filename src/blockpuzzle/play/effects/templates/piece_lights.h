#pragma once

#include <array>

#include "engine/base/math.h"

namespace blockpuzzle {

/// The light that a piece gives off, by colour index.
constexpr std::array PIECE_LIGHTS = {Color::Hex(0xa877ff), Color::Hex(0xff5f58), Color::Hex(0x55e086),
                                     Color::Hex(0xffd04d), Color::Hex(0xff8fc0), Color::Hex(0x45b4ff),
                                     Color::Hex(0xff9440)};

}  // namespace blockpuzzle
