// The HUD's life, its top bar and its ways out.

#include "numberpair/flow/hud/in_game_hud.h"

#include <charconv>

#include "data/user_profile_data.h"
#include "engine/engine.h"
#include "events/daily/daily_challenge_save.h"
#include "events/journey/play/gem_ui.h"
#include "numberpair/board/view/zq_game_board_ui.h"
#include "numberpair/flow/game.h"
#include "numberpair/flow/game_manager.h"
#include "numberpair/flow/global_info.h"
#include "numberpair/flow/goals.h"
#include "numberpair/flow/hud/booster_help.h"
#include "numberpair/flow/hud/flights.h"
#include "services/ads/ads_manager.h"
#include "shell/dialogs/dialog_setting.h"
#include "shell/dialogs/panel_change_language.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/log/engine_log.h"

using numberpair::Manager;

namespace {

constexpr float BANNER_DELAY = 0.2f;

/// A hidden copy of the template that goes back into hiding whenever its pool takes it back.
template <class T>
std::unique_ptr<ItemWrapper<T>> MakePooled(const engine::Template& source, const engine::Ref<engine::Node>& parent) {
    constexpr int POOL_ID = 1;

    ItemWrapper<T>::SetReleaseFunc(POOL_ID, [](engine::Ref<T> copy) { copy->SetActive(false); });
    const engine::Ref<T> copy = engine::Instantiate<T>(source, parent);
    copy->SetActive(false);
    return ItemWrapper<T>::Make(POOL_ID, copy);
}

}  // namespace

// The factories capture this and read the templates and the effects node whenever a copy is made.
// The header declares _refs ahead of the pools, so it is filled before they are built.
InGameHUD::InGameHUD(Refs refs)
    : _refs(std::move(refs)),
      _scoreAnimationPool([this] { return MakePooled<ui::Label>(_refs.scoreAnimTemplate, _refs.effects); }),
      _UIParticlePool([this] { return MakePooled<render::Particles>(_refs.scoreParticleSystem, _refs.effects); }) {}

void InGameHUD::Awake() {
    // Stays None in the tutorial. The score methods go by this stored value, while SetupTopBar
    // asks the manager each time.
    if (!numberpair::InTutorial()) _currentGamePlay = Manager().gamePlay();
    OnRegisterBoosterButtonEvent();
    _refs.btnMenu->clicked.Connect(this, &InGameHUD::OpenSetting);
    _refs.btnHome->clicked.Connect(this, &InGameHUD::BackToHome);
    PanelChangeLanguage::OnChangeLanguage.Connect(this, &InGameHUD::ShowDailyDate);

    // The resting places are read before the goal panel's flights can move these nodes; read
    // later, they might be places in mid-flight.
    _targetAnimBasePos = _refs.goal.targetScoreObj->LocalPosition();
    std::ranges::transform(_refs.goal.gemObj, _gemAnimBasePos.begin(),
                           [](const numberpair::GoalGem& slot) { return slot.gemAnim->LocalPosition(); });
}

void InGameHUD::OnEnable() {
    IsInGame = true;
    SetIsInGame();
    EventDispatch::AddEvent(this, &InGameHUD::SetInputBlock, bus::SetInputBlocker);
    EventDispatch::AddEvent(
        this, [] { numberpair::BlockTouches(true); }, bus::Lose);
    EventDispatch::AddEvent(this, &InGameHUD::PlayGemWinEffect, bus::playGemPartical);

    // The signal is connected only after the delay. A banner that has loaded before then is
    // covered by the direct call to CheckShowBanner.
    tween::DelayedCall(this, BANNER_DELAY, [this] {
        AdsManager::RequestAdsInGame();
        AdsManager::UpdatePositionBanner();  // to the edge that the page has left free
        CheckShowBanner();
        AdsManager::OnBannerAdLoadedEvent.Connect(this, &InGameHUD::OnShowBannerWhenLoaded);
    });
}

void InGameHUD::Start() {
    EngineLog::LogI("InGameHUD Start");
    ResetTimeShowAdsAddRow();
}

void InGameHUD::Update() {
    _currentTimerShowAddInter += engine::time::Delta();
}

