#include "blockpuzzle/play/hud/ads_break_component.h"

#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/play/hud/circular_progress_bar.h"
#include "blockpuzzle/play/hud/top_component.h"
#include "data/game_config.h"
#include "engine/assets/terms.h"
#include "engine/base/clock.h"
#include "services/ads/ads_manager.h"
#include "toolkit/events/event_dispatch.h"

namespace {

constexpr int COUNTDOWN_SECONDS = 5;
constexpr float FOLDED_SCALE = 0.3f;

bool IsAdAvailable() {
    return AdsManager::IsInterstitialLoaded() && AdsManager::IsCanShowInterstitial();
}

}  // namespace

void AdsBreakComponent::Start() {
    ResetUIAdBreak();
    _adBreakInterval = static_cast<float>(GameConfig::GetTimeAdsBreak());

    const auto listen = [this](const char* scope, void (AdsBreakComponent::*handler)()) {
        const auto outsideJourneys = [this, handler] {
            if (!GameController::IsJourneyMode()) (this->*handler)();
        };
        EventDispatch::AddEvent(this, outsideJourneys, scope);
    };
    listen(EventDispatch::StartAdBreak, &AdsBreakComponent::StartLogicAdsBreak);
    listen(EventDispatch::ResetAdBreak, &AdsBreakComponent::ResetUIAdBreak);
    listen(EventDispatch::ShowAdBreak, &AdsBreakComponent::ShowAdsBreakLoading);
    listen(EventDispatch::UpdateCamera, &AdsBreakComponent::UpdateLayout);
}

void AdsBreakComponent::Update() {
    if (!_adBreakTimer) return;
    *_adBreakTimer -= engine::time::Delta();
    if (*_adBreakTimer > 0) return;
    _adBreakTimer.reset();
    ShowAdsBreakBanner();
}

void AdsBreakComponent::ResetUIAdBreak() {
    _adBreakTimer.reset();
    _isAdBreadReady = false;
    _refs.objectBanner->SetActive(false);
    _refs.objectLoading->SetActive(false);
    _refs.circularProgressBar->ResetCountDown();
}

void AdsBreakComponent::StartLogicAdsBreak() {
    _seqBanner.Kill();
    _seqLoading.Kill();
    _countdownSequence.Kill();
    _adBreakTimer = _adBreakInterval;
}

void AdsBreakComponent::StartOver() {
    ResetUIAdBreak();
    StartLogicAdsBreak();
}

void AdsBreakComponent::ShowAdsBreakBanner() {
    if (!IsAdAvailable()) return StartOver();

    ShowCount(COUNTDOWN_SECONDS);
    _refs.objectBanner->SetActive(true);
    _refs.objectBanner->SetLocalPosition(_refs.objectLeft->LocalPosition());
    _seqBanner =
        tween::Sequence(this)
            .AppendInterval(0.3f)
            .Append(
                tween::LocalMoveX(_refs.objectBanner, _refs.objectRight->LocalPosition().x, 0.5f).Ease(Ease::OutBack))
            .OnComplete([this] { StartCountdown(); });
}

void AdsBreakComponent::StartCountdown() {
    const tween::Sequence countdown(this);
    for (int seconds = COUNTDOWN_SECONDS; seconds >= 0; --seconds) {
        countdown.AppendCallback([this, seconds] { ShowCount(seconds); }).AppendInterval(1);
    }
    _countdownSequence = countdown.OnComplete([this] { _isAdBreadReady = true; });
}

void AdsBreakComponent::ShowCount(int seconds) {
    _refs.textAds->SetText(seconds > 0 ? terms::Format("TXT_BLOCK_AD_COUNTDOWN", seconds)
                                       : terms::Translate("TXT_BLOCK_TAKE_A_BREAK"));
}

void AdsBreakComponent::ShowAdsBreakLoading() {
    constexpr float OPEN_SECONDS = 0.3f, RING_SECONDS = 0.5f, DIM_ALPHA = 0.7f;

    if (!_isAdBreadReady || _seqLoading.IsActive()) return;
    // The break stays ready, so each further drop tries again.
    if (!IsAdAvailable()) return StartLogicAdsBreak();

    _refs.objectLoading->SetActive(true);
    _refs.bgLoading->SetAlpha(0);
    _refs.contentLoading->SetScale(FOLDED_SCALE);
    _seqLoading = tween::Sequence(this)
                      .Append(tween::Scale(_refs.contentLoading, 1, OPEN_SECONDS).Ease(Ease::OutBack))
                      .Join(tween::Fade(_refs.bgLoading, DIM_ALPHA, OPEN_SECONDS))
                      .AppendCallback([this] { _refs.circularProgressBar->StartCountDown(RING_SECONDS); })
                      .AppendInterval(RING_SECONDS)
                      .OnComplete([this] { ShowAdsBreakInter(); });
}

void AdsBreakComponent::ShowAdsBreakInter() {
    if (!IsAdAvailable()) return StartOver();

    ResetUIAdBreak();
    const auto afterwards = [this](bool) {
        EventDispatch::Dispatch(true, EventDispatch::ResetMusicGameAfterPause);
        StartLogicAdsBreak();
    };
    AdsManager::ShowInterstitial(this, afterwards, "int_adbreak");
}

void AdsBreakComponent::UpdateLayout() {
    const float y = _refs.topComponent->GetYCenterBoardAndCup(ui::RectOf(_refs.objectBanner->Parent()));
    for (const auto& rect : {_refs.objectBanner, _refs.objectLeft, _refs.objectRight}) {
        rect->SetLocalPosition({rect->LocalPosition().x, y});
    }
}
