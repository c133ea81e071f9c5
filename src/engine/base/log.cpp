/*
 * Prints lines that reach the print level to standard error and passes lines on to the listeners
 * of `Written` whether printed or not. A line logged while the listeners run is printed at most.
 */
#include "engine/base/log.h"

#include <cstdio>

namespace engine::log {
namespace {

Level printLevel = Level::Warning;
bool announcing = false;

}  // namespace

void Write(Level level, std::string_view line) {
    // Indexed by `Level`, so the order must match the enum.
    constexpr const char* PREFIXES[] = {"info", "warning", "error"};

    if (level >= printLevel) {
        std::fprintf(stderr, "%s: %.*s\n", PREFIXES[static_cast<int>(level)], static_cast<int>(line.size()),
                     line.data());
    }
    if (announcing) return;  // a listener that logs must not call itself
    announcing = true;
    // A listener's exception becomes a failure report, which logs through `Write` again;
    // `announcing` is still set then, so that line stops at the check above.
    Guard("log listener", [&] { Written()(level, line); });
    announcing = false;
}

void SetPrintLevel(Level level) {
    printLevel = level;
}

Signal<Level, std::string_view>& Written() {
    static Signal<Level, std::string_view> written;
    return written;
}

}  // namespace engine::log
