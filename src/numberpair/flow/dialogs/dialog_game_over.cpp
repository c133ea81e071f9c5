/*
 * Presents a lost game in steps: Setup reads the result and fills the matching group, showing the
 * dialog fires OnShow and so clears the save, then the title plays, an interstitial step follows
 * and the result is revealed. Setup must therefore run before the dialog is shown, while the
 * game's numbers are still there. The mode and play type it stores steer the later steps and the
 * buttons. In a daily challenge the buttons stay locked until the coin has filled.
 */
#include "numberpair/flow/dialogs/dialog_game_over.h"

#include "data/journey_profile_data.h"
#include "data/user_profile_data.h"
#include "engine/engine.h"
#include "events/daily/daily_challenge_save.h"
#include "events/journey/play/gem_ui.h"
#include "numberpair/flow/game.h"
#include "numberpair/flow/game_manager.h"
#include "numberpair/flow/global_info.h"
#include "numberpair/flow/goals.h"
#include "services/ads/ad_modes.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "shell/portal/tab.h"
#include "shell/widgets/decorations.h"
#include "shell/widgets/multi_image_title.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/log/engine_log.h"

using numberpair::Manager;

namespace {

/// From here on, the player is told that they came close.
constexpr int CLOSE_PERCENT = 60;
/// For which a button stays locked after the animation that it waited for.
constexpr float ADMIRE_SECONDS = 0.5f;

void PlayUnlessPlaying(const char* sound) {
    if (!SoundManager::IsPlaying(sound)) SoundManager::Play(sound);
}

void SetInteractable(std::initializer_list<engine::Ref<ui::Button>> buttons, bool interactable) {
    for (const auto& button : buttons) button->SetInteractable(interactable);
}

}  // namespace

void DialogGameOver::Init() {
    _refs.btnHome->clicked.Connect(this, &DialogGameOver::OnHomeButton);
    _refs.btnReset->clicked.Connect(this, &DialogGameOver::OnResetButton);
    _refs.btnResetDaily->clicked.Connect(this, &DialogGameOver::OnResetButton);
    _refs.btnHomeDaily->clicked.Connect(this, [this] {
        SoundManager::Play("ButtonClick");
        Choose("back from lose dc", [this] { OnBackToHome(); }, {AdModes::DAILY});
    });
    OnShow.Connect(this, [] { ZqTutorialController::HasJustPlayTutorial = false; });
    // Hangs the clearing on OnShow, which ShowWithParams fires, so Setup alone leaves the save
    // untouched.
    OnShow.Connect(this, &DialogGameOver::ClearSave);
    BaseDialog::Init();
}

void DialogGameOver::Setup(int score, GameMode mode, GamePlay gamePlay) {
    _modeDialogGameOver = mode;
    _gamePlayDialogGameOver = gamePlay;
    // Outside Classic the type is None, which keeps a record left in the manager from colouring
    // another mode's banner.
    _bestScoreType = mode == GameMode::Classic ? Manager().BestScoreType : ScoreType::None;

    const bool isDaily = gamePlay == GamePlay::Daily;
    const bool hasTarget = mode == GameMode::Block || mode == GameMode::Score;
    _refs.GameSumUp->SetActive(!isDaily);
    _refs.dailyGroup->SetActive(isDaily);
    _refs.scoreGroup->SetActive(hasTarget);
    _refs.gemGroup->SetActive(mode == GameMode::Gem);
    // Takes any mode without a target or gems, so None lands here too.
    _refs.classicGroup->SetActive(!hasTarget && mode != GameMode::Gem);
    _refs.journeyRibbon->SetActive(gamePlay == GamePlay::Journey);
    _refs.ribbonBestScore->SetActive(false);
    // Gems still falling from an earlier showing would otherwise stay in the group.
    _refs.groupAddGem->DestroyChildren();
    // An all-time record locks these two for a while, so a new showing starts by unlocking them.
    SetInteractable({_refs.btnHome, _refs.btnReset}, true);

    SetupLoseDialog(score);
}