void InGameHUD::OnDisable() {
    EventDispatch::RemoveEvent(this);
    AdsManager::OnBannerAdLoadedEvent.Disconnect(this);

    // Between the game and its tutorial, the new page comes before the old one goes.
    IsInGame =
        std::ranges::any_of(engine::FindComponents<InGameHUD>(), [this](const auto& hud) { return hud != this; });
    // IsInGame is false here, so the call takes the branch that hides the banner. If another HUD
    // is enabled, the banner is left to that one.
    if (!IsInGame && !engine::IsQuitting()) CheckShowBanner();
}

void InGameHUD::SetupHUD(GameMode mode) {
    UpdateBoosterNumbers();
    PutHelpAway();
    if (mode == GameMode::Gem) BuildGemTargets();
    if (mode == GameMode::Classic) {
        // Set before the frame changes, so that ChangeHighScoreFrame sees no rise and a game does
        // not open with a burst of particles.
        _lastType = UserProfileData::Ins().CurrentGoalScoreType;
        ChangeHighScoreFrame(_lastType);
    }
    SetupTopBar(mode);
    UpdateScoreIngame(mode);
    ResetGoalPanel();
    _refs.topBar.bestScore->SetActive(false);
    // Also lifts the block that the handler for bus::Lose puts on, so a new game after a loss can
    // be played.
    numberpair::BlockTouches(false);
}

void InGameHUD::SetupTopBar(GameMode mode) {
    const numberpair::TopBarParts& bar = _refs.topBar;
    // Block and Score share the layout with a target, and daily play swaps scoreGroup for
    // dailyGroup. A daily Score game shows dailyGroup alone; Classic and Gem go by the mode,
    // whatever the play.
    const bool hasTarget = mode == GameMode::Block || mode == GameMode::Score;
    const bool isDaily = Manager().gamePlay() == GamePlay::Daily;
    bar.classicGroup->SetActive(mode == GameMode::Classic);
    bar.gemGroup->SetActive(mode == GameMode::Gem);
    bar.scoreGroup->SetActive(hasTarget && !isDaily);
    bar.dailyGroup->SetActive(hasTarget && isDaily);
    ShowDailyDate();
}

void InGameHUD::ShowDailyDate() {
    const DailyChallengeData* day = Game::instance->DailyChallengeDataCurrent;
    // Runs for every mode and after a change of language, so having no day is normal and leaves
    // the label as it was.
    if (!day) return;
    const std::string month = terms::Translate(fmt::format("TXT_MONTH_SHORT_{}", day->Date.Month()));
    _refs.topBar.currentDateTxt->SetText(terms::Format("TXT_HUD_DATE", month, day->Date.Day()));
}

void InGameHUD::UpdateScoreIngame(GameMode mode) {
    if (numberpair::InTutorial()) return;
    UserInfo& counters = GlobalInfo::userInfo();

    // Gem has no branch here, and Classic is updated only in free play; in those other cases the
    // labels keep their text.
    if (mode == GameMode::Classic && _currentGamePlay == GamePlay::None) {
        _refs.topBar.ingameScoreTxt->SetText(std::to_string(counters.ClassicCurrentScore));
        UpdateHighScoreOnType(UserProfileData::Ins().CurrentGoalScoreType);
    } else if (mode == GameMode::Block) {
        ShowProgress(counters.BlockModeCurrentScore);
    } else if (mode == GameMode::Score) {
        if (_currentGamePlay == GamePlay::Daily) {
            if (!Game::instance->DailyChallengeDataCurrent) return EngineLog::LogE("dailyChallenge Data NULLL!!");
            EngineLog::LogI("[Daily] Update target Score InGameHub ");
        }
        ShowProgress(counters.CurrentScore());
    }
}

void InGameHUD::ShowProgress(int current) {
    const int target = Manager().TargetScore();
    // Points beyond the target are not shown: 230 of 200 reads as 200. Both current-score labels
    // get the number, since SetupTopBar decides which group is visible.
    const int shown = std::min(current, target);
    _refs.topBar.currentScoreTxt->SetText(std::to_string(shown));
    _refs.topBar.currentDailyScoreTxt->SetText(std::to_string(shown));
    _refs.topBar.targetScoreTxt->SetText(std::to_string(target));
    if (_currentGamePlay == GamePlay::Daily) {
        FillDailyBadge(shown, target);
    } else {
        FillGameScore(shown, target);
    }
}

