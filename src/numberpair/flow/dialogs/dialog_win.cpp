/*
 * Presents a won game and leads on from it. Show sets up the groups and buttons for the mode, then
 * plays a fanfare, with flying gems or a score count where they fit. When that ends, an
 * interstitial step follows and the result is revealed. The flags set for a journey decide whether
 * the player may go on to the next level or must return to the map, where a badge or the end of
 * the journey is dealt with. The buttons run their action through Choose, and some then ask for a
 * rating.
 */
#include "numberpair/flow/dialogs/dialog_win.h"

#include "data/defines.h"
#include "data/journey_profile_data.h"
#include "data/user_profile_data.h"
#include "engine/engine.h"
#include "events/daily/calendar.h"
#include "events/daily/daily_challenge_save.h"
#include "events/journey/journey_controller.h"
#include "events/journey/play/gem_ui.h"
#include "numberpair/flow/game.h"
#include "numberpair/flow/game_manager.h"
#include "numberpair/flow/goals.h"
#include "numberpair/flow/hud/flights.h"
#include "services/ads/ad_modes.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "shell/portal/tab.h"
#include "shell/widgets/multi_image_title.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/log/engine_log.h"

using DialogType = DialogManager::DialogType;
using numberpair::Manager;

namespace {

UserProfileData& Profile() {
    return UserProfileData::Ins();
}

bool IsPastLastLevel() {
    // The level to play counts from 1: with 50 levels, 50 is still the last one and 51 is past it.
    // The signed size keeps the comparison signed.
    return Profile().journeyLevelToPlay > std::ssize(JourneyController::JourneyLevels());
}

bool LastLevelHadBadge() {
    const auto journey = JourneyController::CurrentJourney();
    const LevelData* level = journey ? journey->GetLastJourneyPlayed() : nullptr;
    return level && level->hasBadge;
}

void AskForRatingIf(bool isDue) {
    constexpr float DELAY = 0.9f;
    if (!isDue) return;
    // The timer belongs to the game object and not to the dialog, because the callers have already
    // hidden the dialog by then.
    tween::DelayedCall(Game::instance, DELAY, [] { DialogManager::Instance()->ShowDialog(DialogType::RateUs); });
}

/// False unless the day just won was the last one missing from its month.
bool CelebrateCompletedMonth() {
    const DailyChallengeData* day = Game::instance->DailyChallengeDataCurrent;
    if (!day) return false;
    const MonthYearChallenge* month =
        DailyChallengeSave::Ins().GetMonthYearChallenge(day->Date.Year(), day->Date.Month());
    // The flag for the finished animation keeps a month from being celebrated twice, for example
    // when one of its days is won again.
    if (!month || !month->IsCompleted() || month->IsShowAnimComplete) return false;

    SoundManager::Play("TrophySound");
    FirebaseAnalyticsController::LogEventParams("dailychallenge_complete", {{"monthCompleted", day->Date.Month()}});
    // Without a calendar the animation is left out, but the month still counts as celebrated and
    // the caller asks for no rating.
    if (Calendar::Ins) Calendar::Ins->PlayCompleteMonthChallengeAnim();
    return true;
}

}  // namespace

void DialogWin::Init() {
    BaseDialog::Init();
    _refs.btnMainMenu->clicked.Connect(this, &DialogWin::OnHome);
    _refs.btnRestart->clicked.Connect(this, &DialogWin::OnNextLevel);
    _refs.dailyContinue->clicked.Connect(this, &DialogWin::OnDailyContinue);
    _refs.journeyContinue->clicked.Connect(this, &DialogWin::OnJourneyContinue);
}

void DialogWin::Show(bool animation) {
    GameManager& manager = Manager();
    manager.isEndPlaying = true;
    BaseDialog::Show(animation);
    OnShow();
    // Setup comes before the animation because it resets the widgets and stores the target that
    // the score count runs up to.
    Setup(manager.CurrenGameMode, manager.gamePlay());
    SetupWinAnim(manager.CurrenGameMode, manager.gamePlay());
}

void DialogWin::Hide(bool animation) {
    // Listeners of OnClose last for one showing. Whoever wants them to hear of the closing must
    // fire the signal before calling Hide, as Leave does.
    OnClose.Clear();
    ResultDialog::Hide(animation);
}

