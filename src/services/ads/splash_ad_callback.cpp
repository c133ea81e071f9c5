#include "services/ads/splash_ad_callback.h"

#include "data/game_config.h"
#include "data/user_profile_data.h"
#include "engine/tween/tween.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/internet_connection_watcher.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/util/time_utils.h"

namespace {

using Mirel::TimeUtils::GetCurrentUnixTimestamp;

constexpr double SECONDS_BETWEEN_ADS = 35;
/// The network may take a moment to come back after the game does.
constexpr float PROBE_INTERVAL = 1.75f;
constexpr int PROBE_COUNT = 3;

}  // namespace

void SplashAdCallback::OnApplicationPause(bool paused) {
    EngineLog::LogI("OnApplicationPause {}, IsEnable {}", paused, IsEnable);
    if (paused || !IsEnable) return;

    _isCheckedDestroyBanner = _isCheckedRequestBanner = false;
    const auto probe = [this] {
        InternetConnectionWatcher::Instance()->CheckInternet(this, [this](bool online) { RefreshBanner(online); });
    };
    tween::DelayedCall(this, PROBE_INTERVAL, probe).Loops(PROBE_COUNT);

    // The player who left to rate the game is not thanked with an ad.
    if (std::exchange(UserProfileData::Ins().isSkipNextIntersAds, false)) return;
    if (GetCurrentUnixTimestamp() >= _delayTime) ShowAds();
}

void SplashAdCallback::RefreshBanner(bool online) {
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
    Force("An app-open ad", [this](auto done) { AdsManager::ShowAppOpen(this, done, "app_open_ad"); });
}

void SplashAdCallback::ShowSplashAd() {
    if (!GameConfig::IsShowSplashAd() || !AdsManager::IsInterstitialLoaded() || !AdsManager::IsCanShowInterstitial())
        return;
    Force("An interstitial", [this](auto done) { AdsManager::ForceShowInterstitial(this, done, "splash_ad"); });
}

void SplashAdCallback::Force(std::string_view kind, const std::function<void(std::function<void(bool)>)>& request) {
    FirebaseAnalyticsController::LogCrashEvent(fmt::format("{} is forced on resume", kind));
    _delayTime = GetCurrentUnixTimestamp() + SECONDS_BETWEEN_ADS;
    request([](bool displayed) {
        EventDispatch::Dispatch(true, EventDispatch::ResetMusicGameAfterPause);
        EngineLog::LogI("The ad on resume has ended, displayed {}", displayed);
    });
    FirebaseAnalyticsController::LogCrashEvent(fmt::format("{} was requested on resume", kind));
}