void InGameHUD::FillGameScore(int current, int target) {
    const numberpair::TopBarParts& bar = _refs.topBar;
    const Vec2 size{bar.scoreHolder->Size().x * numberpair::Share(current, target), numberpair::SCORE_BAR_HEIGHT};
    // Has to come before either branch, or a running tween would go on to overwrite the size set
    // directly. Zero is set without a tween, so an emptied bar does not slide back. With a holder
    // 400 wide, 50 of 200 gives a width of 100.
    _fillTween.Kill();
    if (current > 0) {
        _fillTween = tween::SizeDelta(bar.scoreFill, size, 0.25f);
    } else {
        bar.scoreFill->SetSizeDelta(size);
    }
}

void InGameHUD::FillDailyBadge(int current, int target) {
    // There is nothing to fill until the board has put its badge here.
    if (currentDailyBadgeFill) currentDailyBadgeFill->SetFillAmount(numberpair::Share(current, target));
}

void InGameHUD::ChangeHighScoreFrame(ScoreType type) {
    const numberpair::PeriodLook& look = numberpair::LookOf(type);
    UpdateHighScoreOnType(type);
    _refs.topBar.scoreFrame->SetSprite(look.Frame());
    _refs.topBar.scoreCrown->SetSprite(look.Crown());
    _refs.topBar.highScoreTypeTxt->SetTerm(look.name);
    // The frame follows the type both ways, but only a rise bursts. _lastType keeps the highest
    // type seen since SetupHUD, so falling back and rising to the same one again stays quiet.
    if (type > _lastType) {
        _lastType = type;
        BurstParticleOnType(type);
    }
}

void InGameHUD::UpdateHighScoreOnType(ScoreType type) {
    // A type outside the periods reads the score of the nearest end of the range.
    const int best = UserProfileData::Ins().BestScore(std::clamp(type, ScoreType::Day, ScoreType::AllTime));
    _refs.topBar.highestScoreTxt->SetText(std::to_string(best));
}

void InGameHUD::BurstParticleOnType(ScoreType type) {
    _refs.topBar.frameChangeEffect->SetColor(numberpair::LookOf(type).color);
    _refs.topBar.frameChangeEffect->Emit(10);
}

void InGameHUD::ShowBestScore(const ScorePopup& popup) {
    if (popup.IsShown) return;
    // The banner names the period just beaten, while the frame moves on to the current goal, which
    // may be another period.
    SetupNewRecordPopup(popup.Type);
    ChangeHighScoreFrame(UserProfileData::Ins().CurrentGoalScoreType);

    const auto banner = _refs.topBar.bestScore;
    const auto group = banner->RequireComponent<ui::CanvasGroup>();
    group->SetAlpha(0);
    banner->SetScale(0);
    banner->SetActive(true);
    // A record beaten while the banner is up starts it afresh. The old sequence has to go, or its
    // end would hide the new banner. One run takes 0.15 + 0.25 + 1 + 1 = 2.4 seconds.
    _bestScoreTween.Kill();
    _bestScoreTween = tween::Sequence(this)
                          .Append(tween::Fade(group, 1, 0.15f))
                          .Append(tween::Scale(banner, 1, 0.25f).Ease(Ease::OutBack))
                          .AppendInterval(1)
                          .Append(tween::Fade(group, 0, 1).Ease(Ease::OutExpo))
                          .OnComplete([banner] { banner->SetActive(false); });
}

void InGameHUD::SetupNewRecordPopup(ScoreType type) {
    _refs.topBar.bestScore->SetSprite(numberpair::LookOf(type).Banner());
    _refs.topBar.bestScoreTxt->SetTerm(numberpair::LookOf(type).beaten);
}

int InGameHUD::GetHUDScore() const {
    if (Manager().CurrenGameMode != GameMode::Classic) return 0;
    const std::string& text = _refs.topBar.ingameScoreTxt->Text();
    int score = 0;
    // Reads the number back from the label, which UpdateScoreIngame writes as plain digits. A
    // separator would cut it short: "1,200" would give 1. If nothing can be parsed, the score
    // stays 0.
    std::from_chars(text.data(), text.data() + text.size(), score);
    return score;
}