void DialogWin::Setup(GameMode mode, GamePlay gamePlay) {
    const bool isDaily = gamePlay == GamePlay::Daily;
    const bool hasTarget = mode == GameMode::Block || mode == GameMode::Score;

    // Cleared here because SetupJourney runs for journeys alone, and old values would bring up the
    // wrong buttons in another game.
    _hasBadge = _isOutOfTime = false;
    if (gamePlay == GamePlay::Journey) SetupJourney();
    // A badge or a journey out of time swaps the home and next buttons for a single one that leads
    // to the map.
    const bool leadsToMap = _hasBadge || _isOutOfTime;
    _refs.journeyGroup->SetActive(!isDaily);
    _refs.journeyContinue->SetActive(leadsToMap);
    _refs.btnRestart->SetActive(!leadsToMap);
    _refs.btnMainMenu->SetActive(!leadsToMap);

    _refs.dailyGroup->SetActive(isDaily);
    _refs.fillBadge->SetFillAmount(0);
    _refs.percentageText->SetText("0");
    // Stays locked until FillBadgeDaily has run its course.
    _refs.dailyContinue->SetInteractable(false);

    _refs.gemGroup->SetActive(mode == GameMode::Gem);
    _refs.flyingGems->SetActive(mode == GameMode::Gem);
    _refs.gemBlowUp->SetActive(false);
    _refs.scoreGroup->SetActive(hasTarget);
    _refs.scoreBar->SetActive(hasTarget);
    if (mode == GameMode::Gem) SetupGemColor();
    if (hasTarget) SetupScoreWinDialog();
    SetupLevelText(gamePlay);
}

void DialogWin::SetupJourney() {
    // Set before the early return below, so it holds after any journey win, with or without a
    // badge.
    JourneyProfileData::Ins().IsNewGame = true;
    const engine::Ref<JourneyLevel> level = Profile().currentJourneyLevel();
    _hasBadge = level && level->LevelData.hasBadge;
    _isOutOfTime = Profile().IsOutOfTimeJourney();
    if (!_hasBadge && !_isOutOfTime) return;

    // Should the game be closed now, the map still hands the badge over.
    Profile().checkExitDialogWinBeforeCollectBadge = true;
    Profile().checkExitOnCompleteJourney = true;
    // Winning the last level finishes the journey, and this is saved at once rather than when the
    // player presses Continue. It happens only if that level has a badge or time has run out.
    if (IsPastLastLevel()) {
        Profile().completedJourney = true;
        Profile().Save();
    }
}

void DialogWin::SetupGemColor() {
    // The panel's slots that show each kind, by the number of kinds: one in the middle, two apart, three in a row.
    static const std::array<std::vector<size_t>, numberpair::MAX_GEM_KINDS + 1> PANEL_SLOTS{
        {{}, {1}, {1, 3}, {0, 1, 2}}};

    const GemCollector& gems = Game::gemCollector();
    const std::vector<numberpair::GemGoal> goals = numberpair::GemGoals();
    for (const GemSlot& slot : _refs.gemListPanel) slot.background->SetActive(false);
    // Both counts serve as divisors in spriteOf, so zero must not get past this line.
    if (goals.empty() || gems.GemCount() == 0) return;

    // Wraps twice. With two goals, gems 0, 1 and 2 take goals 0, 1 and 0; a sprite index of 7
    // among 5 sprites becomes 2.
    const auto spriteOf = [&](size_t kind) { return goals[kind % goals.size()].sprite % gems.GemCount(); };
    // Two goals, for instance, light up slots 1 and 3 and leave the others hidden. The min keeps a
    // larger number of goals within the table.
    const std::vector<size_t>& slots = PANEL_SLOTS[std::min(goals.size(), PANEL_SLOTS.size() - 1)];
    for (size_t kind = 0; kind < slots.size(); ++kind) {
        const GemSlot& slot = _refs.gemListPanel[slots[kind]];
        slot.background->SetActive(true);
        slot.picture->SetSprite(render::Sprite::Find(gems[spriteOf(kind)]));
    }
    // The three flying gems take the kinds in turn.
    for (size_t gem = 0; gem < _refs.flyingGems->GemList().size(); ++gem) {
        _refs.flyingGems->GemList()[gem]->SetGemSprite(spriteOf(gem), true);
    }
}

