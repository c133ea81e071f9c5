/*
 * Checks what two loggers leave behind: EngineLog through its console lines and breadcrumb sink,
 * and LogManager through its stored, numbered entries.
 */
#include <gtest/gtest.h>

#include "support/console_capture.h"
#include "toolkit/log/engine_log.h"
#include "toolkit/log/log_manager.h"

// Stands outside the unnamed namespace because the tests expect its type name to read plainly as
// "LogWriter".
struct LogWriter {
    void Write() { Log::LogE("third", {LogTag::Resource, LogTag::Test}); }
};

namespace {

using Lines = std::vector<std::string>;

TEST(EngineLog, LeavesPlainBreadcrumbsAndHighlightsOnlyTheConsoleLine) {
    ConsoleCapture console;
    Lines breadcrumbs;
    EngineLog::SetBreadcrumbSink([&](std::string_view line) { breadcrumbs.emplace_back(line); });

    EngineLog::LogC("ads:shown:{}", 2);
    EngineLog::LogW(EngineLog::Tag(LogWriter()), 7);
    EngineLog::LogEFormat(EngineLog::Tag("net"), "{} failed", "probe");
    // The sink refers to the local breadcrumbs, so it is detached before they go out of scope.
    EngineLog::SetBreadcrumbSink(nullptr);

    EXPECT_EQ(breadcrumbs, (Lines{"ads:shown:2", "[LogWriter] 7"}));
    EXPECT_EQ(console.lines, (Lines{"<color=#FFFF00>ads:</color> shown:2", "[LogWriter] 7", "[net] probe failed"}));
}

TEST(LogManager, NumbersFiltersAndTracesItsEntries) {
    LogManager* store = LogManager::Instance();
    Log::LogI("first");
    store->Clear();
    Log::LogIfW(false, "never");
    Log::LogW("second");
    LogWriter().Write();

    // Clear drops the first entry but not its number, and the false condition uses none up, so the
    // numbering goes on at 2.
    EXPECT_EQ(store->CopyLog(), "2         second\n3    [RESOURCE][TEST]     third\n");
    EXPECT_EQ(store->GetLogByTags("").size(), 2u);
    EXPECT_TRUE(store->GetLogByTags("*", LogType::Error).empty());
    // Either tag is enough, and the lower-case spelling still finds LogTag::Test.
    const std::vector<LogModel> found = store->GetLogByTags("[SCREEN]|[test]");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].stackFrames.at(0).reflectedType, "LogWriter");
    EXPECT_EQ(found[0].stackFrames.at(0).function, "Write");
}

}  // namespace
