// One case of each trial. Its number decides everything in it; it works in the folder given, and throws
// `engine::Error` when the game fails it.
#pragma once

#include <filesystem>

namespace soak {

using Trial = void(int number, const std::filesystem::path& folder);

/// A thousand of the monkey's actions, over two runs.
Trial MonkeyTrial;

Trial KillTrial;
Trial FullDiskTrial;
/// Preferences that SQLite finds damaged, where the start does not look.
Trial HiddenDamageTrial;
/// A file of the game's, far larger than the game makes it.
Trial OutsizedTrial;

/// Each is 50 mutations.
Trial ProgressTrial;
Trial RecordTrial;
Trial BoardTrial;
Trial ConfigTrial;
Trial BundleTrial;

}  // namespace soak
