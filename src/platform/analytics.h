#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/service.h"

namespace platform {

/// One named value of an event: `{"score", 120}`, `{"mode", "classic"}`.
struct Parameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;

    bool operator==(const Parameter&) const = default;
};

/// Events, and the crash reporter's breadcrumbs.
class Analytics : public Service<Analytics> {
public:
    /// Off at first; events are dropped while it is.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;
    virtual void LogBreadcrumb(std::string_view line) = 0;
    virtual void LogException(std::string_view message) = 0;
};

/// Tells which campaign brought an install, and what that install has earned.
class Attribution : public Service<Attribution> {
public:
    struct AdRevenue {
        std::string network;
        std::string mediation;
        double revenue = 0;
        std::string currency;
        std::vector<std::pair<std::string, std::string>> extras;
    };

    virtual void Start(std::string_view developerKey, std::string_view appId) = 0;
    virtual void SetDebugLogging(bool enabled) = 0;
    virtual void StartAdRevenue() = 0;
    virtual void LogAdRevenue(const AdRevenue& report) = 0;
};

}  // namespace platform
