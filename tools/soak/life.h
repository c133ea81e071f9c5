// Every run of the game is a process of its own, so that a crash, a hang or a leak ends only that run.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace soak {

/// What became of one run.
struct Life {
    /// As `waitpid` gives it.
    int status = 0;
    /// All that it wrote to standard error, but for its remarks and counts.
    std::string log;
    std::vector<std::string> remarks;

    bool WasKilled() const;
    /// Throws `engine::Error`, with the end of the log, unless the run ended well.
    void ExpectSuccess() const;
};

enum class LeakCheck { Off, On };

/// Runs this in a child process. It fails by throwing, and hangs by using more than a minute of processor time.
Life Live(const std::function<void()>& run, LeakCheck leakCheck = LeakCheck::Off);

/// From inside a run: SIGKILL after so many microseconds.
void KillIn(long microseconds);

/// From inside a run, a line for whoever started it. It arrives even if the run is killed the next moment.
void Remark(const std::string& line);

/// Adds to a figure of the report, from inside a run or outside.
void Count(const std::string& what, int64_t amount = 1);
const std::map<std::string, int64_t>& Counts();

/// A folder's files by their relative paths.
using Files = std::map<std::string, std::string>;

Files ReadFolder(const std::filesystem::path& folder);
/// Afterwards the folder holds these files and no others.
void WriteFolder(const std::filesystem::path& folder, const Files& files);

}  // namespace soak
