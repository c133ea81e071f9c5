/*
 * Records analytics and attribution reports as JSON lines. Both classes go through Append, which
 * only adds to a shared text in memory; FlushJournal later moves that text to a file in the data
 * folder, and has the file cut down once it passes its limit. Nothing reaches the disk without a
 * flush, and a flush with lines waiting needs the data folder to be set.
 */
#include <cerrno>
#include <cstring>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "platform/analytics.h"
#include "platform/desktop/desktop.h"
#include "platform/files.h"

namespace platform {
namespace {

using engine::Json;

/// A frame's lines reach the file in one write.
std::string unwritten;

void Append(std::string_view kind, const Json::Object& details) {
    Json entry = Json::Object{{"time", engine::wall::UtcNow().ToIso() + "Z"}, {"kind", kind}};
    for (const auto& [name, value] : details) entry.Set(name, value);
    unwritten += entry.Dump() + '\n';
}

/// Reads no more than it keeps, however large the journal has grown.
void KeepNewerHalf(const std::filesystem::path& path) {
    const std::string lines =
        ReadFile(path, {.maxBytes = most_bytes::JOURNAL / 2, .larger = Reading::Larger::EndRead}).value_or("");
    // The read starts at a count of bytes from the end, which may be inside a line, so everything
    // up to the first newline goes: a tail of 1} and then {"a":2} on the next line keeps only the
    // second. With no newline there is no whole line to keep, and the journal is emptied.
    const size_t cut = lines.find('\n');
    WriteFile(path, cut == lines.npos ? "" : lines.substr(cut + 1));
}

class JournalAnalytics : public Analytics {
public:
    void SetCollectionEnabled(bool enabled) override { _collecting = enabled; }

    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override {
        if (!_collecting) return;
        Json values = Json::Object();
        for (const Parameter& parameter : parameters) {
            std::visit([&](const auto& value) { values.Set(parameter.name, value); }, parameter.value);
        }
        Append("event", {{"name", name}, {"parameters", values}});
    }

    void LogBreadcrumb(std::string_view line) override { Append("breadcrumb", {{"text", line}}); }
    void LogException(std::string_view message) override { Append("exception", {{"text", message}}); }

private:
    // Off until switched on, and it holds back events alone: breadcrumbs and exceptions are
    // written regardless.
    bool _collecting = false;
};

class JournalAttribution : public Attribution {
public:
    void Start(std::string_view, std::string_view appId) override { Append("attribution_start", {{"app", appId}}); }
    /// The journal takes every report at any time, so it has nothing to switch on.
    void SetDebugLogging(bool) override {}
    void StartAdRevenue() override {}

    void LogAdRevenue(const AdRevenue& report) override {
        Append("attribution_revenue", {{"network", report.network},
                                       {"mediation", report.mediation},
                                       {"revenue", report.revenue},
                                       {"currency", report.currency},
                                       {"extras", Json::Object(report.extras.begin(), report.extras.end())}});
    }
};

}  // namespace

void desktop::InstallJournal() {
    Analytics::Install<JournalAnalytics>();
    Attribution::Install<JournalAttribution>();
}

void desktop::FlushJournal() {
    if (unwritten.empty()) return;

    const std::filesystem::path path = DataFolder() / "analytics.jsonl";
    // The lines are taken out before the write, so those of a failed write are dropped, not tried
    // again at the next flush.
    const std::optional<uintmax_t> size = AppendToFile(path, std::exchange(unwritten, ""));
    if (!size) return engine::log::Warning("Cannot write {}: {}", path.string(), std::strerror(errno));
    if (*size > most_bytes::JOURNAL) KeepNewerHalf(path);
}

}  // namespace platform
