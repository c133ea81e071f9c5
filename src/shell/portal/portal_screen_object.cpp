/*
 * Connects the portal's buttons to the two games, the dialogs and the tabs, and decides which
 * popup greets the player on the Home tab. Awake claims the single instance and wires the buttons;
 * Start, if the back-to-home flag is set, either plays the opening or goes on to the popups. A
 * later showing of Home looks for a journey popup first and falls back to the rating panel. The
 * journey popups read and change the shared UserProfileData, so the order of checks and writes
 * there decides which journey the player is on.
 */
#include "shell/portal/portal_screen_object.h"

#include "blockpuzzle/play/game_data.h"
#include "blockpuzzle/play/progress_data.h"
#include "blockpuzzle/play/utilities.h"
#include "data/content/journey_asset_bundle_manager.h"
#include "data/game_config.h"
#include "data/user_profile_data.h"
#include "engine/engine.h"
#include "events/journey/journey_controller.h"
#include "events/journey/map/journey_awards.h"
#include "numberpair/board/game_mode_names.h"
#include "numberpair/flow/game_manager.h"
#include "numberpair/flow/global_info.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/tracking_utils.h"
#include "services/internet_connection_watcher.h"
#include "shell/dialogs/dialog_daily_tutorial.h"
#include "shell/dialogs/journey_dialogs.h"
#include "shell/portal/home_opening.h"
#include "shell/portal/tab_system.h"
#include "shell/scene_names.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/log/engine_log.h"
#include "toolkit/util/game_utils.h"
#include "toolkit/util/time_utils.h"

namespace {

using DialogType = DialogManager::DialogType;

enum class JourneyPopup { None, NewJourney, Reminder };

// Takes currentJourneyEvent as a zero-based index. With three journeys, finishing journey 1 gives
// NewJourney (1 < 2), finishing journey 2 gives None because nothing follows, and journey 2 still
// running gives Reminder. A tutorial profile also wants a new journey, but if just one exists it
// gets a Reminder for it, as 0 < 0 fails.
JourneyPopup ChooseJourneyPopup(const UserProfileData& profile, bool isTimeout) {
    const int journeys = JourneyController::GetCountJourney();
    const bool wantsNew = isTimeout || profile.completedJourney || profile.IsTutorial;
    if (wantsNew && profile.currentJourneyEvent < journeys - 1) return JourneyPopup::NewJourney;
    if (isTimeout || profile.completedJourney || profile.currentJourneyEvent >= journeys) return JourneyPopup::None;
    return JourneyPopup::Reminder;
}

// Clears the marks that belong to the old journey along with its progress. Resetting
// DidShowPopupEnd lets the next journey announce its own end, and notPlayThisJourneyYet lets
// PlayJourney report the join once more. The caller clears completedJourney.
void AdvanceToNextJourney(UserProfileData& profile) {
    ++profile.currentJourneyEvent;
    profile.notPlayThisJourneyYet = true;
    profile.journeyLevelToPlay = 1;
    profile.DidShowPopupEnd = false;
    profile.isLevelUpJourney = false;
    profile.checkExitOnCompleteJourney = false;
    profile.ResetJourneyProgress();
    ProgressData::ClearJourneyProgress();
}

void RefreshJourneyTab() {
    JourneyController::Ins()->Setup();
    JourneyController::Ins()->journeyAwardsTab()->UpdateAward();
}

void ShowDailyTutorial() {
    constexpr Vec2 FAR_BELOW{0, -50};
    const auto dialog = DialogManager::Instance()->GetDialog<DialogDailyTutorial>(DialogType::DailyTutorial);
    tween::KillTarget(dialog->GetObject());
    dialog->SetPosition(FAR_BELOW);
    dialog->Show(false);
    tween::LocalMove(dialog, {0, 0}, 0.5f).OnComplete(dialog, [dialog] { dialog->EnableAnim(); });
}

bool IsOnTab(std::string_view name) {
    return TabSystem::Ins()->CurrentTabName() == name;
}

const char* ContinuePlacement(GamePlay gamePlay) {
    if (gamePlay == GamePlay::Daily) return "continue dc from home";
    return IsOnTab(TabDefines::TabScore) ? "continue classic from score" : "continue classic from home";
}

}  // namespace

