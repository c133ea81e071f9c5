// The HUD's two booster buttons, the ads around them, and the hands that point at them.

#include "data/game_config.h"
#include "data/user_profile_data.h"
#include "engine/engine.h"
#include "numberpair/board/view/zq_game_animation.h"
#include "numberpair/flow/game_manager.h"
#include "numberpair/flow/global_info.h"
#include "numberpair/flow/hud/booster_help.h"
#include "numberpair/flow/hud/in_game_hud.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "toolkit/log/engine_log.h"
#include "toolkit/util/game_utils.h"

namespace AddLesson = numberpair::AddLesson;
using numberpair::InTutorial;
using numberpair::Manager;

namespace {

// One leg of the hand's pulse and the length of its fades; each half of the tutorial's button
// animation lasts as long.
constexpr float HAND_SECONDS = 0.5f;

// The value doubles as the place in boosterBtns and _boosterAnimations. UpdateBoosterNumbers
// unpacks the same buttons as add, then hint, so the enum's order has to match.
size_t IndexOf(Booster type) {
    return static_cast<size_t>(type);
}

/// Between a pair and the removal of its lines, the board's model is ahead of its view.
bool CanUseBooster() {
    return Manager().IsInState(Zq_GameState::ChooseNumber) && !Manager().IsRemovingLine && !Manager().IsEndGame;
}

// Kills tweens held under the image and under its object. It resets neither alpha nor scale, so
// whoever shows the hand again sets them first.
void StopHand(const engine::Ref<ui::Image>& hand) {
    tween::KillTarget(hand);
    tween::KillTarget(hand->GetObject());
}

}  // namespace

void InGameHUD::OnRegisterBoosterButtonEvent() {
    for (const Booster type : {Booster::Add, Booster::Hint}) {
        GetBoosterButton(type)->clicked.Connect(this, [this, type] { OnBoosterButton(type); });
    }
}

engine::Ref<ui::Button> InGameHUD::GetBoosterButton(Booster type) const {
    return _refs.boosters.boosterBtns.at(IndexOf(type)).button;
}

// In the tutorial a press goes straight to use, whatever the stock. Elsewhere Hint with nothing
// left offers a video, while Add with nothing left does nothing.
void InGameHUD::OnBoosterButton(Booster type) {
    if (!CanUseBooster()) {
        EngineLog::LogI("[Game] Can not use booster when is clearing row");
        return;
    }
    EngineLog::LogI("[Game] Use boost");

    const UserInfo& stock = GlobalInfo::userInfo();
    if (InTutorial()) {
        if (type == Booster::Add) DoFadeBtnTutorial();
        OnUseBooster(type);
    } else if (type == Booster::Hint) {
        if (stock.NumHints <= 0) return OfferHintsForVideo();
        OnUseBooster(type);
    } else if (stock.NumAdds > 0) {
        // Only a timer strictly above the configured gap sends the press through an interstitial;
        // at or below it the rows are added at once.
        if (_currentTimerShowAddInter > GameConfig::GetTimeBetweenToAddRow()) return AddAfterInterstitial();
        OnUseBooster(type);
    }
}

void InGameHUD::OfferHintsForVideo() {
    const auto onFinished = [this](bool hasReward) {
        if (!hasReward) return;
        // The stock is set and not added to, since the offer is made only once NumHints is zero or
        // less.
        GlobalInfo::userInfo().NumHints = GameConfig::GetNumHintReward();
        GlobalInfo::SaveUserInfo();
        UpdateBoosterNumbers();
        FirebaseAnalyticsController::LogEvent("get_hint_with_reward");
    };
    AdsManager::ShowRewardBasedVideo(this, onFinished, "get hint with reward", true);
}

