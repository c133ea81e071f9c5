/*
 * Loads and shows ads through `platform::AdNetwork`, and turns its single stream of events into
 * the manager's signals, results and new requests. `Init` starts the network, and only its answer
 * connects `OnNetworkEvent`; until then a request does nothing and a full-screen show ends with
 * false. An event is handled at once or through the manager's queue, and then goes down the banner
 * or the full-screen branch. A closed ad leads to the next request, and a failed load to a delayed
 * one.
 */
#include "services/ads/applovin_handler.h"

#include "data/game_config.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/apps_flyer_controller.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "toolkit/tweening/quorv_tween.h"
#include "toolkit/util/text.h"

namespace {

using platform::AdNetwork;
using Kind = platform::AdEvent::Kind;

/// After 4, 8 and 16 seconds.
constexpr int MOST_RETRIES = 3;

const char* NameOf(platform::AdFormat format) {
    constexpr std::array NAMES = {"Banner", "Interstitial", "RewardedVideo", "AppOpen"};
    return NAMES.at(static_cast<size_t>(format));
}

// Both name tables follow the order of their enums. An event without an error reads "Banner
// loaded"; one with an error gets it after a colon, as in "Interstitial failed to load: timeout".
std::string Describe(const platform::AdEvent& event) {
    constexpr std::array KINDS = {"loaded",   "failed to load", "displayed", "failed to display", "clicked",
                                  "rewarded", "hidden",         "paid",      "expanded",          "collapsed"};
    return fmt::format("{} {}{}{}", NameOf(event.unit.format), KINDS.at(static_cast<size_t>(event.kind)),
                       event.error.empty() ? "" : ": ", event.error);
}

AdNetwork::BannerEdge EdgeOf(bool isAtTop) {
    return isAtTop ? AdNetwork::BannerEdge::Top : AdNetwork::BannerEdge::Bottom;
}

void ReportRevenue(platform::AdFormat format, const platform::PaidImpression& impression) {
    if (format == platform::AdFormat::AppOpen) engine::log::Info("OnAppOpenRevenuePaidEvent {}", impression.adFormat);
    FirebaseAnalyticsController::LogEventAdRevenueSDK(impression);
    FirebaseAnalyticsController::LogEventImpression(impression);
    AppsFlyerController::Instance()->logAdRevenue(impression);
}

}  // namespace

void ApplovinHandler::Init(const AdsData& settings) {
    engine::log::Info("[ApplovinHandler]: Starting the mediation network");
    AdsManager::SystemLog("Starting the mediation network");
    // Kept before the network starts, because `UnitOf` and `Serves` read the ids and the routing
    // from this copy.
    _adsSettings = settings;

    AdNetwork& network = AdNetwork::Get();
    network.started.Disconnect(this);  // a consent choice may start it again before it has answered
    // Connected before `Start`, so that an answer given inside that call is not missed.
    network.started.Connect(this, [this, &network] {
        // Only the first answer counts. Without this check, a second one would connect
        // `OnNetworkEvent` again and announce the module twice.
        if (IsStarted()) return;
        network.happened.Connect(this, &ApplovinHandler::OnNetworkEvent);
        MarkInitialized();
    });
    network.Start(settings.applovinContainer.sdkKeyID, settings.applovinContainer.userID);
    network.SetVerboseLogging(settings.applovinContainer.IsShowDebug);
}

// The ids stand in the order of the format enum: 0 is the banner, 1 the interstitial, 2 the
// rewarded video and 3 the app-open ad. The array holds pointers, so only the chosen id is copied.
platform::AdUnit ApplovinHandler::UnitOf(Format format) const {
    const ApplovinContainer& ids = _adsSettings.applovinContainer;
    const std::array byFormat = {&ids.androidBannerID, &ids.androidInterstitialID, &ids.androidRewardedVideoID,
                                 &ids.androidAppOpenAdUnitId};
    return {format, *byFormat.at(static_cast<size_t>(format))};
}

// Tells whether the settings route a format to this handler. If `interstitialType` names another
// module, interstitial events from this network are dropped. App-open has this module's own type
// in its slot, so it always passes.
bool ApplovinHandler::Serves(Format format) const {
    const std::array byFormat = {_adsSettings.bannerType, _adsSettings.interstitialType, _adsSettings.rewardedVideoType,
                                 ModuleType()};
    return byFormat.at(static_cast<size_t>(format)) == ModuleType();
}

void ApplovinHandler::RequestBanner() {
    EngineLog::LogI("[admanager] Request Banner isBannerLoaded {}", toolkit::BoolText(_isBannerLoaded));
    // The flag goes up when the banner is created, not when its load succeeds, so the banner is
    // created once. Before the start the condition ends early and leaves the flag down, so a later
    // request still works.
    if (!IsStarted() || std::exchange(_isBannerLoaded, true)) return;

    // True means the top edge, here and in `UpdatePositionBanner`.
    const bool isAtTop = GameConfig::IsBannerPlacement();
    EngineLog::LogI("[admanager] Request Banner {}", toolkit::BoolText(isAtTop));
    const platform::AdUnit unit = UnitOf(Format::Banner);
    AdNetwork::Get().CreateBanner(unit, EdgeOf(isAtTop));
    AdNetwork::Get().Load(unit);
    AdNetwork::Get().SetBannerParameter(unit, "adaptive_banner", "true");
}

