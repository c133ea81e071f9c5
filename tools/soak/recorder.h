// What a run did to the disk, and what a loss of power would have left of it. Only what was synced lasts: a file's
// bytes as of its last fsync, and a folder's names as of the last fsync of the folder itself. A name that was never
// synced into its folder is gone after the cut, however long ago it was made. A name that was removed may be gone at
// once, though, since the system writes its folders when it likes: so it is.
//
// SQLite's log is the one file that a cut may also leave with some of what was written since its last sync: its frames
// carry checksums, so SQLite keeps those of its log up to the last whole transaction and ignores the rest. The bytes
// written to it are noted for that.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace soak::recorder {

/// One thing that the run did to the folder, or said of it.
struct Event {
    enum class Kind : char { Call = 'C', FileSynced = 'F', FolderSynced = 'D', Mark = 'M', LogWritten = 'W' };

    Kind kind;
    /// The call and its paths, or the synced file or folder, or the mark's text.
    std::string what;
    uint64_t inode = 0;
    /// The synced file's bytes, or the synced folder's names as lines of "inode kind name", or the offset of a write to
    /// SQLite's log (eight bytes) and the bytes written.
    std::string content;
};

// From inside a run:

/// Takes everything in the folder as synced, which the first mark ends, and from then on notes each call that changes
/// something in it.
void Start(const std::filesystem::path& folder, const std::filesystem::path& log);
/// A line of the run's own, in its place among the calls.
void Mark(const std::string& text);

// From outside:

std::vector<Event> ReadLog(const std::filesystem::path& log);

/// The disk as a cut would leave it: what the events up to here had synced.
class Disk {
public:
    void Apply(const Event& event);
    /// Empties the folder, and writes what lasted into it.
    void WriteTo(const std::filesystem::path& folder) const;
    /// Tells two disks apart.
    std::string Digest() const;

    /// Whether the event is a write to SQLite's log that ends a transaction.
    bool EndsTransaction(const Event& event) const;
    /// After such a write: the disk as a cut just after it may also leave it, with the log as written up to there.
    Disk WithLogUpTo(const Event& event) const;

private:
    void WriteFolder(uint64_t inode, const std::filesystem::path& into) const;
    void Remove(const std::string& path);

    uint64_t _root = 0;
    std::string _rootPath;
    std::map<uint64_t, std::string> _files, _folders;
    /// The log's bytes as written, by inode, where they are more than what was synced.
    std::map<uint64_t, std::string> _written;
};

}  // namespace soak::recorder
