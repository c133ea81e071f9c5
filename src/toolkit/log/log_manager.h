#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "toolkit/log/log.h"

/// One entry of the in-game log.
struct LogModel {
    /// 1 for the first entry of the run.
    int64_t id = 0;
    int frame = 0;
    /// Local time, in milliseconds since the year 1.
    int64_t timestamp = 0;
    LogType type = LogType::Info;
    std::vector<std::string> tags;
    std::string log;
    std::vector<LogFrame> stackFrames;
};

/// The in-game log store: every entry of the run, in order. A pattern names tags, as in "[SCREEN]|[resource]".
class LogManager {
public:
    using Listener = std::function<void(const LogModel&)>;

    static LogManager* Instance();
    static bool HasInstance();
    static int64_t Timestamp();

    void AddLog(std::vector<LogFrame> frames, LogType type, std::string_view message, const Log::Tags& tags);
    /// Drops the entries. Their numbering goes on.
    void Clear() { _logModels.clear(); }
    /// The whole log as one text.
    std::string CopyLog() const;

    std::vector<LogModel> GetLogByTags(std::string_view pattern) const;
    std::vector<LogModel> GetLogByTags(std::string_view pattern, LogType type) const;
    /// An empty pattern and "*" pass every entry.
    static bool CheckFilter(const LogModel& entry, std::string_view pattern);
    /// This form knows no wildcard: "*" is a tag like any other.
    static bool CheckFilter(const LogModel& entry, std::string_view pattern, LogType type);
    static bool IsContain(std::string_view tag, const std::vector<std::string_view>& names);

    void AddListener(engine::Owner owner, Listener listener) { _onLogAdded.Connect(owner, std::move(listener)); }
    void RemoveListener(const engine::Owner& owner) { _onLogAdded.Disconnect(owner); }

    /// There is room for one editor's listener, and the first stays.
    void AddEditorListener(Listener listener);
    void RemoveEditorListener() { _onEditorLogAdded = nullptr; }
    bool HasEditorListener() const { return _onEditorLogAdded != nullptr; }

private:
    engine::Signal<const LogModel&> _onLogAdded;
    Listener _onEditorLogAdded;
    int64_t _lastId = 0;
    std::vector<LogModel> _logModels;
};
