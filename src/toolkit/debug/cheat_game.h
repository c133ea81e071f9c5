#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// What the developer console forces on the games, and a way to move a stored record in and out of the game.
namespace CheatGame {

/// Once set, every fill of the number board starts this stage with this seed. Nothing clears it.
inline bool IsCheatLevel = false;
inline int StageCheat = 1;
inline int RandomSeedCheat = 1;

// An id is a record's type name, such as "UserProfileData". Anything but a plain name throws `engine::Error`, and so
// does a file that cannot be read or written.

/// Empty when the record is not stored.
std::string GetSaveContent(std::string_view id);
/// To the clipboard.
void CopySaveGame(std::string_view id);

/// Where `SaveToFile` and `LoadFromFile` keep the record.
std::filesystem::path SavePath(std::string_view id);
void SaveToFile(std::string_view id);
void LoadFromFile(std::string_view id);

/// Writes the text and a line end.
void WriteToFile(const std::filesystem::path& path, std::string_view text);
std::string ReadFromFile(const std::filesystem::path& path);

}  // namespace CheatGame