void DialogGameOver::SetupLoseDialog(int score) {
    _refs.loseBanner->SetSprite(numberpair::LookOf(_bestScoreType).Banner());
    _refs.bannerText->SetText(LevelLine());

    // Daily is tested before the mode, so a daily challenge gets the percentage view whichever
    // mode it is played in.
    if (_gamePlayDialogGameOver == GamePlay::Daily) {
        SetupDailyResult();
    } else if (_modeDialogGameOver == GameMode::Classic) {
        SetupClassicResult(score);
    } else if (_modeDialogGameOver == GameMode::Gem) {
        SetupGemResult();
    } else {
        UserInfo& counters = GlobalInfo::userInfo();
        // Block keeps a counter of its own. The score parameter is not used on this path.
        SetupScoreResult(_modeDialogGameOver == GameMode::Block ? counters.BlockModeCurrentScore
                                                                : counters.CurrentScore());
    }
    GlobalInfo::SaveUserInfo();
}

void DialogGameOver::SetupClassicResult(int score) {
    FirebaseAnalyticsController::LogEvent("classic_end");
    const numberpair::PeriodLook& look = numberpair::LookOf(_bestScoreType);
    _refs.scoreText->SetText(std::to_string(score));
    // Replaces the level line that SetupLoseDialog has just put into the same label.
    _refs.bannerText->SetTerm(_bestScoreType == ScoreType::None ? "TXT_NUMBER_GOOD_GAME" : look.beaten);
    for (const auto& burst : _stage.winParticle) burst->recipe.colors = {Color::White(), look.color};
}

// Shows what is still missing of each kind, and picks the ribbon from the sum over all kinds. With
// targets of 10 and 10 and 10 and 4 collected, that is 14 of 20, or 70 percent, which counts as
// close even though one kind is far behind.
void DialogGameOver::SetupGemResult() {
    const std::vector<numberpair::GemGoal> goals = numberpair::GemGoals();
    const std::span<const int> slots = numberpair::GemSlots(goals.size());
    // All slots are hidden first, since there may be fewer goals than slots.
    for (const GemSlot& slot : _refs.gemList) slot.gem->SetActive(false);

    int wanted = 0, collected = 0;
    for (size_t i = 0; i < goals.size(); ++i) {
        const GemSlot& slot = _refs.gemList[slots[i]];
        slot.gem->SetGemSprite(goals[i].sprite, true);
        slot.nbGemText->SetText(std::to_string(goals[i].Missing()));
        wanted += goals[i].target;
        collected += goals[i].collected;
    }
    SetRibbonStatus(numberpair::Percent(collected, wanted));
}

void DialogGameOver::SetupScoreResult(int score) {
    constexpr float BAR_MARGIN = 8;

    const int target = Manager().TargetScore();
    // The margin comes off after scaling: half the target on a holder 400 wide gives 200 - 8 =
    // 192. With no score the result is -8, which the max below turns into 0.
    const float width = numberpair::Share(score, target) * _refs.scoreHolder->Size().x - BAR_MARGIN;
    SetRibbonStatus(numberpair::Percent(score, target));
    // The shown score stops at the target, so 130 of 100 reads as 100.
    _refs.currentScore->SetText(std::to_string(std::min(score, target)));
    _refs.targetScore->SetText(std::to_string(target));
    tween::SizeDelta(_refs.fill, {std::max(width, 0.0f), numberpair::SCORE_BAR_HEIGHT}, 0.25f);
}

void DialogGameOver::SetupDailyResult() {
    FirebaseAnalyticsController::LogEvent("dailychallenge_end");
    // The percentage is kept in a field because the coin fills long after OnShow has reset the
    // day's data.
    _dailyPercent = numberpair::Percent(GlobalInfo::userInfo().CurrentScore(), Manager().TargetScore());
    _refs.percentageText->SetText("0%");
    _refs.coinFill->SetFillAmount(0);
    _refs.dailyRibbon->SetTerm(_dailyPercent >= CLOSE_PERCENT ? "TXT_NUMBER_NEARLY_THERE" : "TXT_NUMBER_KEEP_TRYING");
    // FillDailyCoin unlocks these two at its end, so a daily result has to get that far before it
    // can be left.
    SetInteractable({_refs.btnHomeDaily, _refs.btnResetDaily}, false);
}

