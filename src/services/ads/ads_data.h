#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

/// The ad networks. Only `Dummy` and `Applovin` have a handler.
enum class AdvertisingModules { Disable = 0, Dummy = 1, AdMob = 2, EngineVendorAds = 3, IronSource = 4, Applovin = 5 };

std::string_view NameOf(AdvertisingModules module);

enum class BannerPosition { Bottom = 0, Top = 1 };

/// The mediation handler's settings. The key and the ids come from the build's settings, and are never logged.
struct ApplovinContainer {
    std::string sdkKeyID;
    std::string androidBannerID, androidInterstitialID, androidRewardedVideoID, androidAppOpenAdUnitId;
    std::string userID;
    bool IsShowDebug = false;
};

struct DummyContainer {
    BannerPosition bannerPosition = BannerPosition::Bottom;
};

/// Which network serves each format, and how ads are paced until the remote values arrive.
struct AdsData {
    AdvertisingModules bannerType = AdvertisingModules::Dummy;
    /// Also that of app-open requests.
    AdvertisingModules interstitialType = AdvertisingModules::Dummy;
    AdvertisingModules rewardedVideoType = AdvertisingModules::Dummy;
    ApplovinContainer applovinContainer;
    DummyContainer dummyContainer;

    bool systemLogs = false;
    float insterstitialFirstDelay = 40;
    float interstitialShowingDelay = 30;
    bool isShowBannerWhenLoaded = false;
    /// The networks start only once a consent choice is stored.
    bool isGDPREnabled = false;
    bool isIDFAEnabled = false;
};
