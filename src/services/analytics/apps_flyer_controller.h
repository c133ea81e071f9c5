#pragma once

#include <string_view>

#include "toolkit/singleton/component_singleton.h"

namespace platform {
struct PaidImpression;
}

/// Starts install attribution, and reports every paid impression to it whether or not analytics is ready.
class AppsFlyerController : public EngineSingleton<AppsFlyerController> {
public:
    bool isDebug = true;

    void logAdRevenue(const platform::PaidImpression& impression) const;

    // What the service may say about the install or a link. It is only logged.
    static void onConversionDataSuccess(std::string_view data);
    static void onConversionDataFail(std::string_view data);
    static void onAppOpenAttribution(std::string_view data);
    static void onAppOpenAttributionFailure(std::string_view data);

    void Start() override { InitAppsFlyer(); }

private:
    void InitAppsFlyer() const;
};
