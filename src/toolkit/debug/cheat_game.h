#pragma once

/// What the developer console forces on the games. Its commands are in app/developer.
namespace CheatGame {

/// Once set, every fill of the number board starts this stage with this seed. Nothing clears it.
inline bool IsCheatLevel = false;
inline int StageCheat = 1;
inline int RandomSeedCheat = 1;

}  // namespace CheatGame
