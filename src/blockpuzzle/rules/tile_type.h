#pragma once

/// What stands on a cell of the block board.
enum class TileType { Empty = 0, Normal = 1, Gem = 2, Vase = 3, Rock = 4 };
