#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/signal.h"

namespace platform {

/// Raised just before a file or a preference is written, with its path or key and its content.
engine::Signal<std::string_view, std::string_view>& Storing();

/// Where the player's files live: canonical, writable, and used by this process alone.
const std::filesystem::path& DataFolder();

/// The whole file, or none when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file all at once, making its folder if need be. A failure is logged and leaves the earlier content.
bool WriteFile(const std::filesystem::path& path, std::string_view content);

/// Puts a finished file in another's place all at once. A failure is logged.
bool ReplaceFile(const std::filesystem::path& source, const std::filesystem::path& target);

/// Renames a damaged file to a name that nothing else has, and answers that name; empty when it cannot be renamed.
std::filesystem::path SetAside(const std::filesystem::path& path);

}  // namespace platform