void DialogGameOver::SetRibbonStatus(int percentFinish) {
    // The limit itself counts as close: 60 gets the hopeful words, 59 the others.
    _refs.journeyRibbon->SetTerm(percentFinish >= CLOSE_PERCENT ? "TXT_NUMBER_SO_CLOSE" : "TXT_NUMBER_KEEP_TRYING");
}

// The order matters: OnShow clears the save, so SetupLoseReason and all that follows must live on
// what Setup stored.
void DialogGameOver::ShowWithParams(GameMode mode, GamePlay gamePlay) {
    BaseDialog::Show(false);
    OnShow();
    SetupLoseReason(mode, gamePlay);
}

void DialogGameOver::Show(bool) {
    EngineLog::LogI("DialogGameOver Show");
    ShowWithParams(_modeDialogGameOver, _gamePlayDialogGameOver);
}

// Goes by the manager's current mode, not by the one given to Setup. A daily game resets its day
// if there is one, a journey is marked to start anew, and other games have their parameters reset.
void DialogGameOver::ClearSave() {
    EngineLog::LogI("Clear Save");
    GameManager& manager = Manager();
    if (manager.IsDailyMode()) {
        EngineLog::LogI("[Daily] Reset daily data!");
        if (DailyChallengeData* day = Game::instance->DailyChallengeDataCurrent) day->Reset();
    } else if (manager.IsJourneyMode()) {
        JourneyProfileData::Ins().IsNewGame = true;
    } else {
        manager.ResetGameParams();
    }
}

void DialogGameOver::SetupLoseReason(GameMode mode, GamePlay gamePlay) {
    const char* placement =
        ByPlay(gamePlay, "before show lose dc", "before show lose journey", "before show lose classic ");
    // In Classic the banner starts with no width and is opened later by AppendClassicBanner. Other
    // modes have no opening, so it must be at full width from the start.
    _refs.loseBanner->SetScale({mode == GameMode::Classic ? 0 : 1, 1});

    const tween::Sequence lament = BeginShowing();
    // The rain runs as a routine of its own, so the title does not wait for the last gem.
    if (mode == GameMode::Gem) lament.AppendCallback([this] { StartRoutine(RecusiveGemFallDown()); });
    lament.AppendInterval(0.4f)
        .AppendCallback([] { PlayUnlessPlaying("NoPairLeft"); })
        .Append(Title().ScaleContinuouslyTitle())
        .AppendInterval(0.7f)
        .Append(Title().FadeTitle())
        .AppendInterval(0.7f)
        .OnComplete([=, this] {
            // The result is passed on as a continuation, so it is revealed when the interstitial
            // step hands control back and not before.
            AfterInterstitial(
                placement, [=, this] { ShowResult(mode, gamePlay); }, numberpair::HeadingOf(gamePlay));
        });
}

void DialogGameOver::ShowResult(GameMode mode, GamePlay gamePlay) {
    const tween::Sequence result = Reveal();
    if (mode == GameMode::Classic) {
        SoundManager::Play(_bestScoreType == ScoreType::None ? "GameWin" : "WinWithGoal");
        AppendClassicBanner(result);
    } else {
        PlayUnlessPlaying("GameOver");
    }
    result.OnComplete([=, this] {
        // This second interstitial step comes after the reveal. Just the daily challenge has
        // anything left to do behind it.
        AfterInterstitial(
            "show ads inter before show popup",
            [=, this] {
                if (gamePlay == GamePlay::Daily) FillDailyCoin();
            },
            numberpair::HeadingOf(gamePlay));
    });
}

void DialogGameOver::AppendClassicBanner(const tween::Sequence& result) {
    AppendBannerOpening(result, _refs.loseBanner);
    if (_bestScoreType != ScoreType::AllTime) return;

    SetInteractable({_refs.btnHome, _refs.btnReset}, false);
    _refs.ribbonBestScore->SetActive(true);
    _refs.ribbonBestScore->Setup();
    result.Join(_refs.ribbonBestScore->FallDown()).AppendCallback([this] {
        tween::DelayedCall(Showing(), ADMIRE_SECONDS, [this] {
            SetInteractable({_refs.btnHome, _refs.btnReset}, true);
        });
    });
}

