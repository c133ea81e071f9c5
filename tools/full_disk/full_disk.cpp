/*
 * Makes writes run out of room, either by filling a small file system with a ballast file or by
 * lowering the process's limit on file sizes. The constructor for a folder picks one of the two,
 * and the destructor undoes whichever was applied.
 */
#include "full_disk/full_disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

FullDisk::FullDisk(uintmax_t mostBytes) {
    Limit(mostBytes);
}

FullDisk::FullDisk(const fs::path& folder, uintmax_t bytesLeft) {
    constexpr uintmax_t SMALL_DISK = 16 << 20;

    const fs::space_info space = fs::space(folder);
    if (space.capacity > SMALL_DISK) {
        Limit(bytesLeft);
        return;
    }
    _isReal = true;
    if (space.available <= bytesLeft) return;  // no more room than that as it is
    const fs::path ballast = folder / "ballast";
    const int file = open(ballast.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) throw std::runtime_error("cannot make " + ballast.string() + ": " + std::strerror(errno));
    _ballast = ballast;
    // With 10 MiB available and 1 MiB to be left, the ballast takes 9 MiB. The call returns its
    // error and does not set errno.
    const int error = posix_fallocate(file, 0, static_cast<off_t>(space.available - bytesLeft));
    close(file);
    if (error != 0) {
        // The destructor does not run for a constructor that throws, so the ballast has to go
        // here.
        unlink(ballast.c_str());
        throw std::runtime_error("cannot fill " + folder.string() + ": " + std::strerror(error));
    }
}

FullDisk::~FullDisk() {
    if (!_ballast.empty()) unlink(_ballast.c_str());
    if (_isLimited) {
        setrlimit(RLIMIT_FSIZE, &_limit);
        sigaction(SIGXFSZ, &_signal, nullptr);
    }
}

void FullDisk::Limit(uintmax_t mostBytes) {
    getrlimit(RLIMIT_FSIZE, &_limit);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &_signal);
    _isLimited = true;
    // Only the soft limit is lowered: a process without privileges could not raise the hard one
    // again afterwards.
    const rlimit tight{static_cast<rlim_t>(mostBytes), _limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
}
