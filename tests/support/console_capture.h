#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/log.h"

/// Collects the console's lines of a level and above for as long as it lives.
class ConsoleCapture : public engine::Tracked {
public:
    explicit ConsoleCapture(engine::log::Level least = engine::log::Level::Info) {
        engine::log::Written().Connect(this, [this, least](engine::log::Level level, std::string_view line) {
            if (level >= least) lines.emplace_back(line);
        });
    }

    /// The lines of `least` and above that `run` writes.
    static std::vector<std::string> During(engine::log::Level least, const std::function<void()>& run) {
        const ConsoleCapture console(least);
        run();
        return console.lines;
    }

    int Count(std::string_view line) const { return static_cast<int>(std::ranges::count(lines, line)); }

    std::vector<std::string> lines;
};
