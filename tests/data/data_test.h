#pragma once

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "app/scenes/scenes.h"
#include "data/local_data.h"
#include "platform/http.h"
#include "platform/preferences.h"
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
