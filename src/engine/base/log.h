#pragma once

#include <fmt/format.h>

#include <string_view>

#include "engine/base/signal.h"

/// The engine's console: lines on standard error, and a signal for whoever else wants them.
namespace engine::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

/// Lines below this level are not printed. They still reach `Written`.
void SetPrintLevel(Level level);

Signal<Level, std::string_view>& Written();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::log