void ApplovinHandler::UpdatePositionBanner() {
    const bool isAtTop = GameConfig::IsBannerPlacement();
    engine::log::Info("UpdatePositionBanner {}", toolkit::BoolText(isAtTop));
    if (IsStarted()) AdNetwork::Get().MoveBanner(UnitOf(Format::Banner), EdgeOf(isAtTop));
}

void ApplovinHandler::ShowBanner() {
    if (!IsStarted() || _isBannerShowing) return;
    if (!_isBannerLoaded) return RequestBanner();
    _isBannerShowing = true;
    AdNetwork::Get().Show(UnitOf(Format::Banner), {});
}

void ApplovinHandler::HideBanner() {
    if (!IsStarted() || !_isBannerLoaded) return;
    AdNetwork::Get().HideBanner(UnitOf(Format::Banner));
    // Lets the next `ShowBanner` reach the network again, as it returns early while this is set.
    _isBannerShowing = false;
}

void ApplovinHandler::Request(Format format) {
    if (!IsStarted()) return;
    engine::log::Info("Request{}", NameOf(format));
    AdNetwork::Get().Load(UnitOf(format));
}

bool ApplovinHandler::IsLoaded(Format format) const {
    return AdNetwork::Get().IsReady(UnitOf(format));
}

void ApplovinHandler::Show(Format format, const platform::AdShowing& showing) {
    // The start is checked first, as `IsLoaded` asks the network without looking at it. Once the
    // network shows the ad, the result comes later, from `HandleFullScreenEvent`.
    if (IsStarted() && IsLoaded(format)) {
        AdNetwork::Get().Show(UnitOf(format), showing);
    } else {
        // No event will follow an ad that was not shown, so the waiting callback gets its answer
        // here.
        ChannelOf(format).finish(false);
    }
}

void ApplovinHandler::OnNetworkEvent(const platform::AdEvent& event) {
    const Format format = event.unit.format;
    if (!Serves(format)) return;
    AdsManager::SystemLog(Describe(event));

    // The manager's queue stands still with the game while an ad covers it, and these do not wait for that.
    if (event.kind == Kind::RevenuePaid) return ReportRevenue(format, event.impression);
    if (format == Format::Rewarded && (event.kind == Kind::Loaded || event.kind == Kind::Displayed)) {
        return HandleFullScreenEvent(event);
    }

    // The queued step runs after this call has returned, so it captures the event by copy, not by
    // reference.
    AdsManager::CallEventInMainThread(
        [=, this] { format == Format::Banner ? HandleBannerEvent(event.kind) : HandleFullScreenEvent(event); });
}

void ApplovinHandler::HandleBannerEvent(Kind kind) {
    if (kind == Kind::Loaded) AdsManager::OnBannerAdLoadedEvent();
    if (kind == Kind::Clicked) AdsManager::OnBannerAdClickedEvent();
    // The network spaces its failures out, so this does not spin.
    if (kind == Kind::LoadFailed) AdNetwork::Get().Load(UnitOf(Format::Banner));
}

void ApplovinHandler::HandleFullScreenEvent(const platform::AdEvent& event) {
    const Format format = event.unit.format;
    const Channel channel = ChannelOf(format);
    const bool rewarded = format == Format::Rewarded;
    // The interval before the next ad is counted from the end of this one. The request keeps the
    // failure count, and its empty module leaves the choice of network to the settings.
    const auto prepareNext = [&] {
        AdsManager::ResetInterstitialDelayTime();
        channel.request(/*resetFailCount=*/false, {});
    };

    switch (event.kind) {
        case Kind::Loaded: RetriesOf(format).attempt = RETRY_ATTEMPT_DEFAULT_VALUE; return channel.loaded();
        case Kind::LoadFailed: channel.loadFailed(); return RetryLater(format);
        case Kind::Displayed: return channel.displayed();
        case Kind::Clicked: return channel.clicked();
        case Kind::RewardReceived:
            // The first result counts, so the false that `Hidden` sends afterwards does not take
            // the reward back.
            channel.finish(true);
            AdsManager::SystemLog(fmt::format("HandleRewardBasedVideoRewarded event received for {} {}",
                                              event.rewardAmount, event.rewardLabel));
            return AdsManager::OnRewardedAdReceivedRewardEvent();
        case Kind::Hidden:
            // A rewarded video that closes before its reward has earned nothing.
            if (rewarded) channel.finish(false);
            channel.hidden();
            // For an interstitial or app-open ad, reaching its close is what counts as having been
            // displayed.
            if (!rewarded) channel.finish(true);
            return prepareNext();
        case Kind::DisplayFailed:
            channel.finish(false);
            if (!rewarded) prepareNext();
            return;
        default: return;
    }
}

// The attempt count sets the wait, and the failure count sets the end. The first failure raises
// `attempt` from 1 to 2 and waits 2^2 = 4 seconds, the second waits 8 and the third 16; the fourth
// schedules nothing. With a successful load after the second failure, the third waits only 4
// seconds but still uses up the last retry.
void ApplovinHandler::RetryLater(Format format) {
    Retries& retries = RetriesOf(format);
    const float wait = std::exp2(static_cast<float>(++retries.attempt));
    if (++retries.failures > MOST_RETRIES) return;

    const auto request = [format] { ChannelOf(format).request(/*resetFailCount=*/false, {}); };
    // Unscaled time keeps the wait the same when the game slows or stops its own clock.
    Quorv::Tween::DelayedCall(this, wait, request, /*unscaledTime=*/true);
}
