#pragma once

#include <functional>

#include "engine/base/signal.h"
#include "support/fixtures.h"

/// The whole game over several launches, each but the last in a process of its own, which a kill may end at any of
/// SQLite's writes into the data folder.
class LaunchTest : public GameTest {
protected:
    /// Runs a launch in a process of its own, before this one boots. It may end by `Kill`.
    void InEarlierLaunch(const engine::Action& launch);

    static void Kill();

    /// A launch that boots and plays, killed just before SQLite's write of this number into the data folder, or else
    /// just after it has played. Gives how many writes it made when it was not killed on the way.
    int LaunchKilledAt(int kill, const engine::Action& play);

    /// Launches that play on the data folder as it is now, killed at each write of `play` that is a multiple of
    /// `every` and just after its last, each followed by a launch that boots and runs `expect` with the number of the
    /// kill and of the writes that `play` makes. The folder is left as it was. Gives how many writes that is.
    int ExpectEachKill(const engine::Action& play, const std::function<void(int kill, int writes)>& expect,
                       int every = 1);

private:
    static void ExitOnFailure();
};
