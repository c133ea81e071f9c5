/*
 * Passes events to the analytics service, and holds them in a queue until
 * FirebaseManager::isInitialised is set. The general event functions write a log line and end in
 * Send, which empties the queue before it deals with the new event, so events keep their order.
 * The two paid impression functions return early instead of queueing, and one of them also keeps a
 * running revenue total in the preferences. The queue has no lock, so the functions must be called
 * from one thread.
 */
#include "services/analytics/firebase_analytics_controller.h"

#include <cctype>

#include "data/config/firebase_manager.h"
#include "engine/base/log.h"
#include "platform/ad_network.h"
#include "platform/preferences.h"
#include "services/ads/ads_manager.h"

namespace FirebaseAnalyticsController {
namespace {

using platform::Analytics;
using platform::Parameter;

constexpr const char* LIFETIME_REVENUE = "lifetime_revenue";

// An event held back, with its own copy of the name, since the text behind the caller's
// string_view may be gone by the time it is sent.
struct TrackingEvent {
    std::string EventName;
    std::vector<Parameter> FireBaseParameters;
};

std::vector<TrackingEvent> ListTrackingEventInQueue;

// Flushing first keeps the order: with A and B waiting, a ready service gets A, B and then this
// event.
void Send(std::string_view name, std::vector<Parameter> parameters) {
    CheckSendTrackingInQueue();
    if (FirebaseManager::isInitialised) {
        Analytics::Get().LogEvent(name, parameters);
    } else {
        ListTrackingEventInQueue.push_back({std::string(name), std::move(parameters)});
    }
}

std::string Describe(const std::vector<Parameter>& parameters) {
    std::string text;
    for (const Parameter& parameter : parameters) {
        // The value is a variant, and the generic lambda formats whichever type it holds, as in "
        // score=120".
        std::visit([&](const auto& value) { text += fmt::format(" {}={}", parameter.name, value); }, parameter.value);
    }
    return text;
}

bool IsReadyFor(std::string_view operation) {
    if (!FirebaseManager::isInitialised) engine::log::Info("{} log when firebase is not initialised", operation);
    return FirebaseManager::isInitialised;
}

/// Where the game last asked for an ad of this format. A banner has no such place.
std::string PlacementOf(std::string_view adFormat) {
    if (adFormat == "INTER") return AdsManager::m_InterReason;
    if (adFormat == "REWARDED") return AdsManager::m_RewardReason;
    // Other formats give an empty text, and LogEventAdRevenueSDK then leaves param_placement out.
    return adFormat == "APPOPEN" ? AdsManager::m_AppOpenReason : "";
}

}  // namespace

void LogEvent(std::string_view name) {
    engine::log::Info("LogEvent {}", name);
    Send(name, {});
}

void LogEventParam(std::string_view name, std::string parameter, std::string value) {
    LogEventParams(name, {Parameter{std::move(parameter), std::move(value)}});
}

void LogEventParamInt(std::string_view name, std::string parameter, int value) {
    engine::log::Info("LogEventParamInt {} {}={}", name, parameter, value);
    Send(name, {Parameter{std::move(parameter), value}});
}

void LogEventParams(std::string_view name, std::vector<Parameter> parameters) {
    engine::log::Info("LogEventParams {}{}", name, Describe(parameters));
    Send(name, std::move(parameters));
}

void CheckSendTrackingInQueue() {
    if (!FirebaseManager::isInitialised) return;
    // The exchange empties the queue before the first send, so no event goes out twice, even if a
    // send led back here.
    for (const TrackingEvent& event : std::exchange(ListTrackingEventInQueue, {})) {
        Analytics::Get().LogEvent(event.EventName, event.FireBaseParameters);
    }
}

void LogEventImpression(const platform::PaidImpression& impression) {
    // Checked here because LogEventParams would queue the event rather than drop it.
    if (!IsReadyFor("LogEventImpression")) return;
    LogEventParams("ad_impression", {{"ad_platform", "AppLovin"},
                                     {"ad_source", impression.networkName},
                                     {"ad_unit_name", impression.adUnitId},
                                     {"ad_format", impression.adFormat},
                                     {"value", impression.revenue},
                                     {"currency", "USD"}});
}

void LogEventAdRevenueSDK(const platform::PaidImpression& impression) {
    if (!IsReadyFor("LogEventAdRevenueSDK")) return;
    // Added before the parameters are built, so the total sent includes this impression: 1.50
    // stored and 0.25 earned send 1.75.
    IncreaseLifeTimeRevenue(static_cast<float>(impression.revenue));

    // The valuemicros entry is the revenue in millionths, so 0.0125 goes out as 12500.
    std::vector<Parameter> parameters = {
        {"mediation_type", "max"},
        {"ad_unit", impression.adFormat},
        {"ad_network", impression.networkName},
        {"instance_id", impression.networkPlacement},
        {"precision", impression.revenuePrecision},
        {"AdUnitIdentifier", impression.adUnitId},
        {"Placement", impression.placement},
        {"valuemicros", impression.revenue * 1'000'000},
        {"value", impression.revenue},
        {"currency", "USD"},
        {LIFETIME_REVENUE, double{GetLifeTimeRevenue()}},
    };
    engine::log::Info("impressionData.AdFormat {}", impression.adFormat);
    if (std::string placement = PlacementOf(impression.adFormat); !placement.empty()) {
        parameters.push_back({"param_placement", std::move(placement)});
    }
    LogEventParams("ad_revenue_sdk", std::move(parameters));
}

void IncreaseLifeTimeRevenue(float amount) {
    platform::prefs::SetFloat(LIFETIME_REVENUE, GetLifeTimeRevenue() + amount);
}

float GetLifeTimeRevenue() {
    return platform::prefs::GetFloat(LIFETIME_REVENUE);
}

void LogCrashEvent(std::string_view line) {
    if (FirebaseManager::isInitialised) Analytics::Get().LogBreadcrumb(line);
}

void LogException(const std::exception& error) {
    if (FirebaseManager::isInitialised) Analytics::Get().LogException(error.what());
}

std::string FormatParameter(std::string_view name) {
    std::string formatted;
    unsigned char previous = 0;
    for (const unsigned char letter : name) {
        // An underscore goes in only where a capital follows a small letter, so a run of capitals
        // stays whole: "HTTPCode" becomes "httpcode". The letters are unsigned because isupper and
        // its kin are undefined for negative values other than EOF.
        if (std::isupper(letter) && std::islower(previous)) formatted += '_';
        formatted += static_cast<char>(std::tolower(letter));
        previous = letter;
    }
    return formatted;
}

// Goes past Send, so it does not flush the waiting events, and they may reach the service later
// than this one.
void ReportExampleEvent(int number, std::string text) {
    if (!FirebaseManager::isInitialised)
        return engine::log::Error("FirebaseManager.IsInitialised == false. Event not send.");
    Analytics::Get().LogEvent("example_event_name",
                              {{"example_parater1_name", number}, {"example_parater2_name", std::move(text)}});
}

}  // namespace FirebaseAnalyticsController
