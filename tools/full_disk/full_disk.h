#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>

/// A disk that is nearly full while one of these lives, for the tests and the trials alike. Once it is gone, also as an
/// exception passes, everything is as it was: the limit on file sizes, what becomes of the signal that a write past it
/// raises, and the folder's room.
class FullDisk {
public:
    /// No file that the process writes grows past `mostBytes`, as on a disk that is nearly full: a write past the limit
    /// fails, as a write to a full disk does, and the signal that it would raise is ignored.
    explicit FullDisk(uintmax_t mostBytes);
    /// The file system of the folder is left with `bytesLeft`. A small one of the folder's own is really filled, with a
    /// file of ballast in the folder; on any other, the limit on file sizes stands in, at `bytesLeft`.
    FullDisk(const std::filesystem::path& folder, uintmax_t bytesLeft);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    /// Whether the file system itself is full, rather than a limit standing in.
    bool IsReal() const { return _isReal; }

private:
    void Limit(uintmax_t mostBytes);

    rlimit _limit{};
    struct sigaction _signal {};
    bool _isLimited = false;
    bool _isReal = false;
    std::filesystem::path _ballast;
};
