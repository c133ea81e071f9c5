/*
 * Hands a line to the breadcrumb sink and then to the engine's log, at the level that the called
 * function stands for. LogC sends two texts: the sink gets the plain one, the console the one with
 * colour tags.
 */
#include "toolkit/log/engine_log.h"

namespace EngineLog {
namespace {

using engine::log::Level;

std::function<void(std::string_view)> breadcrumbSink;

void Write(Level level, std::string_view breadcrumb, std::string_view line) {
    engine::Invoke(breadcrumbSink, breadcrumb);
    engine::log::Write(level, line);
}

std::string Highlighted(std::string_view text) {
    // In "Scale:(1, 1)" the tags enclose "Scale:", and a space is put before the rest.
    const size_t colon = text.find(':');
    if (colon == text.npos) return std::string(text);
    return fmt::format("<color=#FFFF00>{}:</color> {}", text.substr(0, colon), text.substr(colon + 1));
}

}  // namespace

void SetBreadcrumbSink(std::function<void(std::string_view)> sink) {
    breadcrumbSink = std::move(sink);
}

void LogI(std::string_view text) {
    Write(Level::Info, text, text);
}

void LogW(std::string_view text) {
    Write(Level::Warning, text, text);
}

void LogE(std::string_view text) {
    Write(Level::Error, text, text);
}

void LogC(std::string_view text) {
    Write(Level::Info, text, Highlighted(text));
}

}  // namespace EngineLog