void DialogWin::SetupScoreWinDialog() {
    // Kept in a field, since ScoreAnimationPopup needs it after this call.
    _target = Manager().TargetScore();
    _refs.currentScoreTxt->SetText("0");
    _refs.targetScoreTxt->SetText(std::to_string(_target));
    _refs.goalText->SetText(std::to_string(_target));
}

void DialogWin::SetupLevelText(GamePlay gamePlay) {
    _refs.levelText->SetActive(gamePlay != GamePlay::Daily);
    _refs.levelText->SetText(LevelLine("TXT_NUMBER_LEVEL_COMPLETED"));
}

// Chooses what the result waits for. Gem games and daily challenges wait for the fanfare itself;
// the others wait for the score count, which runs beside the title as a sequence of its own.
void DialogWin::SetupWinAnim(GameMode mode, GamePlay gamePlay) {
    const bool isGem = mode == GameMode::Gem;
    const bool countsUp = !isGem && gamePlay != GamePlay::Daily;
    // The exchange clears the flag while reading it, so the event is logged for the first daily
    // win and not for later ones.
    if (gamePlay == GamePlay::Daily && std::exchange(Profile().IsNeedTrackFirstWinDaily, false)) {
        FirebaseAnalyticsController::LogEvent("dailychallenge_first_win");
    }

    _refs.winBanner->SetScale({0, 1});
    _refs.scoreBar->SetAlpha(0);
    _refs.fill->SetSizeDelta({0, numberpair::SCORE_BAR_HEIGHT});
    _refs.currentScoreObj->SetScale(1);
    _refs.flyingGems->Setup();
    SoundManager::Play("WellDone");

    const tween::Sequence fanfare = BeginShowing();
    if (isGem) {
        fanfare.Append(_refs.flyingGems->FadeFlyingGems(1, 0.3f))
            .AppendCallback([this] { _refs.gemBlowUp->SetActive(true); })
            .Append(_refs.flyingGems->ShowFlyingGems());
    } else if (countsUp) {
        // The score count takes 0.8 + 0.5 + 0.5 + 1 s, and with the added pause the result is due
        // after about 3.3 s.
        fanfare.AppendCallback([=, this] { ShowResultAfter(ScoreAnimationPopup().AppendInterval(0.5f), gamePlay); });
    }
    fanfare.Join(Title().ScaleContinuouslyTitle())
        .AppendInterval(0.66f)
        .Append(Title().FadeTitle())
        .Join(_refs.flyingGems->FadeFlyingGems(0, 1));
    if (!countsUp) ShowResultAfter(fanfare.AppendInterval(isGem ? 0.5f : 0), gamePlay);
}

tween::Sequence DialogWin::ScoreAnimationPopup() {
    constexpr float COUNT_SECONDS = 0.5f;

    const Vec2 fullBar{_refs.scoreHolder->Size().x, numberpair::SCORE_BAR_HEIGHT};
    // Fades the bar in, then counts the number up while the bar fills to its whole width, as a won
    // game has reached its target. The last second gives the particles time after the bar has
    // gone.
    return tween::Sequence(Showing())
        .Append(tween::Fade(_refs.scoreBar, 1, 0.8f))
        .Append(CountUp(_refs.currentScoreTxt, _target, COUNT_SECONDS))
        .Join(tween::SizeDelta(_refs.fill, fullBar, COUNT_SECONDS))
        .Append(tween::Scale(_refs.currentScoreObj, 2, 0.5f))
        .AppendCallback([this] {
            _refs.scoreBar->SetActive(false);
            _refs.fillDoneParticle->Play();
        })
        .AppendInterval(1);
}

// Sets the completion handler of the given sequence, which must be the one that ends last, or the
// result would cover a running animation.
void DialogWin::ShowResultAfter(const tween::Sequence& lead, GamePlay gamePlay) {
    const char* placement =
        ByPlay(gamePlay, "before show win dc", "before show win journey", "before show lose classic ");
    lead.OnComplete([=, this] {
        AfterInterstitial(
            placement, [=, this] { ShowResult(gamePlay); }, numberpair::HeadingOf(gamePlay));
    });
}

