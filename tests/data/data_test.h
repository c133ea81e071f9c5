#pragma once

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "app/scenes/scenes.h"
#include "data/local_data.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "sqlite_writes/sqlite_writes.h"
#include "support/fixtures.h"

/// The game's services without its screens, over one or more launches.
class DataTest : public GameTest {
protected:
    /// Lets the services start and fetch their values.
    void StartServices() {
        Boot();
        scenes::Load(app::SERVICES_SCENE);
        Wait(1.1);
        Settle();
    }

    /// Until no transfer or answer is pending.
    void Settle() {
        // One transfer's answer may start the next a frame later, so a single quiet moment proves nothing.
        constexpr int QUIET_FRAMES = 12;
        for (int quiet = 0; quiet < QUIET_FRAMES; quiet = platform::Http::Get().IsBusy() ? 0 : quiet + 1) {
            Wait(1.0 / 60);
        }
    }

    /// Runs a launch in a process of its own, before this one boots. It may end by `Kill`.
    void InEarlierLaunch(const engine::Action& launch) {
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
        _exit(0);
    }

    static void Kill() {
        ExitOnFailure();
        raise(SIGKILL);
    }

    /// A launch that boots and plays, killed just before SQLite's write of this number into the data folder, or else
    /// just after it has played. Gives how many writes it made when it was not killed on the way.
    int LaunchKilledAt(int kill, const engine::Action& play) {
        const std::filesystem::path count = options.dataDir.parent_path() / "writes";
        std::filesystem::remove(count);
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

    /// Launches that play on the data folder as it is now, killed at each write of `play` that is a multiple of
    /// `every` and just after its last, each followed by a launch that boots and runs `expect` with the number of the
    /// kill and of the writes that `play` makes. The folder is left as it was. Gives how many writes that is.
    int ExpectEachKill(const engine::Action& play, const std::function<void(int kill, int writes)>& expect,
                       int every = 1) {
        const std::filesystem::path aside = options.dataDir.parent_path() / "aside";
        const auto copy = [](const std::filesystem::path& from, const std::filesystem::path& to) {
            std::filesystem::remove_all(to);
            std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
        };
        copy(options.dataDir, aside);
        const int writes = LaunchKilledAt(-1, play);
        EXPECT_GT(writes, 0) << "a play that SQLite writes nothing for";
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

    /// The record as one text, also where it keeps itself in parts.
    template <class Record>
    static std::string Stored() {
        if constexpr (requires { Record::StoredText(); }) return Record::StoredText();
        return platform::prefs::GetString(LocalData::KeyOf(Record::TYPE_NAME));
    }

private:
    static void ExitOnFailure() {
        EXPECT_THAT(engine::TakeFailures(), testing::IsEmpty());
        std::fflush(nullptr);
        if (HasFailure()) _exit(1);
    }
};