void PortalScreenObject::Awake() {
    if (_instance) return DestroyObject();
    _instance = this;

    WireButtons();
    _refs.tabScore->OnTabShown.Connect(this, &PortalScreenObject::UpdateScore);
    // LastTab is empty until a tab has been shown in this run, so a later visit to the portal
    // skips the entrance.
    _isPlayAnim = TabSystem::LastTab.empty();
    if (_isPlayAnim) _refs.opening->Prepare();
}

void PortalScreenObject::WireButtons() {
    const auto wire = [this](const Buttons& buttons, engine::Action action) {
        for (const auto& button : buttons) {
            if (!button) continue;
            button->clicked.Connect(this, [action] {
                SoundManager::Play("ButtonClick");
                action();
            });
        }
    };
    wire(_refs.btnNewGame, [this] { EnterMainBoard(); });
    wire(_refs.btnContinue, [this] { OnClick_Continue(GameMode::Classic, GamePlay::None); });
    wire(_refs.btnSetting, [] { DialogManager::Instance()->ShowDialog(DialogType::Setting); });
    wire({_refs.trophyMenuButton}, [] { DialogManager::Instance()->ShowDialog(DialogType::Achievement); });
    wire({_refs.playJourney}, [this] { CheckInternetPlayJourney(); });
    // These two handlers play their own sounds, so going through wire would put a second one on
    // top.
    _refs.btnBannerMap->clicked.Connect(this, &PortalScreenObject::OnClickBtnBannerMap);
    _refs.btnTutorialDaily->clicked.Connect(this, &PortalScreenObject::OnClick_BtnTutorialDaily);
}

void PortalScreenObject::Start() {
    AdsManager::HideBanner();
    EventDispatch::AddEvent(this, &PortalScreenObject::PlayOpening, EventDispatch::ShowAnimTileHome);
    // The exchange uses the flag up, so one return is handled once. Without the flag, the opening
    // still waits for ShowAnimTileHome to be dispatched.
    if (!std::exchange(Utilities::IS_BACK_TO_HOME, false)) return;

    JourneyAssetBundleManager::Instance()->DownloadAndLoadMasterBundle();
    WatchHomeTab();
    if (_isPlayAnim) {
        EventDispatch::Dispatch(true, EventDispatch::ShowAnimTileHome);
    } else if (IsOnTab(TabDefines::TabHome)) {
        ShowPopupOnTabChange();
    }
}

void PortalScreenObject::PlayOpening() {
    // Uses up the flag, so a repeated event cannot replay the entrance. A player who has left Home
    // before the page settles gets no popup now; the watch set afterwards runs the check at the
    // next showing of Home.
    if (!std::exchange(_isPlayAnim, false)) return;
    _refs.opening->Play([this] {
        if (IsActiveInHierarchy() && IsOnTab(TabDefines::TabHome)) ShowPopupOnTabChange();
        WatchHomeTab();
    });
}

void PortalScreenObject::WatchHomeTab() {
    // Start and PlayOpening may both get here, and without the disconnect one showing would run
    // the popup check twice.
    _refs.tabHome->OnTabShown.Disconnect(this);
    _refs.tabHome->OnTabShown.Connect(this, &PortalScreenObject::ShowPopupOnTabChange);
}

// The name must belong to a tab in the bar: an unknown one is found as null, and TabSystem::Show
// reads the tab at once.
void PortalScreenObject::ShowTab(std::string_view name) {
    TabSystem::Ins()->Show(TabSystem::Ins()->FindTabWithName(name));
}

// The ways into the games

void PortalScreenObject::PlayGame(GameMode mode) {
    numberpair::Manager().ResetContinue();
    OnEnterGame(mode);
}

