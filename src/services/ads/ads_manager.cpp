/*
 * Routes ad requests, shows and results between the game and the network handlers that the
 * settings choose. Init creates the handlers and subscribes to their events, and a routine then
 * retries until the first ads can be requested. A show call parks its callback in a slot, checks
 * whether the ad may run, and either hands over to the handler or completes with false. The
 * Execute functions bring the result back through a locked queue that a component drains in
 * Update, so callbacks run on the main thread. The state is shared by the whole namespace, with
 * one slot for each kind of show.
 */
#include "services/ads/ads_manager.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>

#include "engine/assets/terms.h"
#include "engine/base/clock.h"
#include "engine/tween/tween.h"
#include "numberpair/flow/game.h"
#include "numberpair/flow/game_manager.h"
#include "platform/preferences.h"
#include "services/ads/applovin_handler.h"
#include "services/ads/dummy_handler.h"
#include "services/ads/floating_message.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/internet_connection_watcher.h"
#include "services/startup/init_modules.h"
#include "services/startup/initialiser.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/tweening/quorv_tween.h"
#include "toolkit/util/text.h"
#include "toolkit/util/time_utils.h"

namespace Quorv::AdsManager {
namespace {

using FirebaseAnalyticsController::LogEvent;
using Mirel::TimeUtils::GetCurrentUnixTimestamp;
using toolkit::BoolText;
using Format = platform::AdFormat;
using enum AdvertisingModules;

constexpr const char* GDPR_KEY = "GDPR_STATE";

/// A completion callback that waits for its ad's end.
struct Slot {
    // Tells an empty slot from a show that was given no callback: CompleteLater still has to
    // announce the end of the latter.
    std::optional<engine::Owner> owner;
    std::function<void(bool)> callback;

