#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/terms.h"
#include "engine/base/signal.h"
#include "services/ads/ad_modes.h"
#include "services/ads/ads_data.h"

class AdsManagerInitModule;

/// The one entry point for ads. It routes each format to its network, paces the full-screen ones, and tells the game
/// around each through "StartShowAds" and "EndShowAds". Where no network is named, the settings choose it.
///
/// A completion callback is called in a later step, never inside the request, and not at all if its owner has died.
namespace Quorv::AdsManager {

using InterstitialCallback = std::function<void(bool isDisplayed)>;
using AppOpenCallback = std::function<void(bool isDisplayed)>;
using RewardedVideoCallback = std::function<void(bool hasReward)>;
using IsAdsReadyCallback = std::function<bool()>;
using Module = std::optional<AdvertisingModules>;

/// Holds back the next ad on resume. Set here before every full-screen ad, and cleared only by the game.
inline bool IsInterruptToShowAds = false;
/// The block puzzle's flag, which is only kept here.
inline bool isShowingAds = false;
/// The banner is wanted.
inline bool isShowingBanner = false;
/// The seconds that must pass after any full-screen ad before the next interstitial or app-open ad.
inline float InterstitialShowingDelay = 0;
/// The placement of the last request of each format.
inline std::string m_InterReason, m_RewardReason, m_AppOpenReason;

/// Takes the reason why a rewarded video cannot be shown.
inline std::function<void(const terms::Phrase&)> OnShowMessage;
inline std::vector<IsAdsReadyCallback> ExtraInterstitialReadyConditions, ExtraBannerReadyConditions;

inline engine::Signal<> OnInterstitialLoadedEvent, OnInterstitialLoadFailedEvent, OnInterstitialDisplayedEvent,
    OnInterstitialClickedEvent, OnInterstitialHiddenEvent;
inline engine::Signal<> OnAppOpenLoadedEvent, OnAppOpenLoadFailedEvent, OnAppOpenDisplayedEvent, OnAppOpenClickedEvent,
    OnAppOpenHiddenEvent;
inline engine::Signal<> OnRewardedAdLoadedEvent, OnRewardedAdLoadFailedEvent, OnRewardedAdDisplayedEvent,
    OnRewardedAdClickedEvent, OnRewardedAdHiddenEvent, OnRewardedAdReceivedRewardEvent;
inline engine::Signal<> OnBannerAdLoadedEvent, OnBannerAdLoadFailedEvent, OnBannerAdClickedEvent;
inline engine::Signal<AdvertisingModules> OnAdsModuleInitializedEvent;

// Set-up.

void Init(const AdsManagerInitModule& initModule, bool loadOnStart);
void TryToLoadFirstAds();
/// Null until `Init`.
const AdsData* Settings();
/// Some format uses it; it also has a handler; that handler is also ready.
bool IsModuleEnabled(AdvertisingModules module);
bool IsModuleActive(AdvertisingModules module);
bool IsModuleInititalized(AdvertisingModules module);

void SetGDPR(bool state);
bool GetGDPRState();
bool IsGDPRStateExist();
bool IsIDFADetermined();

// Pacing, by the wall clock.

void SetInterstitialFirstDelay(float seconds);
/// Makes the next ad wait a whole interval from now, unless it waits longer already.
void ResetInterstitialDelayTime();

// Loading.

/// Every format, as a game starts.
void RequestAdsInGame();
void RequestInterstitial(bool resetFailCount = false, Module module = {});
void RequestRewardBasedVideo(bool resetFailCount = false, Module module = {});
void RequestAppOpen(bool resetFailCount = false, Module module = {});
void RequestBanner(Module module = {});
bool IsInterstitialLoaded(Module module = {});
bool IsRewardBasedVideoLoaded(Module module = {});
bool IsAppOpenLoaded(Module module = {});

// Showing. Each kind has one callback slot: a second request replaces a callback that is still pending.

bool IsCanShowInterstitial(Module module = {});
bool IsCanShowAppOpen(Module module = {});
/// `heading` names the modes that the player goes into after the ad, of `AdModes`, for a network that would otherwise
/// offer them.
void ShowInterstitial(engine::Owner owner, InterstitialCallback callback, std::string placement,
                      std::vector<std::string> heading, Module module = {});
/// Whatever the pacing says.
void ForceShowInterstitial(engine::Owner owner, InterstitialCallback callback, std::string placement,
                           std::vector<std::string> heading, Module module = {});
void ShowAppOpen(engine::Owner owner, AppOpenCallback callback, std::string placement,
                 AdvertisingModules module = AdvertisingModules::Applovin);
/// Probes the connection first. Offline, or while another request waits, the callback is never called.
void ShowRewardBasedVideo(engine::Owner owner, RewardedVideoCallback callback, std::string placement,
                          bool showErrorMessage = true);
/// Without the probe.
void ShowRewardBasedVideo(AdvertisingModules module, engine::Owner owner, RewardedVideoCallback callback,
                          std::string placement, bool showErrorMessage = true);
/// A video has been asked for, and waits for the probe.
bool IsVideoOnItsWay();

/// Without a module, these two also say whether the banner is wanted.
void ShowBanner(Module module = {});
void HideBanner(Module module = {});
void DestroyBanner(Module module = {});
void UpdatePositionBanner();
void ShowErrorMessage();

// For the handlers.

/// Runs the callback in the manager's next step.
void CallEventInMainThread(engine::Action callback);
void ExecuteInterstitialCallback(bool result);
void ExecuteAppOpenCallback(bool result);
/// Of a reward and a close, only the first counts.
void ExecuteRewardVideoCallback(bool result);
/// Ends the wait for a rewarded video with no answer.
void ExecuteRewardFailCallBack();
/// Writes a line while the settings ask for the manager's diagnostics.
void SystemLog(std::string_view line);

}  // namespace Quorv::AdsManager

namespace AdsManager = Quorv::AdsManager;