void PortalScreenObject::OnClick_Continue(GameMode mode, GamePlay gamePlay) {
    GameManager& manager = numberpair::Manager();
    manager.SetGamePlay(gamePlay);
    manager.IsEndGame = false;

    const char* placement = ContinuePlacement(gamePlay);
    EngineLog::LogC("TrackingInter: Mode={} Gameplay={} TrackingScreen:{}", numberpair::NameOf(mode),
                    numberpair::NameOf(gamePlay), placement);
    GameUtils::ShowInters(
        this,
        [this, mode, gamePlay](bool) {
            // The flag passed in is ignored, so the game goes on whatever the ad call reports.
            numberpair::Manager().isContinue = true;
            numberpair::Manager().SetGamePlay(gamePlay);
            PlayGame(mode);
        },
        placement, numberpair::HeadingOf(gamePlay));
}

void PortalScreenObject::EnterMainBoard() {
    // The block scene takes its mode from this, and a journey left over from earlier has no level.
    UserProfileData::Ins().lastGamePlay = GamePlay::None;
    scenes::Load(shell::BLOCK_SCENE);
}

void PortalScreenObject::PlayJourney() {
    UserProfileData& profile = UserProfileData::Ins();
    const auto level = JourneyController::GetJourneyNodeByLevel(profile.journeyLevelToPlay);
    // Stops before the profile is touched, so a missing level leaves lastGamePlay and the join
    // mark as they were.
    if (!level) return EngineLog::LogW("[Journey] The current journey is not loaded");

    profile.lastGamePlay = GamePlay::Journey;
    // The level is tested first, so starting at level 3, say, leaves the mark unspent.
    if (profile.journeyLevelToPlay == 1 && std::exchange(profile.notPlayThisJourneyYet, false)) {
        TrackingUtils::JoinJourney(JourneyController::CurrentJourney()->GetTitle());
    }
    profile.PlayJourneyLevel(level);
    scenes::Load(shell::BLOCK_SCENE);
}

void PortalScreenObject::CheckInternetPlayJourney() {
    WhenOnline([this] { PlayJourney(); });
}

void PortalScreenObject::OnClickBtnBannerMap() {
    SoundManager::Play("ButtonClick");
    WhenOnline([this] { ShowTab(TabDefines::TabJourney); });
}

// The answer comes through a callback, so the portal may be inactive by then; in that case neither
// the action nor the no-internet dialog runs.
void PortalScreenObject::WhenOnline(engine::Action action) {
    constexpr int TIMEOUT_SECONDS = 2;
    InternetConnectionWatcher::Instance()->CheckInternetWithTimeout(
        TIMEOUT_SECONDS, this, [this, action](bool isOnline) {
            if (!IsActiveInHierarchy()) return;  // a number-pair game began meanwhile
            if (isOnline) return action();
            DialogManager::Instance()->GetDialog(DialogType::NoInternet)->Show();
        });
}

// Popups

void PortalScreenObject::ShowPopupOnTabChange() {
    if (!CheckShowPopupJourney()) CheckShowRatingPanel();
}

// A journey found out of time for the first time shows the end dialog, and hiding that leads on to
// the next journey. One that ran out earlier or was completed goes straight there, whatever the
// date. A running one is recalled only if DateShowJourney is not today. A false result stores no
// date, so the next showing checks again.
bool PortalScreenObject::CheckShowPopupJourney() {
    UserProfileData& profile = UserProfileData::Ins();
    const auto journey = JourneyController::CurrentJourney();
    if (!journey) return false;

    GameData& settings = GameData::GetSharedGamedata();
    const bool isTimeout = profile.IsOutOfTimeJourney();
    if (isTimeout && !profile.DidShowPopupEnd) {
        const auto dialog = DialogManager::Instance()->GetDialog<DialogJourneyCompleted>(DialogType::JourneyCompleted);
        dialog->OnHide.Connect(this, [this] { ShowPopupRemindJourney(true); });
        dialog->ManualSetup(*journey);
        dialog->Show();
        profile.DidShowPopupEnd = true;
    } else {
        const bool isDue = isTimeout || profile.completedJourney || settings.DateShowJourney != GameData::Today();
        if (!isDue || !ShowPopupRemindJourney(isTimeout)) return false;
    }
    settings.DateShowJourney = GameData::Today();
    settings.Save();
    return true;
}

