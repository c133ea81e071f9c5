/*
 * Runs the revive offer from its entrance to the game's next step. `OnEnable` hides the parts,
 * `DidShowPanelMain` brings them in, and `OpenOffer` starts the clock and lets touches through.
 * Refusing, running out of time and finishing a video lead to `HidePanelMain`, and
 * `DidHidePanelMain` then reads `hasReward` to choose between going on and ending the game. So
 * `hasReward` has to be set before the panel is hidden, and `_hasExpired` shuts out a video result
 * that comes after the clock has run out.
 */
#include "blockpuzzle/play/popups/canvas_game_over_continue.h"

#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/play/hud/circular_progress_bar.h"
#include "blockpuzzle/play/utilities.h"
#include "blockpuzzle/rules/game_define.h"
#include "engine/assets/terms.h"
#include "engine/ui/label.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_utils.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/log/engine_log.h"
#include "toolkit/util/game_utils.h"
#include "toolkit/util/text.h"

namespace {

constexpr float STEP_SECONDS = 0.2f;
/// Between the popup's close and what the game does next.
constexpr float AFTERMATH_SECONDS = 0.5f;

// Goes to `to` and back in 0.4 seconds, well inside the one second between ticks, so one pulse has
// ended before the next resets the scale.
void Pulse(const engine::Ref<engine::Node>& object, float from, float to) {
    object->SetScale(from);
    tween::Sequence(object)
        .Append(tween::Scale(object, to, STEP_SECONDS))
        .Append(tween::Scale(object, from, STEP_SECONDS));
}

}  // namespace

void CanvasGameOverContinue::OnEnable() {
    _offer.objLight->SetScale(0);
    _offer.panelBgr->SetAlpha(0);
    _offer.countDownObject->SetScale(0);
    _offer.offerTexts->SetAlpha(0);
    _offer.btnWatchVideoObject->SetActive(false);
    _offer.panelBlockTouch->SetActive(true);
}

void CanvasGameOverContinue::Start() {
    CanvasGameOver::Start();
    EventDispatch::AddEvent(this, &CanvasGameOverContinue::OnAdStarted, EventDispatch::StartShowAds);
    EventDispatch::AddEvent(this, &CanvasGameOverContinue::OnAdEnded, EventDispatch::EndShowAds);
}

/// A player who has chosen the video in time does not lose it to a slow connection.
void CanvasGameOverContinue::Update() {
    HoldCountdown(_isUnderAd || AdsManager::IsVideoOnItsWay());
}

void CanvasGameOverContinue::OnDestroy() {
    SoundManager::Stop(SoundManager::SOUND_RV_COUNT_DOWN);
}

void CanvasGameOverContinue::DidShowPanelMain() {
    EngineLog::LogI("DidShowPanelMain");
    PauseGame();
    TrackingUtils::ReviveShow();

    TuckAway(_offer.btnWatchVideoObject);
    Utilities::ScaleOutObject2(_offer.countDownObject, 0.6f, STEP_SECONDS);
    // The clock starts only from the button's pop-in callback, so the entrance takes nothing from
    // the time to decide.
    tween::Sequence(this)
        .Append(tween::Fade(_offer.panelBgr, 0.95f, STEP_SECONDS))
        .Join(tween::Fade(_offer.offerTexts, 1, STEP_SECONDS))
        .OnComplete(
            [this] { PopInButton(_offer.btnWatchVideoObject, BUTTON_SCALE, STEP_SECONDS, [this] { OpenOffer(); }); });
}

void CanvasGameOverContinue::OpenOffer() {
    // The face sits inside the scaled button, so the amount is divided by the button's scale to
    // come out as 0.03 on screen.
    Utilities::ZoomInOutObject(_offer.btnWatchVideoFace, 0.3f, 0.03f / BUTTON_SCALE, /*loop=*/true);
    StartCountdown();
    _offer.panelBlockTouch->SetActive(false);
}

