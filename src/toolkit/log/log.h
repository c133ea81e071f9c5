#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

enum class LogType { Info = 0, Warning = 1, Error = 2, Assert = 3, Exception = 4, Log = 5 };

/// Where an entry was written.
struct LogFrame {
    std::string reflectedType;
    std::string file;
    std::string function;
    int line = 0;
};

namespace LogTag {
inline constexpr std::string_view Network = "[NETWORK]";
inline constexpr std::string_view Scene = "[SCENE]";
inline constexpr std::string_view Screen = "[SCREEN]";
inline constexpr std::string_view Lobby = "[LOBBY]";
inline constexpr std::string_view InGame = "[IN_GAME]";
inline constexpr std::string_view Performance = "[PERFORMANCE]";
inline constexpr std::string_view Resource = "[RESOURCE]";
inline constexpr std::string_view IAP = "[IAP]";
inline constexpr std::string_view Test = "[TEST]";
}  // namespace LogTag

/// Writes to the in-game log store, which the log viewer shows. Nothing here reaches the console.
///
///     Log::LogI("Back to the portal", {LogTag::Screen});
namespace Log {

using Tags = std::vector<std::string_view>;
using Site = std::source_location;

void Print(LogType type, std::string_view message, const Tags& tags = {}, Site site = Site::current());

void LogI(std::string_view message, const Tags& tags = {}, Site site = Site::current());
void LogW(std::string_view message, const Tags& tags = {}, Site site = Site::current());
void LogE(std::string_view message, const Tags& tags = {}, Site site = Site::current());

void LogIfI(bool condition, std::string_view message, const Tags& tags = {}, Site site = Site::current());
void LogIfW(bool condition, std::string_view message, const Tags& tags = {}, Site site = Site::current());
void LogIfE(bool condition, std::string_view message, const Tags& tags = {}, Site site = Site::current());

/// An entry's trace, which is its call site.
std::vector<LogFrame> GetFrameInfo(Site site = Site::current());

}  // namespace Log
