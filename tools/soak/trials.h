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
/// Six starts, each on a new version of the downloads, most of them killed during a download.
Trial CollectionTrial;
/// A run that updates the downloads and saves, cut short by a loss of power after each of its calls in turn.
Trial PowerCutTrial;

/// Each is 50 mutations.
Trial ProgressTrial;
Trial RecordTrial;
Trial BoardTrial;
Trial ConfigTrial;
Trial BundleTrial;

}  // namespace soak