void DialogWin::ShowResult(GamePlay gamePlay) {
    SoundManager::Play("WinWithGoal");
    const tween::Sequence result = Reveal().AppendInterval(0.25f);
    // The badge fills before the banner opens, so a daily win shows its percentage first.
    if (gamePlay == GamePlay::Daily) result.Append(FillBadgeDaily());
    AppendBannerOpening(result, _refs.winBanner);
}

tween::Sequence DialogWin::FillBadgeDaily() {
    constexpr float FILL_SECONDS = 0.5f, ADMIRE_SECONDS = 0.6f;

    return tween::Sequence(Showing())
        .Append(CountUp(_refs.percentageText, 100, FILL_SECONDS))
        .Join(tween::Fill(_refs.fillBadge, 1, FILL_SECONDS))
        .AppendCallback([this] {
            // The unlocking has a timer of its own, so the banner need not wait for these 0.6 s.
            tween::DelayedCall(Showing(), ADMIRE_SECONDS, [this] { _refs.dailyContinue->SetInteractable(true); });
        });
}

void DialogWin::Leave(std::string_view tab) {
    SoundManager::Play("ButtonClick");
    numberpair::BlockTouches(false);
    // Must come before Hide, which clears the listeners of OnClose.
    OnClose();
    Hide(false);
    Manager().LeaveGame(tab);
}

void DialogWin::OnHome() {
    SoundManager::Play("ButtonClick");
    Choose(
        "back from win journey",
        [this] {
            Leave();
            // Asked after leaving, and just while the level to play is 1.
            AskForRatingIf(Profile().journeyLevelToPlay == 1);
        },
        AdModes::NO_MODE);
}

void DialogWin::OnNextLevel() {
    SoundManager::Play("ButtonClick");
    Choose(
        "next level from win journey",
        [this] {
            SoundManager::Play("Play");
            numberpair::BlockTouches(false);
            Manager().ResetContinue();
            OnRestart();
            // This way does not go through Leave, so OnClose is not fired and Hide drops its
            // listeners unheard.
            Hide(false);
            AskForRatingIf(Profile().journeyLevelToPlay == 1);
        },
        numberpair::HeadingOf(GamePlay::Journey));
}

void DialogWin::OnDailyContinue() {
    SoundManager::Play("ButtonClick");
    Choose("continue from win dc",
           [this] {
               Defines::isWonDailyToday = false;
               SoundManager::Play("DailyChallengeStarFlyAnimation");
               Leave(TabDefines::TabDaily);
               // Leaving comes first, so the celebration meets the daily tab. A celebrated month
               // suppresses the rating request, so the two do not compete.
               AskForRatingIf(!CelebrateCompletedMonth());
           },
           {AdModes::DAILY});
}

void DialogWin::OnJourneyContinue() {
    // The player has now chosen to go on, so the mark that SetupJourney left for an early exit is
    // taken back before Choose runs.
    Profile().checkExitDialogWinBeforeCollectBadge = false;
    SoundManager::Play("ButtonClick");
    Choose("continue from win journey", [this] { ContinueJourney(); }, {AdModes::JOURNEY});
}

void DialogWin::ContinueJourney() {
    if (_isOutOfTime) {
        EngineLog::LogI("[Journey] Out of time after a win");
        Profile().journeyTimeout = true;
        Profile().inProgress = false;
        // Running out of time ends the journey even if levels remain. It must be set before the
        // flag below copies it.
        Profile().completedJourney = true;
    }

    // The map hands the badge over and crowns a finished journey.
    Profile().checkExitJourneyBadge = _hasBadge;
    Profile().checkExitOnCompleteJourney = Profile().completedJourney;
    Leave(TabDefines::TabJourney);
    // Asks at odd levels, such as 3 or 5 but not 4, and not after a level with a badge, when the
    // map has the badge to show.
    AskForRatingIf(Profile().journeyLevelToPlay % 2 == 1 && !LastLevelHadBadge());
}
