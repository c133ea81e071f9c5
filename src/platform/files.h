#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/signal.h"

/// What the game keeps are regular files of the data folder. There a link is never followed, a pipe or a device is
/// never waited on, and something in the way of a file or a folder that the game makes is set aside. Elsewhere a path
/// may lead through links, since the user chose it.
namespace platform {

/// Raised just before a file or a preference is written, with its path or key and its content.
engine::Signal<std::string_view, std::string_view>& Storing();

/// Where the player's files live: canonical, writable, and used by this process alone.
const std::filesystem::path& DataFolder();

/// The most that each of the game's files in the data folder holds: far more than the game ever writes there, so that
/// a larger one is damage. docs/services.md lists them.
namespace most_bytes {

/// `progress.gd`: two full boards with their trays come to some 11 kB.
constexpr uintmax_t PROGRESS = 1 << 20;
/// `settings.json`: a few dozen keys, tokens and addresses.
constexpr uintmax_t SETTINGS = 1 << 20;
/// Remote values as a server gives them, or as a `--config` file.
constexpr uintmax_t REMOTE_VALUES = 1 << 20;
/// `remote_values.json`: one fetch written again, where a number such as 1E14 comes out in full.
constexpr uintmax_t KEPT_REMOTE_VALUES = 8 * REMOTE_VALUES;
/// A packed bundle: `journeyN`, a version in `bundles/`, and a download's draft.
constexpr uintmax_t BUNDLE = 64 << 20;
/// `analytics.jsonl`: past this it keeps its newer half.
constexpr uintmax_t JOURNAL = 1 << 20;
/// One row of `preferences.db`, key and value together: a record of ten years of dailies in the old layout, the
/// largest the game ever wrote, comes to some 45 MB.
constexpr uintmax_t PREFERENCE = 64 << 20;

}  // namespace most_bytes

struct Reading {
    /// What becomes of a file larger than `maxBytes`. Its size is looked at before anything of it is read.
    enum class Larger {
        Refused,
        /// In the data folder it is damage: set aside, said so in one line, and then absent. Elsewhere it is refused.
        SetAside,
        /// Only its last `maxBytes` are read.
        EndRead,
    };

    uintmax_t maxBytes = UINTMAX_MAX;
    Larger larger = Larger::Refused;
    /// When given, takes the reason for a file that is there and cannot be read, instead of the log.
    std::string* failure = nullptr;
};

/// The whole of a regular file, or none when it is absent or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path, const Reading& reading = {});

/// "64 MB", "512 kB" or "100 bytes".
std::string SizeText(uintmax_t bytes);

/// Where a file is written before it takes the place of the file at this path. A start removes those left over.
std::filesystem::path DraftOf(const std::filesystem::path& path);

/// The file that a write to this path replaces. In the data folder it is the path itself, and whatever else stands
/// there is set aside when written. Elsewhere the user chose the path, and it is the one that `FileOrLinkedFile` gives.
std::optional<std::filesystem::path> FileToReplace(const std::filesystem::path& path, std::string& failure);
/// The same for a path that the user chose, as for a screenshot, where the data folder is the game's alone: none, with
/// the reason, where the path leads into it or to it, by name, through a link or `..`, or from a relative path. Its
/// files and folders, their drafts and what it keeps aside are all the game's, and nothing else may take their place.
std::optional<std::filesystem::path> ChosenFileToReplace(const std::filesystem::path& path, std::string& failure);

/// What became of a new file that was to take the place of another.
struct Replaced {
    enum Outcome {
        /// The earlier file, or none, stands as it stood, and the new content is not there.
        No,
        /// The new file is in place, but its folder could not be synced, so that a loss of power may yet bring back the
        /// earlier one. It is the one to go on with.
        UntilAPowerCut,
        ForGood,
    };

    Replaced(Outcome outcome) : outcome(outcome) {}
    /// Whether the new file is in place, for good or not.
    explicit operator bool() const { return outcome != No; }
    bool operator==(const Replaced&) const = default;

    Outcome outcome;
};

/// Replaces the file all at once, making its folder if need be, so that a loss of power at any moment leaves the one or
/// the other. A failure is logged.
Replaced WriteFile(const std::filesystem::path& path, std::string_view content);

/// Puts a finished file in another's place all at once: its data is synced before the rename, and its folder after.
/// The place is the one `FileToReplace` gives. A failure is logged; where the rename was not made, the source is still
/// there.
Replaced ReplaceFile(const std::filesystem::path& source, const std::filesystem::path& target);

/// Makes what is written to a file, or the names in a folder, survive a loss of power. False, with the reason in
/// `errno`, when that fails, whatever the reason.
bool Synchronise(const std::filesystem::path& path);
/// The same for the names in a folder, saying in one line, when it fails, that what was just written there may not
/// last. A file system that cannot sync a folder at all keeps its names in order by itself, or never: that is no
/// failure.
bool SynchroniseFolder(const std::filesystem::path& folder, const std::filesystem::path& written);

/// Adds to the end of a file, making it if need be, and answers its size afterwards. None when that fails, with the
/// reason in `errno`.
std::optional<uintmax_t> AppendToFile(const std::filesystem::path& path, std::string_view content);

/// Removes a file of the game's, and answers whether none is left there. What is not a regular file is not the game's,
/// and is left as it is. A failure, that one among them, is logged.
bool RemoveFile(const std::filesystem::path& path);

/// Makes a folder and those on its way, each of which lasts from then on through a loss of power. A new one whose
/// parent cannot be synced says so in one line, and is used all the same. False, with the reason in `errno`, when one
/// cannot be made.
bool MakeFolder(const std::filesystem::path& folder);

/// What the name of anything kept aside as damaged, a file or a preference, has after the name it was found under,
/// followed by a number.
inline constexpr std::string_view DAMAGED = ".damaged-";
/// The name under which something kept aside as damaged was found: this name without its closing `DAMAGED` and
/// number. None for a name that does not end so, which is no such copy's.
std::optional<std::string_view> FoundUnder(std::string_view name);

/// Renames a damaged file to its name, `DAMAGED` and the first number that nothing else has, and answers that name;
/// empty when it cannot be renamed.
std::filesystem::path SetAside(const std::filesystem::path& path);
/// Sets the file aside, saying in one line what is wrong with it (as in "is larger than 1 MB") and where it went.
/// False when it cannot be renamed.
bool SetAsideAsDamaged(const std::filesystem::path& path, std::string_view fault);

/// A file made anew, to be written from its start piece by piece. Whatever was at its path is gone.
class NewFile {
public:
    explicit NewFile(const std::filesystem::path& path);
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    /// False, with the reason in `errno`, once the file could not be made or a write has failed.
    bool Write(std::string_view data);
    bool HasFailed() const { return _failed; }
    /// Answers whether everything written is in the file.
    bool Close();

private:
    int _descriptor = -1;
    bool _failed = false;
};

}  // namespace platform