float InGameHUD::ScaleSize() const {
    // Wins back the slack that BoardArea takes off: ten lines put the lowest point 14.6 below the
    // area's top, which doubles to 29.2, rises to 30 and gives 15, or 1.5 a line. The slack has to
    // stay below 0.5 for this to come out even.
    return std::ceil(2 * glm::distance(GetInputTopPosition(), GetInputBotPosition())) / 2;
}

void InGameHUD::BackToHome() {
    GameManager& manager = Manager();
    // A won game or a cleared stage already has its own way on, so Home does nothing then.
    if (manager.IsWinCurrentMode() || manager.IsClearStage()) return;
    if (manager.IsInState(Zq_GameState::ClassicUpdate)) return;  // the lines that the pair emptied have yet to score

    UserProfileData::Ins().canShowTip = true;
    // A half-finished lesson on Add is not carried over; its step goes back to the start.
    UserProfileData::Ins().checkBooster = numberpair::AddLesson::IDLE;
    SoundManager::Play("ButtonClick");
    GlobalInfo::SaveGame();
    manager.LeaveGame();
}

void InGameHUD::OpenSetting() {
    if (Manager().IsEndGame) return;
    SoundManager::Play("ButtonClick");
    // The pause is signalled before the dialog opens and ends when its OnHide fires.
    OnPauseGame(true);

    const auto dialog = DialogManager::Instance()->ShowDialog(DialogManager::DialogType::Setting).As<DialogSetting>();
    if (!dialog->board) dialog->board = Manager().GetGameRef()->BoardUI();
    dialog->OnHide.Connect(this, [this] { OnPauseGame(false); });
}

void InGameHUD::SetInputBlock(bool block) {
    _refs.inputBlocker->SetActive(block);
}

void InGameHUD::CheckShowBanner() {
    if (IsInGame) {
        EngineLog::LogI("OnShowBannerWhenLoaded: not in portal");
        AdsManager::ShowBanner();
    } else {
        EngineLog::LogI("OnShowBannerWhenLoaded: portal");
        AdsManager::HideBanner();
    }
}

void InGameHUD::OnShowBannerWhenLoaded() {
    // Answers one load only; the next OnEnable connects it again. CheckShowBanner reads IsInGame
    // after the delay, so it goes by what is on screen at that time.
    AdsManager::OnBannerAdLoadedEvent.Disconnect(this);
    tween::DelayedCall(this, BANNER_DELAY, [this] { CheckShowBanner(); });
}

void InGameHUD::Cheat_OnClick() {
    constexpr int FREE_PLAY_POINTS = 100;

    if (++_developerCheat < 2) return;
    _developerCheat = 0;

    GameManager& manager = Manager();
    if (manager.gamePlay() == GamePlay::None) {
        // Free play is moved on by a stage instead of being won.
        manager.NextStage(FREE_PLAY_POINTS);
        GlobalInfo::AddScore(manager, FREE_PLAY_POINTS);
        return;
    }

    for (const engine::Ref<GemUI>& counter : GetAllGemUI()) counter->SetGemAmount(0);
    if (manager.gamePlay() == GamePlay::Daily) {
        // Stops one point short, so that the game can still be finished by playing: at 120 of 500
        // it adds 379 and leaves 499. At or past the target it adds nothing.
        const int points = std::max(0, manager.TargetScore() - GlobalInfo::userInfo().CurrentScore() - 1);
        EngineLog::LogI("Score cheat:{}", points);
        GlobalInfo::AddScore(manager, points);
        UpdateScoreIngame(manager.CurrenGameMode);
    } else {
        // Adds the whole target on top of the present score, so the target is met wherever the
        // score stood: 120 of 500 becomes 620.
        GlobalInfo::AddScore(manager, manager.TargetScore());
        manager.SetEndGame();
        manager.WinGame();
    }
}

void InGameHUD::CheatAddHint() {
    GlobalInfo::userInfo().NumHints = 9999;
    // The badges are not tied to the counter, so they have to be told of the new number.
    UpdateBoosterNumbers();
}