bool PortalScreenObject::ShowPopupRemindJourney(bool isTimeout) {
    UserProfileData& profile = UserProfileData::Ins();
    const JourneyPopup popup = ChooseJourneyPopup(profile, isTimeout);
    const bool isNew = popup == JourneyPopup::NewJourney;
    // A new player's "new journey" is the one that the profile starts on.
    const bool advances = isNew && !profile.IsTutorial;
    // Looked up before anything is changed: from journey 1 an advance asks for 2, while a tutorial
    // profile on 0 asks for 0. If the data is missing, the profile stays as it was and a later
    // call can try again.
    const auto journey = JourneyController::GetJourneyLevelData(profile.currentJourneyEvent + (advances ? 1 : 0));
    if (popup == JourneyPopup::None || !journey) {
        RefreshJourneyTab();
        return false;
    }

    Defines::LastTimeUnlockJourney = Mirel::TimeUtils::GetCurrentTime().Ticks();
    if (advances) AdvanceToNextJourney(profile);
    profile.IsTutorial = false;
    // A reminder leaves the timer alone, except for journey 0 when it is not yet in progress.
    if (isNew || (profile.currentJourneyEvent == 0 && !profile.inProgress)) JourneyController::Ins()->StartTimer(true);
    // ChooseJourneyPopup reads this mark; left set, it would push the player past the journey just
    // announced.
    profile.completedJourney = false;
    profile.SetHasNewJourneyEvent();
    profile.unlockJourneyShowed = true;
    RefreshJourneyTab();
    // At midnight the new map may replace one that is in view, and no showing of the tab follows to light it.
    if (advances && IsOnTab(TabDefines::TabJourney)) JourneyController::Ins()->HandleTabShow();

    const auto dialog = DialogManager::Instance()->GetDialog<DialogUnlockJourney>(DialogType::UnlockJourney);
    dialog->ManualSetup(*journey, false, profile.currentJourneyEvent, !isNew);
    dialog->OnClickPlay.Connect(this, [this, dialog] {
        dialog->Hide();
        ShowTab(TabDefines::TabJourney);
    });
    dialog->Show();
    return true;
}

void PortalScreenObject::CheckShowRatingPanel() {
    GameData& settings = GameData::GetSharedGamedata();
    if (!settings.CanShowRating || !settings.IsNotShowRatingYet()) return;

    engine::Instantiate(_refs.canvasRatingTemplate);
    EngineLog::LogI("Show rating panel");
    settings.DateRating = GameData::Today();
    settings.Save();
}

void PortalScreenObject::OnClick_BtnTutorialDaily() {
    SoundManager::Play("Play");
    ShowDailyTutorial();
}

void PortalScreenObject::CheckShowTutorialDaily() {
    // The mark is set before the dialog opens, so later calls do nothing; the button's own handler
    // ignores it.
    if (!std::exchange(UserProfileData::Ins().dailyTutorialPanel, true)) ShowDailyTutorial();
}

// What the pages show

void PortalScreenObject::UpdateDisplay() {
    UpdateScore();
    DisplayContinueButton();
    _refs.playJourney->GetComponentInChildren<ui::Label>(engine::Search::IncludeInactive)
        ->SetText(terms::Format("TXT_HOME_PLAY_LEVEL", UserProfileData::Ins().journeyLevelToPlay));
}

// Relies on the scores and labels having the same order, and on there being no more scores than
// the five labels.
void PortalScreenObject::UpdateScore() {
    const auto& best = UserProfileData::Ins().Score;
    for (size_t period = 0; period < best.size(); ++period) _refs.scores[period]->SetText(std::to_string(best[period]));
}

void PortalScreenObject::DisplayContinueButton() {
    const int addsLeft = SaveUtils::GetNumAdd(GamePlay::None);
    // A score above 0 proves a start, and so does a spent add: with 6 to begin with, 5 left counts
    // even at score 0. A count of -1 is not taken as proof. A saved board is needed besides.
    const bool hasBegun =
        GlobalInfo::userInfo().ClassicCurrentScore > 0 || (addsLeft != -1 && addsLeft < GameConfig::GetNumOfPlus());
    const bool canContinue = hasBegun && SaveUtils::IsSaved(UserProfileData::Ins().SaveGameBoard, GamePlay::None);
    for (const auto& button : _refs.btnContinue) button->SetActive(canContinue);
}
