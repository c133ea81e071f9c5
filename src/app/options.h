#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/math.h"

namespace app {

/// How one run of the game is set up.
struct Options {
    /// Empty: the user's own.
    std::filesystem::path dataDir;
    std::optional<Vec2i> size;
    std::string services = "local";
    bool production = true;

    /// Empty: start at the splash.
    std::string open;
    std::optional<uint64_t> seed;
    std::optional<engine::DateTime> clock;
    std::string language;
    std::filesystem::path configFile;
};

}  // namespace app
