// What is being played on the number-pair board. Both values are stored in the player's records.
#pragma once

/// The rules of a number-pair game: endless, or with gems, blocks or a score as its target.
enum class GameMode { None = -1, Classic = 0, Gem = 1, Block = 2, Score = 3 };

/// What a game counts for. Each kind of play keeps its own saved boards.
enum class GamePlay { None = 0, Daily = 1, Journey = 2, Max = 3 };
