#pragma once

#include <gtest/gtest.h>

#include <cerrno>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "platform/files.h"

/// The calls of the game's own code that decide what a loss of power leaves of a folder, in the order in which they
/// were made, while one of these lives: the link hands syncs, renames, new folders and removals to it first. SQLite's
/// syncs of its own files are taken too, and so are writes of a preference, as the game announces them. Paths are
/// relative to the folder.
class DiskCalls : public engine::Tracked {
public:
    enum class Kind { Store, Sync, Rename, MakeFolder, Remove };

    struct Call {
        Kind kind;
        /// The key of a preference.
        std::string path;
        /// Where a rename leads.
        std::string to;

        bool operator==(const Call&) const = default;
    };

    explicit DiskCalls(const std::filesystem::path& folder);
    ~DiskCalls();
    DiskCalls(const DiskCalls&) = delete;
    DiskCalls& operator=(const DiskCalls&) = delete;

    /// Where the call is one of those that succeeded, the position of the first such call from `from` on; else none.
    size_t Find(const Call& call, size_t from = 0) const;

    /// Answers whether a call is to fail with `error` instead of being made.
    std::function<bool(const Call&)> fails;
    int error = EIO;
    /// Those that succeeded.
    std::vector<Call> calls;
    std::filesystem::path folder;
};

void PrintTo(const DiskCalls::Call& call, std::ostream* stream);

namespace platform {
void PrintTo(const Replaced& replaced, std::ostream* stream);
}  // namespace platform

/// Each rename in the folder comes after a sync of what it renames, and is followed at once by a sync of the folder it
/// leads into; each new folder is followed at once by a sync of its parent.
void ExpectEachLasts(const std::vector<DiskCalls::Call>& calls);
