// Preferences that SQLite finds damaged, while the game still opens and reads them without a word.
#pragma once

#include <optional>

#include "engine/base/random.h"
#include "life.h"

namespace soak {

constexpr const char* PREFERENCES = "preferences.db";

bool PassesIntegrityCheck(const std::filesystem::path& path);

/// Flips bytes of one page after another, each time of the sound file, until SQLite finds the file wrong and the game
/// would still open it. None when no flip does within the tries. It tries them in the folder given.
std::optional<std::string> Damaged(const std::string& sound, const std::filesystem::path& trial,
                                   engine::Random& random);

}  // namespace soak
