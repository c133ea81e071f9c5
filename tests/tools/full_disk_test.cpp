#include "full_disk/full_disk.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>

#include "support/full_disk.h"

namespace {

namespace fs = std::filesystem;

/// The limit on file sizes and the handler of the signal that a write past it raises.
struct Settings {
    rlimit limit{};
    sighandler_t handler = nullptr;

    static Settings Now() {
        Settings settings;
        getrlimit(RLIMIT_FSIZE, &settings.limit);
        struct sigaction action {};
        sigaction(SIGXFSZ, nullptr, &action);
        settings.handler = action.sa_handler;
        return settings;
    }
    bool operator==(const Settings& other) const {
        return limit.rlim_cur == other.limit.rlim_cur && limit.rlim_max == other.limit.rlim_max &&
               handler == other.handler;
    }
};

/// Answers the error of a write of this many bytes into a new file, 0 when it succeeds.
int WriteError(const fs::path& file, size_t bytes) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const std::string content(bytes, 'x');
    int error = 0;
    for (std::string_view rest = content; !rest.empty() && error == 0;) {
        const ssize_t written = write(descriptor, rest.data(), rest.size());
        if (written < 0)
            error = errno;
        else
            rest.remove_prefix(written);
    }
    close(descriptor);
    unlink(file.c_str());
    return error;
}

void Ignored(int) {}

// A write past the limit fails as on a full disk, and ends nothing. What the disk was is back afterwards, however the
// run ends, so that a test after it writes as it would have.
TEST(FullDiskTest, WhatItChangedIsAsItWasAfterwardsAlsoWhenAnExceptionPasses) {
    const fs::path file = fs::temp_directory_path() / fmt::format("lumbo-full-disk-{}", getpid());
    for (const sighandler_t handler : {SIG_DFL, &Ignored}) {
        std::signal(SIGXFSZ, handler);
        const Settings before = Settings::Now();
        OnAFullDisk([&] {
            EXPECT_EQ(WriteError(file, 200'000), EFBIG);
            EXPECT_EQ(WriteError(file, 50'000), 0);
        });
        EXPECT_TRUE(Settings::Now() == before) << "after a run that ended well";

        EXPECT_THROW(OnAFullDisk([] { throw std::runtime_error("a failure"); }), std::runtime_error);
        EXPECT_TRUE(Settings::Now() == before) << "after an exception";
        EXPECT_EQ(WriteError(file, 200'000), 0);
    }
    std::signal(SIGXFSZ, SIG_DFL);
}

// A small file system of the folder's own is really filled, and has its room back afterwards.
TEST(FullDiskTest, ASmallFileSystemIsReallyFilledAndEmptiedAgain) {
    constexpr int SKIPPED = 77;
    const fs::path folder = fs::temp_directory_path() / fmt::format("lumbo-small-disk-{}", getpid());
    fs::create_directories(folder);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // In a namespace of its own, which ends with the child, as the user it is.
        const uid_t user = getuid();
        const gid_t group = getgid();
        const auto put = [](const char* file, const std::string& text) {
            const int descriptor = open(file, O_WRONLY | O_CLOEXEC);
            const bool isPut = descriptor >= 0 && write(descriptor, text.data(), text.size()) == std::ssize(text);
            if (descriptor >= 0) close(descriptor);
            return isPut;
        };
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !put("/proc/self/setgroups", "deny") ||
            !put("/proc/self/uid_map", fmt::format("{0} {0} 1", user)) ||
            !put("/proc/self/gid_map", fmt::format("{0} {0} 1", group)) ||
            mount("lumbo", folder.c_str(), "tmpfs", 0, "size=8m") != 0) {
            _exit(SKIPPED);
        }
        bool isSound = false;
        try {
            const uintmax_t room = fs::space(folder).available;
            {
                const FullDisk full(folder, 60'000);
                isSound = full.IsReal() && fs::space(folder).available <= 60'000 &&
                          WriteError(folder / "file", 200'000) == ENOSPC;
            }
            isSound = isSound && fs::is_empty(folder) && fs::space(folder).available == room &&
                      WriteError(folder / "file", 200'000) == 0;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
        _exit(isSound ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    fs::remove_all(folder);
    if (WIFEXITED(status) && WEXITSTATUS(status) == SKIPPED) GTEST_SKIP() << "no file system of its own can be made";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;

    // Elsewhere a limit on file sizes stands in.
    const FullDisk full(fs::temp_directory_path(), 60'000);
    EXPECT_FALSE(full.IsReal());
    EXPECT_EQ(WriteError(fs::temp_directory_path() / fmt::format("lumbo-full-disk-{}", getpid()), 200'000), EFBIG);
}

}  // namespace
