#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics.h"

namespace platform {
struct PaidImpression;
}

/// The one door to analytics and the crash reporter. An event from before the service is ready waits, and goes out
/// ahead of the first event after; revenue, breadcrumbs and exceptions from before then are dropped.
///
///     FirebaseAnalyticsController::LogEventParams("classic_end", {{"score", score}, {"mode", "classic"}});
namespace FirebaseAnalyticsController {

void LogEvent(std::string_view name);
void LogEventParam(std::string_view name, std::string parameter, std::string value);
void LogEventParamInt(std::string_view name, std::string parameter, int value);
void LogEventParams(std::string_view name, std::vector<platform::Parameter> parameters);
void CheckSendTrackingInQueue();

void LogEventImpression(const platform::PaidImpression& impression);
/// Also adds to the lifetime revenue.
void LogEventAdRevenueSDK(const platform::PaidImpression& impression);
void IncreaseLifeTimeRevenue(float amount);
float GetLifeTimeRevenue();

void LogCrashEvent(std::string_view line);
void LogException(const std::exception& error);

/// "AdUnitName" becomes "ad_unit_name".
std::string FormatParameter(std::string_view name);
/// For trying out a new back end. It does not wait for the service.
void ReportExampleEvent(int number, std::string text);

}  // namespace FirebaseAnalyticsController