void InGameHUD::AddAfterInterstitial() {
    // The timer restarts only when an ad can be shown; otherwise it keeps its value and the next
    // press comes this way again.
    if (AdsManager::IsCanShowInterstitial()) ResetTimeShowAdsAddRow();
    const auto add = [this](bool) {
        // Asked a second time, because the board or the stock may have changed since the press.
        // The callback's flag is ignored, so the add does not depend on it.
        if (CanUseBooster() && GlobalInfo::userInfo().NumAdds > 0) OnUseBooster(Booster::Add);
    };
    GameUtils::ShowInters(Manager().Round(), add, "click add row", numberpair::HeadingOf(Manager().gamePlay()), true);
}

// With no hints left the label shows what a video would bring: for a reward of 5 it reads "+5" and
// the ads mark, where the button has one, comes on.
void InGameHUD::UpdateBoosterNumbers() {
    const UserInfo& stock = GlobalInfo::userInfo();
    const auto& [add, hint] = _refs.boosters.boosterBtns;
    const bool hasHints = stock.NumHints > 0;
    add.number->SetText(std::to_string(stock.NumAdds));
    hint.number->SetText(hasHints ? std::to_string(stock.NumHints)
                                  : fmt::format("+{}", GameConfig::GetNumHintReward()));
    if (hint.ads) hint.ads->SetActive(!hasHints);
    UpdateBoosterStatus();
}

// Only Add is switched off at zero. Hint has to stay pressable, because its press at zero is what
// offers the video.
void InGameHUD::UpdateBoosterStatus() {
    SetEnableBooster(Booster::Add, GlobalInfo::userInfo().NumAdds > 0);
}

void InGameHUD::SetEnableBooster(Booster type, bool enable) {
    const numberpair::BoosterButton& booster = _refs.boosters.boosterBtns.at(IndexOf(type));
    booster.button->SetInteractable(enable);
    booster.badge->effects.greyscale = !enable;
}

bool InGameHUD::IsBoosterEnable(Booster type) const {
    return GetBoosterButton(type)->IsInteractable();
}

// Out of hints on the board, not in stock: Hint is greyed and Add bounces in its place, and false
// undoes both.
void InGameHUD::SetOutOfHint(bool out) {
    SetEnableBooster(Booster::Hint, !out);
    SetHighlightBooster(Booster::Add, out);
}

void InGameHUD::SetHighlightBooster(Booster type, bool on) {
    // A reference into the member array, because the callback below runs after this call has
    // returned and must reach the stored handle.
    tween::Handle& bounce = _boosterAnimations.at(IndexOf(type));
    if (!on) {
        // It lands before it stops.
        bounce.OnStepComplete(this, [&bounce] { bounce.Kill(); });
    } else if (!bounce.IsActive()) {
        bounce = ZqGameAnimation::ZqBoosterBounce(GetBoosterButton(type));
    }
}

void InGameHUD::SetHighlightTutorialBooster(Booster type, bool on, float delay) {
    const engine::Ref<ui::Image> hand = _refs.boosters.handHintAdd;
    // A call still waiting for its delay is dropped first, so switching off early, or asking
    // twice, cannot bring the hand up later.
    _tutorialHighlight.Kill();
    if (!on) {
        SetHighlightBooster(type, false);
        StopHand(hand);
        hand->SetActive(false);
        return;
    }
    _tutorialHighlight = tween::DelayedCall(this, delay, [hand, button = GetBoosterButton(type)] {
        // The one hand serves either booster: it takes the button's x and keeps its own y. Alpha
        // is zeroed before it is activated, so it fades in and does not flash.
        hand->SetPosition({button->Position().x, hand->Position().y});
        hand->SetAlpha(0);
        hand->SetActive(true);
        ZqHandHintTutorial(hand);
    });
}

void InGameHUD::DoFadeBtnTutorial() {
    const engine::Ref<ui::Button> add = GetBoosterButton(Booster::Add);
    add->SetEnabled(false);
    // Grows to 1.25 in half a second and shrinks to nothing in the next, so the button is gone
    // after one second; the hand fades during the first half.
    tween::Sequence(this).Append(tween::Scale(add, 1.25f, HAND_SECONDS)).Append(tween::Scale(add, 0, HAND_SECONDS));
    tween::Fade(_refs.boosters.handHintAdd, 0, HAND_SECONDS);
}

