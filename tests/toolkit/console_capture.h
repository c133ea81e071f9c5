#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/log.h"

/// Collects the console's lines for as long as it lives.
class ConsoleCapture : public engine::Tracked {
public:
    ConsoleCapture() {
        engine::log::Written().Connect(this,
                                       [this](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    }

    int Count(std::string_view line) const { return static_cast<int>(std::ranges::count(lines, line)); }

    std::vector<std::string> lines;
};
