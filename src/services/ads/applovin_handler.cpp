#include "services/ads/applovin_handler.h"

#include "data/game_config.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/apps_flyer_controller.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "toolkit/tweening/quorv_tween.h"

namespace {

using platform::AdNetwork;
using Kind = platform::AdEvent::Kind;

constexpr int MOST_RETRIES = 3;
constexpr std::array FORMAT_NAMES = {"Banner", "Interstitial", "RewardedVideo", "AppOpen"};

const char* NameOf(platform::AdFormat format) {
    return FORMAT_NAMES.at(static_cast<size_t>(format));
}

AdNetwork::BannerEdge WantedEdge() {
    return GameConfig::IsBannerPlacement() ? AdNetwork::BannerEdge::Top : AdNetwork::BannerEdge::Bottom;
}

void ReportRevenue(const platform::PaidImpression& impression) {
    FirebaseAnalyticsController::LogEventAdRevenueSDK(impression);
    FirebaseAnalyticsController::LogEventImpression(impression);
    AppsFlyerController::Instance()->logAdRevenue(impression);
}

}  // namespace

void ApplovinHandler::Init(const AdsData& settings) {
    engine::log::Info("[ApplovinHandler]: Starting the mediation network");
    _adsSettings = settings;

    AdNetwork& network = AdNetwork::Get();
    network.started.Disconnect(this);  // a consent choice may start it again before it has answered
    network.started.Connect(this, [this, &network] {
        if (IsInitialized()) return;
        network.happened.Connect(this, &ApplovinHandler::OnNetworkEvent);
        MarkInitialized();
    });
    network.Start(settings.applovinContainer.sdkKeyID, settings.applovinContainer.userID);
    network.SetVerboseLogging(settings.applovinContainer.IsShowDebug);
}

platform::AdUnit ApplovinHandler::UnitOf(Format format) const {
    const ApplovinContainer& ids = _adsSettings.applovinContainer;
    const std::array byFormat = {&ids.androidBannerID, &ids.androidInterstitialID, &ids.androidRewardedVideoID,
                                 &ids.androidAppOpenAdUnitId};
    return {format, *byFormat.at(static_cast<size_t>(format))};
}

bool ApplovinHandler::Serves(Format format) const {
    const std::array byFormat = {_adsSettings.bannerType, _adsSettings.interstitialType, _adsSettings.rewardedVideoType,
                                 ModuleType()};
    return byFormat.at(static_cast<size_t>(format)) == ModuleType();
}

void ApplovinHandler::RequestBanner() {
    EngineLog::LogI("[admanager] Request Banner isBannerLoaded {}", _isBannerLoaded ? "True" : "False");
    if (!IsInitialized() || std::exchange(_isBannerLoaded, true)) return;

    const platform::AdUnit unit = UnitOf(Format::Banner);
    AdNetwork::Get().CreateBanner(unit, WantedEdge());
    AdNetwork::Get().Load(unit);
    AdNetwork::Get().SetBannerParameter(unit, "adaptive_banner", "true");
}

void ApplovinHandler::UpdatePositionBanner() {
    engine::log::Info("UpdatePositionBanner {}", GameConfig::IsBannerPlacement());
    if (IsInitialized()) AdNetwork::Get().MoveBanner(UnitOf(Format::Banner), WantedEdge());
}

void ApplovinHandler::ShowBanner() {
    if (!IsInitialized() || _isBannerShowing) return;
    if (!_isBannerLoaded) return RequestBanner();
    _isBannerShowing = true;
    AdNetwork::Get().Show(UnitOf(Format::Banner));
}

void ApplovinHandler::HideBanner() {
    if (!IsInitialized() || !_isBannerLoaded) return;
    AdNetwork::Get().HideBanner(UnitOf(Format::Banner));
    _isBannerShowing = false;
}

void ApplovinHandler::Request(Format format) {
    if (!IsInitialized()) return;
    engine::log::Info("Request{}", NameOf(format));
    AdNetwork::Get().Load(UnitOf(format));
}

bool ApplovinHandler::IsLoaded(Format format) const {
    return AdNetwork::Get().IsReady(UnitOf(format));
}

void ApplovinHandler::Show(Format format) {
    if (IsInitialized() && IsLoaded(format)) {
        AdNetwork::Get().Show(UnitOf(format));
    } else {
        ChannelOf(format).finish(false);
    }
}

void ApplovinHandler::OnNetworkEvent(const platform::AdEvent& event) {
    if (!Serves(event.unit.format)) return;
    if (event.kind == Kind::RevenuePaid) return ReportRevenue(event.impression);

    if (!event.error.empty())
        AdsManager::SystemLog(fmt::format("{} failed: {}", NameOf(event.unit.format), event.error));
    AdsManager::CallEventInMainThread([this, event] {
        event.unit.format == Format::Banner ? HandleBannerEvent(event.kind) : HandleFullScreenEvent(event);
    });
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
    const auto prepareNext = [&] {
        AdsManager::ResetInterstitialDelayTime();
        channel.request(false, {});
    };

    switch (event.kind) {
        case Kind::Loaded: RetriesOf(format).attempt = RETRY_ATTEMPT_DEFAULT_VALUE; return channel.loaded();
        case Kind::LoadFailed: channel.loadFailed(); return RetryLater(format);
        case Kind::Displayed: return channel.displayed();
        case Kind::Clicked: return channel.clicked();
        case Kind::RewardReceived:
            channel.finish(true);
            AdsManager::SystemLog(fmt::format("HandleRewardBasedVideoRewarded event received for {} {}",
                                              event.rewardAmount, event.rewardLabel));
            return AdsManager::OnRewardedAdReceivedRewardEvent();
        case Kind::Hidden:
            // A rewarded video that closes before its reward has earned nothing.
            if (rewarded) channel.finish(false);
            channel.hidden();
            if (!rewarded) channel.finish(true);
            return prepareNext();
        case Kind::DisplayFailed:
            channel.finish(false);
            if (!rewarded) prepareNext();
            return;
        default: return;
    }
}

void ApplovinHandler::RetryLater(Format format) {
    Retries& retries = RetriesOf(format);
    const float wait = std::exp2(static_cast<float>(++retries.attempt));
    if (++retries.failures > MOST_RETRIES) return;
    Quorv::Tween::DelayedCall(
        this, wait, [format] { ChannelOf(format).request(false, {}); }, true);
}
