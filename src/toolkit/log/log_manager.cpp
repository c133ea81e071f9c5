/*
 * Keeps log entries in memory, numbers them and tells listeners about each new one. The single
 * store is created by the first call to Instance. AddLog stamps an entry, appends it and then
 * notifies the signal's listeners before the editor's. Queries return copies of the matching
 * entries, so a result stays valid when the store grows or is cleared.
 */
#include "toolkit/log/log_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/base/clock.h"
#include "toolkit/collections/list_ext.h"
#include "toolkit/util/text.h"

namespace {

constexpr std::string_view ANY_TAG = "*";

std::optional<LogManager> store;

// One shared name is enough. "[SCREEN]|[resource]" is split into two names, and an entry tagged
// "[RESOURCE]" passes by the second, because IsContain ignores case.
bool HasTagOf(const LogModel& entry, std::string_view pattern) {
    const std::vector<std::string_view> names = toolkit::Split(pattern, '|');
    return std::ranges::any_of(entry.tags, [&](const std::string& tag) { return LogManager::IsContain(tag, names); });
}

}  // namespace

LogManager* LogManager::Instance() {
    return store ? &*store : &store.emplace();
}

// Asks without creating the store, which a call to Instance would do.
bool LogManager::HasInstance() {
    return store.has_value();
}

// Whole division drops the fraction of a millisecond.
int64_t LogManager::Timestamp() {
    return engine::wall::Now().Ticks() / (engine::TimeSpan::SECOND / 1000);
}

void LogManager::AddLog(std::vector<LogFrame> frames, LogType type, std::string_view message, const Log::Tags& tags) {
    // The listeners get this copy, which stays put if they write entries of their own.
    const LogModel entry{.id = ++_lastId,
                         .frame = static_cast<int>(engine::time::FrameCount()),
                         .timestamp = Timestamp(),
                         .type = type,
                         .tags = {tags.begin(), tags.end()},
                         .log = std::string(message),
                         .stackFrames = std::move(frames)};
    // Stored before anyone is told, so a listener that queries the store finds this entry, and
    // entries written by listeners land behind it in id order.
    _logModels.push_back(entry);
    _onLogAdded(entry);
    // Calls a copy of the function, so the listener can remove itself through RemoveEditorListener
    // without destroying the function that is running.
    engine::Invoke(Listener(_onEditorLogAdded), entry);
}

// Writes one line per entry with its tags run together, such as "3    [SCREEN][TEST]     text".
std::string LogManager::CopyLog() const {
    std::string text;
    for (const LogModel& entry : _logModels) {
        text += fmt::format("{}    {}     {}\n", entry.id, fmt::join(entry.tags, ""), entry.log);
    }
    return text;
}

std::vector<LogModel> LogManager::GetLogByTags(std::string_view pattern) const {
    return ListExt::FindAll(_logModels, [&](const LogModel& entry) { return CheckFilter(entry, pattern); });
}

std::vector<LogModel> LogManager::GetLogByTags(std::string_view pattern, LogType type) const {
    return ListExt::FindAll(_logModels, [&](const LogModel& entry) { return CheckFilter(entry, pattern, type); });
}

bool LogManager::CheckFilter(const LogModel& entry, std::string_view pattern) {
    return pattern.empty() || pattern == ANY_TAG || HasTagOf(entry, pattern);
}

// The type is compared first, so the pattern is split only for entries of the wanted type.
bool LogManager::CheckFilter(const LogModel& entry, std::string_view pattern, LogType type) {
    return entry.type == type && HasTagOf(entry, pattern.empty() ? ANY_TAG : pattern);
}

// Compares whole names in lower case; a part of a tag is no match.
bool LogManager::IsContain(std::string_view tag, const std::vector<std::string_view>& names) {
    const std::string lowered = toolkit::ToLower(tag);
    return std::ranges::any_of(names, [&](std::string_view name) { return toolkit::ToLower(name) == lowered; });
}

// A later listener is dropped silently until RemoveEditorListener frees the place.
void LogManager::AddEditorListener(Listener listener) {
    if (!_onEditorLogAdded) _onEditorLogAdded = std::move(listener);
}
