#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/log.h"
#include "toolkit/util/type_name.h"

/// The game's console logger. Each line is first left as a breadcrumb for the next crash report.
///
///     EngineLog::LogI("[Journey] level {} won", level);
namespace EngineLog {

/// Where breadcrumbs go. The sink drops them while the crash reporter is not ready.
void SetBreadcrumbSink(std::function<void(std::string_view)> sink);

void LogI(std::string_view text);
void LogW(std::string_view text);
void LogE(std::string_view text);
/// An info line whose text before the first colon stands out.
void LogC(std::string_view text);

template <class First, class... Rest>
void LogI(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    LogI(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void LogW(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    LogW(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void LogE(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    LogE(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void LogC(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    LogC(fmt::format(format, first, rest...));
}

/// The writer of a line, shown as "[tag] message": a text, or an object that stands for its type.
struct Tag {
    explicit Tag(std::string_view text) : text(text) {}
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) explicit Tag(const T& writer)
        : text(toolkit::FullTypeName(typeid(writer))) {}

    std::string text;
};

void LogI(const Tag& tag, const auto& message) {
    LogI("[{}] {}", tag.text, message);
}
void LogW(const Tag& tag, const auto& message) {
    LogW("[{}] {}", tag.text, message);
}
void LogE(const Tag& tag, const auto& message) {
    LogE("[{}] {}", tag.text, message);
}

// The `Format` forms reach the console only, and leave no breadcrumb.

template <class... Args>
void LogIFormat(fmt::format_string<const Args&...> format, const Args&... args) {
    engine::log::Info(format, args...);
}
template <class... Args>
void LogWFormat(fmt::format_string<const Args&...> format, const Args&... args) {
    engine::log::Warning(format, args...);
}
template <class... Args>
void LogEFormat(fmt::format_string<const Args&...> format, const Args&... args) {
    engine::log::Error(format, args...);
}
template <class... Args>
void LogIFormat(const Tag& tag, fmt::format_string<const Args&...> format, const Args&... args) {
    LogIFormat("[{}] {}", tag.text, fmt::format(format, args...));
}
template <class... Args>
void LogWFormat(const Tag& tag, fmt::format_string<const Args&...> format, const Args&... args) {
    LogWFormat("[{}] {}", tag.text, fmt::format(format, args...));
}
template <class... Args>
void LogEFormat(const Tag& tag, fmt::format_string<const Args&...> format, const Args&... args) {
    LogEFormat("[{}] {}", tag.text, fmt::format(format, args...));
}

}  // namespace EngineLog
