/*
 * Answers the return from the background with two separate jobs: a short run of connection checks
 * that drive the banner, and at most one full-screen ad. OnApplicationPause starts both, but the
 * skip flag or a running wait holds back only the ad. ShowAds picks the app-open ad or the
 * interstitial, and the one requested moves _delayTime forward, so both kinds share one wait. That
 * wait is tested in OnApplicationPause, so a direct call to ShowAds passes it by.
 */
#include "services/ads/splash_ad_callback.h"

#include "data/game_config.h"
#include "data/user_profile_data.h"
#include "engine/tween/tween.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/internet_connection_watcher.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/util/text.h"
#include "toolkit/util/time_utils.h"

namespace {

using FirebaseAnalyticsController::LogCrashEvent;
using Mirel::TimeUtils::GetCurrentUnixTimestamp;
using toolkit::BoolText;

// Added to a Unix time in seconds: an ad at 1000 holds back returns before 1035.
constexpr double SECONDS_BETWEEN_ADS = 35;
/// The network may take a moment to come back after the game does.
constexpr float PROBE_INTERVAL = 1.75f;
constexpr int PROBE_COUNT = 3;

void OnAdEnded(bool displayed) {
    EventDispatch::Dispatch(true, EventDispatch::ResetMusicGameAfterPause);
    EngineLog::LogI("The ad on resume has ended, displayed {}", BoolText(displayed));
}

}  // namespace

void SplashAdCallback::OnApplicationPause(bool paused) {
    // A reference, so the exchange below clears the flag in the profile itself and it excuses one
    // return.
    bool& skipsNextAd = UserProfileData::Ins().isSkipNextIntersAds;
    engine::log::Info("SplashAdCallback paused={} IsEnable={} isSkipNextIntersAds={}", BoolText(paused),
                      BoolText(IsEnable), BoolText(skipsNextAd));
    EngineLog::LogI("OnApplicationPause {}", BoolText(paused));
    if (paused || !IsEnable) return;

    // Cleared before the checks start, or the last return's answers would keep this one from
    // touching the banner.
    _isCheckedDestroyBanner = _isCheckedRequestBanner = false;
    const auto probe = [this] {
        InternetConnectionWatcher::Instance()->CheckInternet(this, [this](bool online) { RefreshBanner(online); });
    };
    tween::DelayedCall(this, PROBE_INTERVAL, probe).Loops(PROBE_COUNT);

    // The player who left to rate the game is not thanked with an ad.
    if (std::exchange(skipsNextAd, false)) return;
    if (GetCurrentUnixTimestamp() >= _delayTime) ShowAds();
}

void SplashAdCallback::RefreshBanner(bool online) {
    // The connection is tested first, so each answer spends only its own flag: offline, online,
    // online destroys once and requests once.
    if (online && !std::exchange(_isCheckedRequestBanner, true)) {
        EngineLog::LogI("AdsManager: Request Ads inGame");
        AdsManager::RequestBanner();
    }
    if (!online && !std::exchange(_isCheckedDestroyBanner, true)) AdsManager::DestroyBanner();
}

void SplashAdCallback::ShowAds() {
    if (AdsManager::IsInterruptToShowAds) return;
    GameConfig::IsShowAppOpenAd() ? ShowAppOpen() : ShowSplashAd();
}

void SplashAdCallback::ShowAppOpen() {
    if (!AdsManager::IsAppOpenLoaded() || !AdsManager::IsCanShowAppOpen()) return;

    LogCrashEvent("An app-open ad is forced on resume");
    // Reached only past the checks above, so an ad that is not loaded starts no wait.
    _delayTime = GetCurrentUnixTimestamp() + SECONDS_BETWEEN_ADS;
    AdsManager::ShowAppOpen(this, OnAdEnded, "app_open_ad");
    LogCrashEvent("The app-open ad on resume was requested");
}

void SplashAdCallback::ShowSplashAd() {
    if (!GameConfig::IsShowSplashAd()) return;
    if (!AdsManager::IsInterstitialLoaded() || !AdsManager::IsCanShowInterstitial()) return;

    LogCrashEvent("An interstitial is forced on resume");
    _delayTime = GetCurrentUnixTimestamp() + SECONDS_BETWEEN_ADS;
    AdsManager::ForceShowInterstitial(this, OnAdEnded, "splash_ad", AdModes::NO_MODE);
    LogCrashEvent("The interstitial on resume was requested");
}
