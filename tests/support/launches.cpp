/*
 * Runs launches of the game in forked children and checks what a kill leaves on disk. A child
 * shares only files with the parent, and its exit status tells whether its checks held.
 * ExpectEachKill first counts the writes of a full play, then repeats the play from the same saved
 * data with a kill at chosen writes.
 */
#include "support/launches.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/base/error.h"
#include "platform/files.h"
#include "sqlite_writes/sqlite_writes.h"

namespace fs = std::filesystem;

void LaunchTest::InEarlierLaunch(const engine::Action& launch) {
    // Otherwise the child would inherit unwritten output and could print it a second time.
    std::fflush(nullptr);
    if (const pid_t child = fork()) {
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(status == 0 || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) << "status " << status;
        return;
    }
    engine::Guard("an earlier launch", launch);
    Quit();
    ExitOnFailure();
    // Skips the fixture's destructor, which would delete the scratch folder that the parent still
    // uses.
    _exit(0);
}

void LaunchTest::Kill() {
    // The parent accepts a death by SIGKILL, so failures must end the child before it.
    ExitOnFailure();
    raise(SIGKILL);
}

int LaunchTest::LaunchKilledAt(int kill, const engine::Action& play) {
    const fs::path count = options.dataDir.parent_path() / "writes";
    // An old count would pass for this launch's; with none, a launch killed on its way gives -1.
    fs::remove(count);
    InEarlierLaunch([&] {
        Boot();
        const SqliteWrites writes(options.dataDir, [&](int write) {
            if (write == kill) Kill();
        });
        play();
        platform::WriteFile(count, std::to_string(writes.Count()));
        Kill();
    });
    return std::stoi(platform::ReadFile(count).value_or("-1"));
}

int LaunchTest::ExpectEachKill(const engine::Action& play, const std::function<void(int kill, int writes)>& expect,
                               int every) {
    const fs::path aside = options.dataDir.parent_path() / "aside";
    const auto copy = [](const fs::path& from, const fs::path& to) {
        fs::remove_all(to);
        fs::copy(from, to, fs::copy_options::recursive);
    };
    copy(options.dataDir, aside);
    const int writes = LaunchKilledAt(-1, play);
    EXPECT_GT(writes, 0) << "a play that SQLite writes nothing for";
    // With 5 writes and every at 2, the steps 0, 2, 4, 6 give kills at 0, 2, 4 and 5, the last
    // after the play.
    for (int step = 0; step < writes + every; step += every) {
        const int kill = std::min(step, writes);
        copy(aside, options.dataDir);
        LaunchKilledAt(kill, play);
        InEarlierLaunch([&] {
            Boot();
            expect(kill, writes);
        });
    }
    copy(aside, options.dataDir);
    return writes;
}

void LaunchTest::ExitOnFailure() {
    EXPECT_THAT(engine::TakeFailures(), testing::IsEmpty());
    // _exit does not flush, so the failure messages would be lost.
    std::fflush(nullptr);
    if (HasFailure()) _exit(1);
}
