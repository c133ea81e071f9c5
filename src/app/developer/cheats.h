#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/debug/command_console.h"

/// The developer console's commands, and a way to move a stored record in and out of the game.
namespace CheatGame {

std::vector<toolkit::Command> Commands();

/// Wins every day of a past or future month but its last, which is left to be won by hand. False, with nothing done,
/// for the current month.
bool WinAllButLastDay(int year, int month);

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

namespace GameUtils {

/// Uploads the stored profile and daily challenges for the support team.
void SaveUserInfo(std::string_view reason);

}  // namespace GameUtils
