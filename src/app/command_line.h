#pragma once

#include <functional>

#include "app/options.h"

namespace app {

enum class Program { Game, Developer, Driver, Playable };

/// A program's whole `main`: reads the command line, answers `--help`, `--version` and `--open list` by itself, and
/// otherwise calls `run`. A bad option or an `engine::Error` becomes one line on standard error and a non-zero exit.
int Main(Program program, int argc, char** argv, const std::function<void(const Options&)>& run);

/// Plays in a window on the desktop until it is closed.
void PlayInWindow(const Options& options);

}  // namespace app
