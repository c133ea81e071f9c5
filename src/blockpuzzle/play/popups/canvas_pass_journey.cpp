/*
 * Celebrates a passed journey level and offers one button, whose meaning depends on what comes
 * next. `Awake` hides the parts and `Start` shows the panel at once, which is why `isShowAds` has
 * to be set by then. `ShowPanel` first picks the button's caption, tone and action and then runs
 * one sequence that brings the button in near its end. The button leads to `JumpNextLevel` or to
 * `BackToHome`.
 */
#include "blockpuzzle/play/popups/canvas_pass_journey.h"

#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/play/utilities.h"
#include "data/user_profile_data.h"
#include "engine/assets/terms.h"
#include "events/journey/journey_data.h"
#include "events/journey/play/target_bar_end_screen.h"
#include "look/buttons.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/log/engine_log.h"

namespace {

bool PassedLevelGivesBadge() {
    const auto level = UserProfileData::Ins().currentJourneyLevel();
    // No current level counts as no badge.
    return level && level->LevelData.hasBadge;
}

}  // namespace

void CanvasPassJourney::Awake() {
    TuckAway(_refs._btnNextLevel);
    _refs._levelTitle->Parent()->SetScale(0);
    _refs._collectionText->SetScale(0);
    _refs._titleComplete->SetActive(false);
    _refs._circle->SetScale(0.2f);
    _refs._circle->SetAlpha(0);
}

void CanvasPassJourney::Start() {
    if (PassedLevelGivesBadge()) UserProfileData::Ins().checkExitJourneyBadge = true;
    ShowPanel();
}

void CanvasPassJourney::ShowPanel() {
    UserProfileData& profile = UserProfileData::Ins();

    // The fanfare plays once: here, or in `ShowActionButton` when an ad came before.
    if (!isShowAds) SoundManager::Play(SoundManager::SOUND_PASS_LEVEL_JOURNEY);
    SoundManager::Play(SoundManager::SOUND_BUTTON_CLICK);
    SetUpActionButton();
    // The win has already moved the level to play on by one.
    _refs._levelTitle->SetText(terms::Format("TXT_BLOCK_LEVEL", profile.journeyLevelToPlay - 1));
    profile.ResetJourneyProgress();
    EngineLog::LogI("ShowPanelMain pass");

    // `_circle` grows from 0.2 to 1.2 between 0.4 and 0.9 seconds, reaches 0.8 alpha at 0.5 and
    // fades from 0.7 to 1.0, so it is still vanishing when the button comes in at 0.7.
    tween::Sequence(this)
        .Append(tween::Scale(_refs._levelTitle->Parent(), 1, 0.1f).Ease(Ease::OutBack))
        .Append(tween::Scale(_refs._collectionText, 1, 0.2f).Ease(Ease::OutBack))
        .InsertCallback(0.1f, [this] { ShowTitle(); })
        .InsertCallback(0.4f, [this] { _refs._targetBar->SetTargetBar(true); })
        .Insert(0.4f, tween::Fade(_refs._circle, 0.8f, 0.1f))
        .Insert(0.4f, tween::Scale(_refs._circle, 1.2f, 0.5f))
        .Insert(0.7f, tween::Fade(_refs._circle, 0, 0.3f))
        .InsertCallback(0.7f, [this] { ShowActionButton(); });
}

void CanvasPassJourney::SetUpActionButton() {
    const bool hasNextLevel = UserProfileData::Ins().isLevelUpJourney;
    // A next level without a badge plays on. A next level with a badge goes home under the
    // continue caption, and with no next level the caption says complete and the button goes home
    // too.
    const bool playsOn = hasNextLevel && !PassedLevelGivesBadge();
    const char* homeTerm = hasNextLevel ? "TXT_BLOCK_CONTINUE" : "TXT_BLOCK_COMPLETE";

    const auto& button = _refs._btnNextLevel;
    look::CaptionOf(button)->SetTerm(playsOn ? "TXT_BLOCK_NEXT_LEVEL" : homeTerm);
    look::SetTone(button, playsOn ? _refs.nextLevelTone : _refs.gainBadgeTone);
    button->clicked.Connect(this, playsOn ? &CanvasPassJourney::JumpNextLevel : &CanvasPassJourney::BackToHome);
}

void CanvasPassJourney::ShowTitle() {
    _refs._winParticle->SetActive(true);
    BounceInTitle(_refs._titleComplete);
}

void CanvasPassJourney::ShowActionButton() {
    if (isShowAds) SoundManager::Play(SoundManager::SOUND_PASS_LEVEL_JOURNEY);
    PopInButton(_refs._btnNextLevel, 1, 0.3f);
}

void CanvasPassJourney::JumpNextLevel() {
    HidePanelMain();
    EngineLog::LogI("Go to next level");
    PrepareJourneyLevel();
    GameController::instance->RestartGame(true);
}

void CanvasPassJourney::BackToHome() {
    UserProfileData& profile = UserProfileData::Ins();
    if (!profile.isLevelUpJourney) profile.checkExitOnCompleteJourney = true;
    Utilities::BackToHome();
}