void CanvasGameOverContinue::StartCountdown() {
    EngineLog::LogI("StartCountdown");
    SoundManager::Play(SoundManager::SOUND_RV_COUNT_DOWN);
    _offer.circularProgressBar->StartCountDown(GameDefine::TIME_COUNTDOWN_CONTINUE);

    const tween::Sequence countdown(this);
    // With six seconds, ticks 6 to 1 fall at 0 to 5 seconds, and the interval after the last keeps
    // the 1 in view until the end at 6.
    for (int seconds = GameDefine::TIME_COUNTDOWN_CONTINUE; seconds > 0; --seconds) {
        countdown.AppendCallback([this, seconds] { Tick(seconds); }).AppendInterval(1);
    }
    countdownSequence = countdown.OnComplete([this] { OnCountdownEnded(); });
}

void CanvasGameOverContinue::Tick(int secondsLeft) {
    EngineLog::LogI("timeRemain {}", secondsLeft - 1);
    if (!_offer.numberCountDown) return;
    _offer.numberCountDown->SetText(std::to_string(secondsLeft));
    Pulse(_offer.numberCountDown, 0.96f, 1.16f);
    Pulse(_offer.objLight, 0, 6);
    _offer.particleStar->Play();
}

void CanvasGameOverContinue::HoldCountdown(bool held) {
    // `Update` calls this every frame, so only a change gets through. The sequence and the ring
    // are held together, or the digit and the ring would drift apart.
    if (std::exchange(_isHeld, held) == held) return;
    held ? countdownSequence.Pause() : countdownSequence.Play();
    _offer.circularProgressBar->Hold(held);
}

void CanvasGameOverContinue::OnCountdownEnded() {
    // Set before the interstitial, so that `OnVideoEnded` ignores a reward that arrives from now
    // on.
    _hasExpired = true;
    _offer.panelBlockTouch->SetActive(true);
    GameUtils::ShowInters(
        this, [this](bool) { HidePanelMain(); }, "int_end", GameController::AdHeading());
}

void CanvasGameOverContinue::ButtonWatchVideo() {
    FirebaseAnalyticsController::LogCrashEvent("ButtonWatchVideo");
    // A second press while the video is coming must not count another revive or ask for another
    // video.
    if (AdsManager::IsVideoOnItsWay()) return;
    if (!AdsManager::IsRewardBasedVideoLoaded()) {
        return EventDispatch::Dispatch(terms::Translate("TXT_BLOCK_NO_AD"), EventDispatch::ShowNotify);
    }
    SoundManager::Stop(SoundManager::SOUND_RV_COUNT_DOWN);
    SoundManager::Play(SoundManager::SOUND_BUTTON_CLICK);
    ++GameController::instance->countUseRevive;
    AdsManager::ShowRewardBasedVideo(
        this, [this](bool rewarded) { OnVideoEnded(rewarded); }, "rv_revive", true);
}

void CanvasGameOverContinue::OnVideoEnded(bool rewarded) {
    FirebaseAnalyticsController::LogCrashEvent(fmt::format("_hasReward {}", toolkit::BoolText(rewarded)));
    // Comes before the early return, so the music is reset even when the offer is already over.
    EventDispatch::Dispatch(true, EventDispatch::ResetMusicGameAfterPause);
    if (_hasExpired || IsClosed()) return;

    if (rewarded) TrackingUtils::ReviveSuccess();
    hasReward = rewarded;
    HidePanelMain();
}

void CanvasGameOverContinue::ButtonUseMagicHat() {
    HidePanelMain();
    const auto game = GameController::instance;
    tween::DelayedCall(game, AFTERMATH_SECONDS, [game] { game->SendMessage("AutoUseOneMagicHat"); });
}

void CanvasGameOverContinue::DidHidePanelMain() {
    FirebaseAnalyticsController::LogCrashEvent("DidHidePanelMain");
    EventDispatch::Dispatch("", EventDispatch::StopNotify);
    // A refusal can leave seconds on the clock; unless killed, the sequence could still reach
    // `OnCountdownEnded`.
    countdownSequence.Kill();
    DestroyObject();

    // The delayed call hangs on the game, since this popup is being destroyed and could not carry
    // it.
    const auto game = GameController::instance;
    if (!game) return;
    if (hasReward) {
        // The game stays paused until then: its tray still holds the pieces that fit nowhere.
        tween::DelayedCall(game, AFTERMATH_SECONDS, [game] { game->ContinueGame(); });
    } else {
        game->GameOver(false);
    }
}