void InGameHUD::SetActiveAllBoosters(bool active) {
    _refs.boosters.boosterTrans->SetActive(active);
}

void InGameHUD::SetVisibleAllBoosters(bool visible) {
    SetActiveAllBoosters(visible);
    // The blowup group is optional, and shows exactly when the boosters do not.
    if (_refs.boosters.blowupTrans) _refs.boosters.blowupTrans->SetActive(!visible);
}

// Older tweens go first, or two endless pulses would fight over the scale. It is put back to 1
// because a pulse stopped midway may have left it anywhere down to 0.7.
void InGameHUD::ZqHandHintTutorial(const engine::Ref<ui::Image>& hand) {
    StopHand(hand);
    hand->SetScale(1);
    tween::Fade(hand, 1, HAND_SECONDS);
    tween::Scale(hand, 0.7f, HAND_SECONDS).Loops(tween::FOREVER, tween::Loop::Yoyo);
}

// Stops whatever moves the hand or is about to show it. The hand's active flag is left as it is;
// PutHelpAway clears that itself.
void InGameHUD::HideHandHint() {
    _handSequence.Kill();
    _handDelay.Kill();
    StopHand(HandHint());
}

tween::Sequence InGameHUD::NewHandSequence() {
    HideHandHint();
    return _handSequence = tween::Sequence(this);
}

void InGameHUD::ShowHandHint(Booster type) {
    constexpr float PATIENCE_SECONDS = 3;

    const engine::Ref<ui::Image> hand = HandHint();
    // A hand already in sight is left alone. One still waiting has alpha 0 and passes, so a
    // repeated call restarts the three seconds.
    if (hand->IsActive() && hand->Alpha() > 0) return;
    HideHandHint();
    // ChangeHandHintPosition may activate the hand right away, so it has to be transparent until
    // the wait is over.
    hand->SetAlpha(0);
    ChangeHandHintPosition(type);

    _handDelay = tween::DelayedCall(this, PATIENCE_SECONDS, [hand] {
        // Any lesson state but IDLE cancels this showing and is used up by it, so the next wait
        // can end with the hand.
        if (std::exchange(UserProfileData::Ins().checkBooster, AddLesson::IDLE) != AddLesson::IDLE) return;
        hand->SetActive(true);
        ZqHandHintTutorial(hand);
    });
}

void InGameHUD::ChangeHandHintPosition(Booster type) {
    const engine::Ref<ui::Image> hand = HandHint();
    hand->SetPosition({GetBoosterButton(type)->Position().x, hand->Position().y});
    if (UserProfileData::Ins().checkBooster != AddLesson::TIP_SHOWN) hand->SetActive(true);
}

/// A new board starts with no lesson from the last one standing.
void InGameHUD::PutHelpAway() {
    // Before the hand is switched off, so that no pending delay can switch it on again.
    HideHandHint();
    HandHint()->SetActive(false);
    TextBoxHint()->Hide();
    GetBoosterButton(Booster::Hint)->SetEnabled(true);
}

void InGameHUD::ShowBoosterGuide(Booster type) {
    // FirstUseBoosterCheck comes last, so it is not asked for another booster or during the
    // tutorial.
    if (type != Booster::Hint || InTutorial() || !GlobalInfo::FirstUseBoosterCheck(type)) return;
    const BoosterGuide guide = _refs.boosters.boosterGuideData->Get(type);
    _refs.boosters.inGameGuide->Setup(guide.content.empty() ? terms::Phrase() : terms::Phrase::Of(guide.content),
                                      guide.icon, {}, true);
    _refs.boosters.inGameGuide->Show();
}

void InGameHUD::HideBoosterGuide() {
    _refs.boosters.inGameGuide->CloseBtn();
}
