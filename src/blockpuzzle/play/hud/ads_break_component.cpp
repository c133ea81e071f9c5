/*
 * Runs the ad break as a chain of stages. StartAdBreak sets a timer that Update runs down; then a
 * banner slides in and counts down, and its end marks the break as ready. The next ShowAdBreak
 * event opens a loading panel with a filling ring, after which the interstitial is requested and
 * its callback sets the timer again. Ad availability is tested anew before the banner, the panel
 * and the interstitial, since it can change in between.
 */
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
    adBreakInterval = static_cast<float>(GameConfig::GetTimeAdsBreak());

    const auto listen = [this](toolkit::Scope<bool> scope, void (AdsBreakComponent::*handler)()) {
        // The mode is tested as an event arrives, not when listening begins, so a later change of
        // mode is respected.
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
    if (!adBreakTimer) return;
    *adBreakTimer -= engine::time::Delta();
    if (*adBreakTimer > 0) return;
    // Cleared before the banner call, which may start the timer afresh through StartOver; clearing
    // it afterwards would stop that new interval.
    adBreakTimer.reset();
    ShowAdsBreakBanner();
}

void AdsBreakComponent::ResetUIAdBreak() {
    adBreakTimer.reset();
    isAdBreadReady = false;
    _refs.objectBanner->SetActive(false);
    _refs.objectLoading->SetActive(false);
    _refs.circularProgressBar->ResetCountDown();
}

// Ends the sequences still running, so an old countdown can't finish into the new interval. The
// banner and isAdBreadReady stay as they are; StartOver resets those as well.
void AdsBreakComponent::StartLogicAdsBreak() {
    seqBanner.Kill();
    seqLoading.Kill();
    countdownSequence.Kill();
    adBreakTimer = adBreakInterval;
}

void AdsBreakComponent::StartOver() {
    ResetUIAdBreak();
    StartLogicAdsBreak();
}

void AdsBreakComponent::ShowAdsBreakBanner() {
    if (!IsAdAvailable()) return StartOver();
    SlideInBanner();
}

void AdsBreakComponent::SlideInBanner() {
    ShowCount(COUNTDOWN_SECONDS);
    _refs.objectBanner->SetActive(true);
    // Sliding always starts from the left mark: 0.3 seconds of waiting and 0.5 of travel pass
    // before the countdown begins.
    _refs.objectBanner->SetLocalPosition(_refs.objectLeft->LocalPosition());
    seqBanner =
        tween::Sequence(this)
            .AppendInterval(0.3f)
            .Append(
                tween::LocalMoveX(_refs.objectBanner, _refs.objectRight->LocalPosition().x, 0.5f).Ease(Ease::OutBack))
            .OnComplete([this] { StartCountdown(); });
}

void AdsBreakComponent::StartCountdown() {
    const tween::Sequence countdown(this);
    // Counts 5 down to 0, six steps of one second. The 0 step shows the "take a break" text five
    // seconds in, and its own second must pass too, so the break is ready after six.
    for (int seconds = COUNTDOWN_SECONDS; seconds >= 0; --seconds) {
        countdown.AppendCallback([this, seconds] { ShowCount(seconds); }).AppendInterval(1);
    }
    countdownSequence = countdown.OnComplete([this] { isAdBreadReady = true; });
}

void AdsBreakComponent::ShowCount(int seconds) {
    _refs.textAds->SetText(seconds > 0 ? terms::Format("TXT_BLOCK_AD_COUNTDOWN", seconds)
                                       : terms::Translate("TXT_BLOCK_TAKE_A_BREAK"));
    // The banner takes the text's width, with the margins that it gives the label.
    const auto label = _refs.textAds->GetRect();
    // With a banner 300 wide and a label 260 wide the margins are 40; a text that needs 200 then
    // makes the banner 240.
    const float margins = _refs.objectBanner->Size().x - label->Size().x;
    _refs.objectBanner->SetSize({_refs.textAds->PreferredSize().x + margins, _refs.objectBanner->Size().y});
}

void AdsBreakComponent::ShowAdsBreakLoading() {
    constexpr float OPEN_SECONDS = 0.3f, RING_SECONDS = 0.5f, DIM_ALPHA = 0.7f;

    // A drop made while the panel is already opening is ignored, so one break can't start two
    // sequences.
    if (!isAdBreadReady || seqLoading.IsActive()) return;
    // The break stays ready, so each further drop tries again.
    if (!IsAdAvailable()) return StartLogicAdsBreak();

    _refs.objectLoading->SetActive(true);
    _refs.bgLoading->SetAlpha(0);
    _refs.contentLoading->SetScale(FOLDED_SCALE);
    // The panel grows and the background dims together for 0.3 seconds, then the ring fills for
    // 0.5: the ad is requested after about 0.8.
    seqLoading = tween::Sequence(this)
                     .Append(tween::Scale(_refs.contentLoading, 1, OPEN_SECONDS).Ease(Ease::OutBack))
                     .Join(tween::Fade(_refs.bgLoading, DIM_ALPHA, OPEN_SECONDS))
                     .AppendCallback([this] { _refs.circularProgressBar->StartCountDown(RING_SECONDS); })
                     .AppendInterval(RING_SECONDS)
                     .OnComplete([this] { ShowAdsBreakInter(); });
}

void AdsBreakComponent::ShowAdsBreakInter() {
    if (!IsAdAvailable()) return StartOver();

    // Clears the ready flag and hides banner and panel before the ad is requested, so a later drop
    // does not ask for a second one.
    ResetUIAdBreak();
    const auto afterwards = [this](bool) {
        EventDispatch::Dispatch(true, EventDispatch::ResetMusicGameAfterPause);
        StartLogicAdsBreak();
    };
    AdsManager::ShowInterstitial(this, afterwards, "int_adbreak", GameController::AdHeading());
}

void AdsBreakComponent::UpdateLayout() {
    // The two marks move along with the banner so that the slide stays level. The slide animates x
    // alone, so a new height also holds in the middle of it.
    const float y = _refs.topComponent->GetYCenterBoardAndCup(ui::RectOf(_refs.objectBanner->Parent()));
    for (const auto& rect : {_refs.objectBanner, _refs.objectLeft, _refs.objectRight}) {
        rect->SetLocalPosition({rect->LocalPosition().x, y});
    }
}
