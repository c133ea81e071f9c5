#pragma once

namespace shell {

/// Where the splash and the portal send the player for the block puzzle.
constexpr const char* BLOCK_SCENE = "LumboScene";

}  // namespace shell