    // The callback is tested first because an emptied slot has no owner to look at. A callback
    // whose owner has died is dropped.
    void Answer(bool result) const {
        if (callback && owner->IsAlive()) callback(result);
    }
};

bool isModuleInitialized = false, isFirstAdLoaded = false;
int initAttemps = 0;
std::optional<AdsData> settings;
std::map<AdvertisingModules, std::unique_ptr<AdvertisingHandler>> advertisingActiveModules;

// Both are Unix times in seconds. The second is not when the last interstitial ran but the moment
// after which the next one is allowed.
double showAdsFirstTime = 0, lastInterstitialTime = 0;
Slot interstitalCallback, forceShowInterstitalCallback, appOpenCallback, rewardedVideoCallback;
// The connection check comes first and the wait for the video's result after it; either one being
// true turns away a new request for a video.
bool waitingForRewardVideoCallback = false, isInCheckInternet = false;

// A network may report from a thread of its own.
std::mutex queueLock;
std::vector<engine::Action> mainThreadEvents;

// Empties the queue in one step and frees the lock before any event runs. A callback may therefore
// queue another event, which would deadlock if the lock were still held.
std::vector<engine::Action> TakeMainThreadEvents() {
    const std::scoped_lock lock(queueLock);
    return std::exchange(mainThreadEvents, {});
}

void DrainMainThreadEvents() {
    // Repeats until the queue stays empty, so what a callback queues runs in the same frame
    // instead of the next.
    for (auto events = TakeMainThreadEvents(); !events.empty(); events = TakeMainThreadEvents()) {
        for (const engine::Action& event : events) engine::Guard("An ad's callback", event);
    }
}

class AdEventExecutor : public engine::Component {
public:
    void Update() override { DrainMainThreadEvents(); }
};

AdvertisingModules ModuleOf(Format format) {
    // Before Init the answer is Disable, which is never a key among the active modules, so
    // HandlerOf gives null and requests fall through harmlessly.
    if (!settings) return Disable;
    if (format == Format::Banner) return settings->bannerType;
    return format == Format::Rewarded ? settings->rewardedVideoType : settings->interstitialType;
}

/// Null for a module that is not active.
AdvertisingHandler* HandlerOf(Format format, Module module) {
    // A module named by the caller wins over the one that the settings give the format.
    const auto found = advertisingActiveModules.find(module.value_or(ModuleOf(format)));
    return found == advertisingActiveModules.end() ? nullptr : found->second.get();
}

bool IsLoaded(Format format, Module module) {
    const AdvertisingHandler* handler = HandlerOf(format, module);
    return handler && handler->IsLoaded(format);
}

void Request(Format format, bool resetFailCount, Module module) {
    AdvertisingHandler* handler = HandlerOf(format, module);
    // An ad that is already loaded is kept, and its fail count is then left alone even if a reset
    // was asked for.
    if (!handler || handler->IsLoaded(format)) return;
    if (resetFailCount) handler->ResetFailCount(format);
    handler->Request(format);
}

bool HasPassed(std::string_view check, double moment) {
    // With a moment of 1000, a call at 990 logs 10 s left and fails, while one at 1001 logs 0 and
    // passes. At exactly 1000 it still fails. A moment never set is 0 and has long passed.
    const double left = moment - GetCurrentUnixTimestamp();
    engine::log::Info("{} [ads]: IsPass={}Time left={:.0f}", check, BoolText(left < 0), std::max(left, 0.0));
    return left < 0;
}

bool CheckShowAdsFirstTime() {
    return HasPassed("CheckShowAdsFirstTime", showAdsFirstTime);
}

bool CheckInterstitialTime() {
    return HasPassed("CheckInterstitialTime", lastInterstitialTime);
}

bool AllHold(std::string_view format, const std::vector<IsAdsReadyCallback>& conditions) {
    // Stops at the first condition that fails, so later ones may not be called and should have no
    // side effects that others count on. An empty list holds.
    const bool hold = std::ranges::all_of(conditions, [](const auto& condition) { return condition(); });
    SystemLog(fmt::format("Extra condition {} state: {}", format, BoolText(hold)));
    return hold;
}

bool CheckExtraInterstitialCondition() {
    return AllHold("interstitial", ExtraInterstitialReadyConditions);
}

bool CheckExtraBannerCondition() {
    return AllHold("banner", ExtraBannerReadyConditions);
}

/// Counts on a stored counter, and reports the milestones.
void Count(const char* key, std::string_view logName, std::string_view eventPrefix,
           std::initializer_list<int> milestones) {
    // Capped one below the maximum before the addition, so the counter stays at the largest int
    // instead of overflowing.
    const int count = std::min(platform::prefs::GetInt(key), std::numeric_limits<int>::max() - 1) + 1;
    engine::log::Info("{} {}", logName, count);
    platform::prefs::SetInt(key, count);
    // Only an exact hit is reported: the fifth view sends "ad_view_5" and the sixth sends nothing.
    if (std::ranges::count(milestones, count) > 0) LogEvent(fmt::format("{}{}", eventPrefix, count));
}

void TrackAdViewN() {
    Count("AD_VIEW", "adViewCount", "ad_view_", {5, 10, 15, 20, 25, 30, 50, 70, 90});
}

void TrackAdClickN() {
    Count("AD_CLICK", "adClickCount", "ad_click_", {3, 5, 10, 15, 20});
}

void AnnounceAd() {
    // Set before the dispatch, so a listener that reads the flag already finds it true.
    IsInterruptToShowAds = true;
    EventDispatch::Dispatch(true, EventDispatch::StartShowAds);
}

void PresentInterstitial(std::vector<std::string> heading, Module module) {
    LogEvent("ADS_INTERSTITIAL_SHOW");
    AnnounceAd();
    TrackAdViewN();
    // The handler is used without a null test because both callers have first seen
    // IsInterstitialLoaded hold, which it cannot without a handler. A new caller must do the same.
    HandlerOf(Format::Interstitial, module)->Show(Format::Interstitial, {.heading = std::move(heading)});
}

/// A request with no callback is completed too, or the game would hear "StartShowAds" and never its end.
void CompleteLater(Slot& slot, bool result) {
    if (!slot.owner) return;
    // Capturing the slot by reference is sound because the slots live as long as the program. It
    // is emptied before the callback runs, so a callback that starts the next show can fill it
    // again without losing it.
    CallEventInMainThread([&slot, result] {
        EventDispatch::Dispatch(true, EventDispatch::EndShowAds);
        std::exchange(slot, {}).Answer(result);
    });
}

void BlockInput(bool blocked) {
    EventDispatch::Dispatch(blocked, bus::SetInputBlocker);
    engine::log::Info("SetInputBlocker {} at {:.2f} s", BoolText(blocked), engine::time::SinceStartup());
}

void ReleaseGameAfterVideo() {
    // There may be no game at this point; the input is released either way.
    if (Game::instance) Game::instance->GameManager().SetPause(false);
    BlockInput(false);
}

void RefuseVideo(std::string_view term, bool showErrorMessage) {
    // Goes through the normal result path, so the pause, the input block and the waiting flag are
    // cleared before the message appears.
    ExecuteRewardVideoCallback(false);
    if (showErrorMessage) engine::Invoke(OnShowMessage, terms::Phrase::Of(term));
}

void OnBannerLoaded() {
    // Settings can be read without a test here, since Init returns before Subscribe when there are
    // none.
    EngineLog::LogI("settings.IsShowBannerWhenLoad:{}", BoolText(settings->isShowBannerWhenLoaded));
    if (settings->isShowBannerWhenLoaded) {
        ShowBanner();
    } else if (!isShowingBanner) {
        // A loaded banner that nobody has asked for is hidden; one that was asked for is left as
        // it is.
        HideBanner();
    }
}

void Subscribe() {
    const engine::Owner run = engine::TheRun();
    for (auto* event : {&OnInterstitialDisplayedEvent, &OnInterstitialHiddenEvent, &OnAppOpenDisplayedEvent,
                        &OnAppOpenHiddenEvent, &OnRewardedAdHiddenEvent, &OnRewardedAdReceivedRewardEvent}) {
        // App-open ads and rewarded videos push the next interstitial back too, so the player does
        // not get one right after them.
        event->Connect(run, ResetInterstitialDelayTime);
    }

    const std::pair<engine::Signal<>*, const char*> reported[] = {
        {&OnRewardedAdClickedEvent, "ADS_REWARD_CLICK"},
        {&OnBannerAdClickedEvent, "ADS_BANNER_CLICK"},
        {&OnInterstitialClickedEvent, "ADS_INTERSTITIAL_CLICK"},
        {&OnInterstitialHiddenEvent, "ADS_INTERSTITIAL_COMPLETE"},
        {&OnAppOpenClickedEvent, "ADS_APP_OPEN_CLICK"},
        {&OnAppOpenHiddenEvent, "ADS_APP_OPEN_COMPLETE"},
    };
    // The name is copied into the handler, which outlives this local array.
    for (const auto& [event, name] : reported) event->Connect(run, [name = name] { LogEvent(name); });
    // Banner clicks are reported by name above but do not count towards the click milestones.
    for (auto* event : {&OnRewardedAdClickedEvent, &OnInterstitialClickedEvent, &OnAppOpenClickedEvent}) {
        event->Connect(run, TrackAdClickN);
    }

    OnBannerAdLoadedEvent.Connect(run, OnBannerLoaded);
    // The pause between ads joins as an extra condition, so it governs app-open ads as well, which
    // share this list. ForceShowInterstitial does not consult it.
    ExtraInterstitialReadyConditions.push_back(CheckInterstitialTime);
}

std::unique_ptr<DummyHandler> InitDummy(const engine::Template& canvasTemplate) {
    auto handler = std::make_unique<DummyHandler>();
    if (canvasTemplate) {
        const auto controller = engine::Instantiate<AdsDummyController>(canvasTemplate);
        controller->Init(*settings);
        handler->SetDummyController(controller);
    } else {
        // The handler is returned even so, and the module then counts as active.
        engine::log::Error("[AdsManager]: Dummy controller can't be null!");
    }
    return handler;
}

void WarnOfMissingHandlers() {
    const std::pair<const char*, AdvertisingModules> choices[] = {{"Banner", settings->bannerType},
                                                                  {"Interstitial", settings->interstitialType},
                                                                  {"Rewarded Video", settings->rewardedVideoType},
                                                                  {"AppOpenAds Video", Applovin}};
    // Has to run after the active modules are filled, or every network chosen would be reported.
    for (const auto& [format, module] : choices) {
        if (module == Disable || IsModuleActive(module)) continue;
        engine::log::Warning("[AdsManager]: {} type ({}) is selected, but isn't active!", format, NameOf(module));
    }
}

void InitModule(AdvertisingHandler& handler) {
    SystemLog(fmt::format("Module {} trying to initialize!", NameOf(handler.ModuleType())));
    handler.Init(*settings);
}

bool AwaitsConsent() {
    // A stored refusal ends the wait just as an acceptance does; only the lack of a choice holds
    // the networks back.
    return settings->isGDPREnabled && !IsGDPRStateExist();
}

/// Each format's network has started, and so has that of the app-open ads.
bool AreNetworksReady() {
    // Disable counts as ready, because a format that is switched off has no network to wait for
    // and would otherwise block the first ads for good.
    const auto isReady = [](AdvertisingModules module) { return module == Disable || IsModuleInititalized(module); };
    return std::ranges::all_of(
        std::array{settings->rewardedVideoType, settings->interstitialType, Applovin, settings->bannerType}, isReady);
}

bool LoadFirstAds() {
    if (isFirstAdLoaded) return true;
    if (AwaitsConsent() || (settings->isIDFAEnabled && !IsIDFADetermined()) || !AreNetworksReady()) return false;

    RequestRewardBasedVideo();
    RequestInterstitial();
    RequestBanner();
    // Means that the first ads have been requested, not that they have arrived. It ends the
    // retries and keeps a second routine from asking again.
    isFirstAdLoaded = true;
    return true;
}

engine::Routine TryToLoadAdsRoutine() {
    co_await engine::Seconds(1);
    while (!LoadFirstAds()) {
        // The wait grows by a second with each failure: from a counter of 0, the tries come 1, 2,
        // 4 and 7 s after the start. The counter is shared, so a routine started later goes on
        // from the longer waits.
        co_await engine::Seconds(static_cast<float>(initAttemps + 1));
        ++initAttemps;
    }
    SystemLog("First ads have loaded!");
}

}  // namespace

void Init(const AdsManagerInitModule& initModule, bool loadOnStart) {
    // The flag is raised by the first call even if that call then finds no settings, so a later
    // Init only warns.
    if (std::exchange(isModuleInitialized, true)) return engine::log::Warning("[AdsManager]: Module already exists!");
    settings = initModule.settings;
    if (!settings) return engine::log::Error("[AdsManager]: Settings don't exist!");

    // Without this component nothing would drain the queue, and no show would ever be answered.
    Initialiser::InitialiserSceneObject->AddComponent<AdEventExecutor>();
    if (IsModuleEnabled(Dummy)) advertisingActiveModules[Dummy] = InitDummy(initModule.dummyCanvasTemplate);
    if (IsModuleEnabled(Applovin)) advertisingActiveModules[Applovin] = std::make_unique<ApplovinHandler>();
    if (settings->systemLogs) WarnOfMissingHandlers();

    InterstitialShowingDelay = settings->interstitialShowingDelay;
    // Counted from now: a delay of 40 holds ordinary interstitials back until 40 s after Init.
    SetInterstitialFirstDelay(settings->insterstitialFirstDelay);
    Subscribe();
    // While consent is awaited the handlers exist but are not started; SetGDPR starts them once
    // the choice is made.
    if (!AwaitsConsent()) {
        for (const auto& [module, handler] : advertisingActiveModules) InitModule(*handler);
    }
    if (loadOnStart) TryToLoadFirstAds();
}

void TryToLoadFirstAds() {
    if (settings) Tween::InvokeRoutine(TryToLoadAdsRoutine());
}

const AdsData* Settings() {
    return settings ? &*settings : nullptr;
}

bool IsModuleEnabled(AdvertisingModules module) {
    // Disable is refused outright, since it would otherwise match any format that is switched off.
    if (!settings || module == Disable) return false;
    return module == settings->bannerType || module == settings->interstitialType ||
           module == settings->rewardedVideoType;
}

bool IsModuleActive(AdvertisingModules module) {
    return advertisingActiveModules.contains(module);
}

bool IsModuleInititalized(AdvertisingModules module) {
    // The order matters: at() throws for a module that is not active.
    return IsModuleActive(module) && advertisingActiveModules.at(module)->IsInitialized();
}

void SetGDPR(bool state) {
    // Stored first, so that the choice is already on record when a waiting handler starts below.
    platform::prefs::SetInt(GDPR_KEY, state);
    for (const auto& [module, handler] : advertisingActiveModules) {
        // A running handler is told of the choice; one that was held back for consent is started
        // instead.
        handler->IsInitialized() ? handler->SetGDPR(state) : InitModule(*handler);
    }
}

bool GetGDPRState() {
    return platform::prefs::GetInt(GDPR_KEY) == 1;
}

bool IsGDPRStateExist() {
    // A refusal is stored as 0, so it is the key's presence and not its value that shows a choice
    // was made.
    return platform::prefs::HasKey(GDPR_KEY);
}

bool IsIDFADetermined() {
    return true;
}

void SetInterstitialFirstDelay(float seconds) {
    showAdsFirstTime = GetCurrentUnixTimestamp() + seconds;
    engine::log::Info("SetInterstitialFirstDelay {:.0f}", showAdsFirstTime);
}

void ResetInterstitialDelayTime() {
    engine::log::Info("ResetInterstitialDelayTime");
    // The later moment wins, so a reset never shortens a pause. With 1030 stored, a reset at 1005
    // with a delay of 10 gives 1015 and changes nothing, while one at 1010 with a delay of 30
    // moves it to 1040.
    lastInterstitialTime = std::max(lastInterstitialTime, GetCurrentUnixTimestamp() + InterstitialShowingDelay);
    engine::log::Info("ResetInterstitialDelayTime {:.0f}", lastInterstitialTime);
}

void RequestAdsInGame() {
    RequestInterstitial(true);
    RequestRewardBasedVideo(true);
    RequestBanner();
    RequestAppOpen(false);
}

void RequestInterstitial(bool resetFailCount, Module module) {
    Request(Format::Interstitial, resetFailCount, module);
}

void RequestRewardBasedVideo(bool resetFailCount, Module module) {
    Request(Format::Rewarded, resetFailCount, module);
}

void RequestAppOpen(bool resetFailCount, Module module) {
    Request(Format::AppOpen, resetFailCount, module);
}

void RequestBanner(Module module) {
    // Unlike the other formats, this goes to the handler without asking whether an ad is loaded.
    if (auto* handler = HandlerOf(Format::Banner, module)) handler->RequestBanner();
}

bool IsInterstitialLoaded(Module module) {
    return IsLoaded(Format::Interstitial, module);
}

bool IsRewardBasedVideoLoaded(Module module) {
    return IsLoaded(Format::Rewarded, module);
}

bool IsAppOpenLoaded(Module module) {
    return IsLoaded(Format::AppOpen, module);
}

bool IsCanShowInterstitial(Module module) {
    const bool isActive = HandlerOf(Format::Interstitial, module), isLoaded = IsInterstitialLoaded(module);
    engine::log::Info("IsCanShowInterstitial active={} loaded={}", BoolText(isActive), BoolText(isLoaded));
    // The load state is read earlier for the log, but the time checks still run before it decides,
    // so their own log lines appear even when no ad is loaded.
    return isActive && CheckShowAdsFirstTime() && CheckExtraInterstitialCondition() && isLoaded;
}

bool IsCanShowAppOpen(Module module) {
    const bool isActive = HandlerOf(Format::AppOpen, module), isLoaded = IsAppOpenLoaded(module);
    engine::log::Info("ShowAppOpen IsCanShowAppOpen active={} loaded={}", BoolText(isActive), BoolText(isLoaded));
    // The delay that follows the start does not apply here, but the pause after other ads does,
    // through the extra conditions.
    return isActive && CheckExtraInterstitialCondition() && isLoaded;
}

void ShowInterstitial(engine::Owner owner, InterstitialCallback callback, std::string placement,
                      std::vector<std::string> heading, Module module) {
    // Filled before the checks, so a refusal reaches the callback too. That false arrives from a
    // later drain of the queue, not within this call.
    interstitalCallback = {std::move(owner), std::move(callback)};
    m_InterReason = std::move(placement);
    if (!IsCanShowInterstitial(module)) return ExecuteInterstitialCallback(false);
    PresentInterstitial(std::move(heading), module);
}

void ForceShowInterstitial(engine::Owner owner, InterstitialCallback callback, std::string placement,
                           std::vector<std::string> heading, Module module) {
    forceShowInterstitalCallback = {std::move(owner), std::move(callback)};
    m_InterReason = std::move(placement);
    // A loaded ad is all this needs: the first delay, the pause between ads and the extra
    // conditions are passed over.
    if (!IsInterstitialLoaded(module)) return ExecuteInterstitialCallback(false);
    LogEvent("ADS_INTERSTITIAL_SHOW_FORCED");
    PresentInterstitial(std::move(heading), module);
}

void ShowAppOpen(engine::Owner owner, AppOpenCallback callback, std::string placement, AdvertisingModules module) {
    appOpenCallback = {std::move(owner), std::move(callback)};
    m_AppOpenReason = std::move(placement);
    if (!IsCanShowAppOpen(module)) return ExecuteAppOpenCallback(false);
    AnnounceAd();
    LogEvent("ADS_APP_OPEN_SHOW");
    TrackAdViewN();
    HandlerOf(Format::AppOpen, module)->Show(Format::AppOpen, {});
}

void ShowRewardBasedVideo(engine::Owner owner, RewardedVideoCallback callback, std::string placement,
                          bool showErrorMessage) {
    // A repeated request is dropped and its callback is not called, so the caller gets no answer
    // from it.
    if (isInCheckInternet || waitingForRewardVideoCallback) return;
    engine::log::Info("ShowRewardBasedVideo");

    isInCheckInternet = true;
    // The lambda copies the arguments because the answer may come after this call has returned.
    InternetConnectionWatcher::Instance()->CheckInternet(engine::TheRun(), [=](bool online) {
        // Cleared before any of the returns below, or one failed check would block every later
        // video.
        isInCheckInternet = false;
        if (!owner.IsAlive()) return;  // nobody is left to take the reward
        // Offline the player sees a notice, but the callback was not stored yet and is not called.
        if (!online) return EventDispatch::Dispatch(terms::Translate("TXT_ADS_OFFLINE"), EventDispatch::ShowNotify);
        ShowRewardBasedVideo(ModuleOf(Format::Rewarded), owner, callback, placement, showErrorMessage);
    });
}

void ShowRewardBasedVideo(AdvertisingModules module, engine::Owner owner, RewardedVideoCallback callback,
                          std::string placement, bool showErrorMessage) {
    rewardedVideoCallback = {std::move(owner), std::move(callback)};
    m_RewardReason = std::move(placement);
    // Raised before the checks, because ExecuteRewardVideoCallback ignores a result that nobody
    // waits for and a refusal would then go unanswered.
    waitingForRewardVideoCallback = true;

    AdvertisingHandler* handler = HandlerOf(Format::Rewarded, module);
    if (!handler) return RefuseVideo("TXT_ADS_CHECK_CONNECTION", showErrorMessage);
    if (!handler->IsLoaded(Format::Rewarded)) return RefuseVideo("TXT_ADS_NO_ADS_TO_SHOW", showErrorMessage);
    // This refusal shows no message, even when the caller asked for one.
    if (!handler->IsInitialized()) return ExecuteRewardVideoCallback(false);

    LogEvent("ADS_REWARD_SHOW");
    AnnounceAd();
    TrackAdViewN();
    // Input stays blocked until ReleaseGameAfterVideo, so each way in which a video can end has to
    // reach that function.
    BlockInput(true);
    tween::DelayedCall(handler, 0, [handler] { handler->Show(Format::Rewarded, {}); });
}

bool IsVideoOnItsWay() {
    // True only during the connection check; it turns false before the video itself is shown.
    return isInCheckInternet;
}

void ShowBanner(Module module) {
    // Only a call for the default banner records the wish. It is recorded even when a condition
    // refuses the banner below, and OnBannerLoaded reads it later.
    if (!module) isShowingBanner = true;
    AdvertisingHandler* handler = HandlerOf(Format::Banner, module);
    if (!handler || !CheckExtraBannerCondition()) return;
    handler->ShowBanner();
    LogEvent("ADS_BANNER_SHOW");
}

void HideBanner(Module module) {
    if (!module) isShowingBanner = false;
    if (auto* handler = HandlerOf(Format::Banner, module)) handler->HideBanner();
}

void DestroyBanner(Module module) {
    if (auto* handler = HandlerOf(Format::Banner, module)) handler->DestroyBanner();
}

void UpdatePositionBanner() {
    if (auto* handler = HandlerOf(Format::Banner, {})) handler->UpdatePositionBanner();
}

void ShowErrorMessage() {
    FloatingMessage::ShowMessage(terms::Phrase::Of("TXT_ADS_NO_INTERNET"));
}

void CallEventInMainThread(engine::Action callback) {
    // Callers may be on a network's own thread, so the queue is touched only under the lock.
    // Events run in the order in which they were added, and empty ones are dropped.
    const std::scoped_lock lock(queueLock);
    if (callback) mainThreadEvents.push_back(std::move(callback));
}

void ExecuteInterstitialCallback(bool result) {
    // The result does not say which kind of show it belongs to, so both slots are tried; the one
    // without a show is skipped.
    CompleteLater(interstitalCallback, result);
    CompleteLater(forceShowInterstitalCallback, result);
}

void ExecuteAppOpenCallback(bool result) {
    CompleteLater(appOpenCallback, result);
}

void ExecuteRewardVideoCallback(bool result) {
    // Lets only the first result through, so a second report for the same video cannot give the
    // reward twice.
    if (!std::exchange(waitingForRewardVideoCallback, false)) return;
    ReleaseGameAfterVideo();
    EventDispatch::Dispatch(true, EventDispatch::EndShowAds);
    // The slot is taken out now rather than when the event runs, so a video requested in between
    // cannot replace the callback that this result belongs to.
    CallEventInMainThread([slot = std::exchange(rewardedVideoCallback, {}), result] { slot.Answer(result); });

    if (result) LogEvent("ADS_REWARD_COMPLETE");
    SystemLog(fmt::format("Reward received: {}", BoolText(result)));
}

void ExecuteRewardFailCallBack() {
    waitingForRewardVideoCallback = false;
    ReleaseGameAfterVideo();
    EngineLog::LogI("[AdsManager]: ExecuteRewardFailCallBack");
}

void SystemLog(std::string_view line) {
    // Before Init there are no settings, and the line is dropped rather than kept for later.
    if (settings && settings->systemLogs) engine::log::Info("[AdsManager]: {}", line);
}

}  // namespace Quorv::AdsManager
