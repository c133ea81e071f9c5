/*
 * Opens the attribution service when the component starts, then turns each paid impression into a
 * revenue record for it. The four callbacks write what they are given to the log and change
 * nothing, and the component keeps no state of its own but isDebug.
 */
#include "services/analytics/apps_flyer_controller.h"

#include "platform/ad_network.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/settings.h"

void AppsFlyerController::InitAppsFlyer() const {
    engine::log::Info("InitAppsFlyer");
    engine::log::Info("InitAppsFlyer android");
    platform::Attribution& attribution = platform::Attribution::Get();
    attribution.Start(platform::settings::Text("attributionDevKey"), platform::Device::Get().AppId());
    // Read once here, so changing isDebug after the start has no effect.
    attribution.SetDebugLogging(isDebug);
    attribution.StartAdRevenue();
}

// The mediation name and the currency are fixed, so the revenue must already be in dollars; the
// unit, format and placement travel as extras.
void AppsFlyerController::logAdRevenue(const platform::PaidImpression& impression) const {
    platform::Attribution::Get().LogAdRevenue({
        .network = impression.networkName,
        .mediation = "applovinmax",
        .revenue = impression.revenue,
        .currency = "USD",
        .extras = {{"ad_unit", impression.adUnitId},
                   {"ad_type", impression.adFormat},
                   {"placement", impression.placement}},
    });
}

void AppsFlyerController::onConversionDataSuccess(std::string_view data) {
    engine::log::Info("didReceiveConversionData {}", data);
}

void AppsFlyerController::onConversionDataFail(std::string_view data) {
    engine::log::Info("didReceiveConversionDataWithError {}", data);
}

void AppsFlyerController::onAppOpenAttribution(std::string_view data) {
    engine::log::Info("onAppOpenAttribution {}", data);
}

void AppsFlyerController::onAppOpenAttributionFailure(std::string_view data) {
    engine::log::Info("onAppOpenAttributionFailure {}", data);
}
