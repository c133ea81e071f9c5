/*
 * Logs each failure and keeps at most 64 until they are taken, so a fault repeated every frame
 * cannot grow the list forever.
 */
#include "engine/base/error.h"

#include <utility>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr size_t MOST_FAILURES_KEPT = 64;

std::vector<std::string> failures;

}  // namespace

void ReportFailure(std::string message) {
    log::Write(log::Level::Error, message);
    if (failures.size() < MOST_FAILURES_KEPT) failures.push_back(std::move(message));
}

std::vector<std::string> TakeFailures() {
    return std::exchange(failures, {});
}

}  // namespace engine