void DialogGameOver::FillDailyCoin() {
    tween::Sequence(Showing())
        .AppendInterval(0.5f)
        .Append(tween::Fill(_refs.coinFill, static_cast<float>(_dailyPercent) / 100, 0.5f))
        .Join(CountUp(_refs.percentageText, _dailyPercent, 0.4f, "%"))
        .AppendInterval(ADMIRE_SECONDS)
        .OnComplete([this] {
            SetInteractable({_refs.btnHomeDaily, _refs.btnResetDaily}, true);
        });
}

/// The gems that were not collected rain down, on the left and the right by turns.
engine::Routine DialogGameOver::RecusiveGemFallDown() {
    constexpr int FURTHER_GEMS = 10;

    // One gem falls at once and ten more follow 0.2 s apart, so the last one starts after about 2
    // s. As i = 0 picks the left as well, the first two both fall there.
    SetupGemFallDown(-5, 0);
    for (int i = 0; i < FURTHER_GEMS; ++i) {
        co_await engine::Seconds(0.2f);
        if (i % 2 == 0) {
            SetupGemFallDown(-6, 0);
        } else {
            SetupGemFallDown(0, 7);
        }
    }
}

void DialogGameOver::SetupGemFallDown(float minPos, float maxPos) {
    constexpr float ABOVE_SCREEN = 18.8f, FALL_SECONDS = 2.4f, LIFE_SECONDS = 7;

    engine::Random& random = engine::EffectRandom();
    const int kinds = static_cast<int>(numberpair::GemGoals().size());
    const auto gem = engine::Instantiate(_refs.GemTemplate, _refs.groupAddGem);
    gem->SetPosition({random.Range(minPos, maxPos), ABOVE_SCREEN});
    gem->SetScale(random.Range(1.0f, 2.5f));
    gem->GetComponentInChildren<GemUI>()->SetGemSprite(
        UserProfileData::Ins().currentGemSpriteIndex + random.Range(0, kinds), true);

    tween::MoveY(gem, -ABOVE_SCREEN, FALL_SECONDS).Ease(Ease::InSine);
    tween::LocalRotate(gem, 180, 2, tween::Turn::Full).Loops(tween::FOREVER);
    // The spin loops forever and never ends the gem, so a timer removes it. Seven seconds leave
    // ample room for the fall of 2.4 s.
    tween::DelayedCall(gem, LIFE_SECONDS, [gem] { gem->DestroyObject(); });
}

void DialogGameOver::OnHomeButton() {
    const bool isClassic = _modeDialogGameOver == GameMode::Classic;
    SoundManager::Play("ButtonClick");
    Choose(
        isClassic ? "back from lose classic" : "back from lose journey",
        [=, this] {
            // Both steps run for Classic, so OnRestart is fired before OnHome.
            if (isClassic) OnResetGame();  // so that Continue finds a new game waiting
            OnBackToHome();
        },
        AdModes::NO_MODE);
}

void DialogGameOver::OnResetButton() {
    SoundManager::Play("ButtonClick");
    Choose(
        ByPlay(_gamePlayDialogGameOver, "retry from lose dc", "retry from lose journey", "retry from lose classic"),
        [this] { OnResetGame(); }, numberpair::HeadingOf(_gamePlayDialogGameOver));
}

// Lifts the touch block before the listeners of OnRestart run, and hides without animation to make
// way for the new game.
void DialogGameOver::OnResetGame() {
    numberpair::BlockTouches(false);
    OnRestart();
    Hide(false);
}

void DialogGameOver::OnBackToHome() {
    numberpair::BlockTouches(false);
    OnHome();
    Hide(false);
    UserProfileData::Ins().ClearSaveLastGame();
    // A daily game names the tab to come back to; the others leave that to the manager.
    Manager().LeaveGame(_gamePlayDialogGameOver == GamePlay::Daily ? TabDefines::TabDaily : "");
}
