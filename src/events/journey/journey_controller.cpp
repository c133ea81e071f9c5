// The journey clock, and the way from one journey to the next.

#include "events/journey/journey_controller.h"

#include "data/content/journey_asset_bundle_manager.h"
#include "data/journey_profile_data.h"
#include "data/user_profile_data.h"
#include "engine/engine.h"
#include "events/journey/map/journey_node.h"
#include "events/journey/map/journey_top_holder_controller.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "shell/dialogs/journey_dialogs.h"
#include "shell/portal/portal_screen_object.h"
#include "shell/portal/tab.h"
#include "shell/portal/tab_system.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/log/engine_log.h"

namespace {

/// A second announcement this soon after the last one is taken for a repeat of it.
bool WasJustAnnounced(engine::DateTime now) {
    // The window includes one second and excludes a full minute: 30 seconds after the last
    // announcement counts as a repeat, 60 seconds does not.
    const int64_t since = now.Ticks() - Defines::LastTimeUnlockJourney;
    return since >= engine::TimeSpan::SECOND && since < engine::TimeSpan::MINUTE;
}

// Changes the progress only. The journey index and the clock are the caller's business, and
// nothing is saved here.
void StartAtFirstLevel(UserProfileData& profile) {
    profile.journeyLevelToPlay = 1;
    profile.completedJourney = false;
    profile.checkExitOnCompleteJourney = false;  // or the old journey's ribbon would unroll in the new one
}

}  // namespace

bool JourneyController::HasNextJourney() {
    // Indices count from 0, so of five journeys index 4 is the last and has no next.
    return UserProfileData::Ins().currentJourneyEvent < GetCountJourney() - 1;
}

void JourneyController::Awake() {
    // This comes first because it can insert a journey and so shift the indices that everything
    // after it relies on.
    ImportXmasJourney();
    _instance = this;
    EnableTouch();
    _refs.journeyTab->OnTabShown.Connect(this, &JourneyController::HandleTabShow);
    EventDispatch::Dispatch(EventDispatch::UpdateBannerLobby);
}

void JourneyController::OnEnable() {
    // These handlers are bound to this object, and `OnDisable` takes them off again, so a disabled
    // map does not react to badges, ribbons or taps.
    EventDispatch::AddEvent(this, &JourneyController::LaunchBadge, EventDispatch::SetActiveBadge);
    EventDispatch::AddEvent(this, &JourneyController::LandBadge, bus::MoveBadge);
    EventDispatch::AddEvent(this, &JourneyController::TryDestroyEndRibbon, bus::DestroyRibbon);
    EventDispatch::AddEvent(this, &JourneyController::SetupWhenCompleteAll, bus::OnClickTapMap);
}

void JourneyController::OnDisable() {
    EventDispatch::RemoveEvent(this);
}

// Decides whether the map or the end of all journeys is to be shown and passes that to
// `SetupAfterCheckInternet`. It reads the current index, so a change of journey must be written to
// the profile first.
void JourneyController::Setup() {
    // `exchange` returns the old flag while setting it: `didLoadMap` is true when no load was
    // marked as running, and false when one was.
    const bool didLoadMap = !std::exchange(_isLoadingMap, true);
    UserProfileData& profile = UserProfileData::Ins();
    EngineLog::LogI("Setup PanelJourney, event {}", profile.currentJourneyEvent);

    if (!CurrentJourney()) {
        // Its bundle has gone missing. The player's progress waits for it to come back.
        SetupAfterCheckInternet(false, didLoadMap);
        JourneyAssetBundleManager::Instance()->DownloadAndLoadMasterBundle();
        return;
    }
    // Being out of time or finished is not enough: while another journey follows, this one does
    // not count as the end.
    const bool isOver = !HasNextJourney() && (profile.IsOutOfTimeJourney() || profile.completedJourney);
    // The last badge still needs its map to land on.
    profile.allJourneysCompleted = isOver && !profile.checkExitJourneyBadge;
    SetupAfterCheckInternet(!profile.allJourneysCompleted, didLoadMap);
}

void JourneyController::StartTimer(bool isNewJourney) {
    // Cleared in both cases, as the timeout belongs to the clock that ran before.
    UserProfileData::Ins().journeyTimeout = false;
    if (isNewJourney) {
        ResetTimeRemain();
    } else {
        UpdateRemainingTime();
    }
}

void JourneyController::ResetTimeRemain() {
    UserProfileData& profile = UserProfileData::Ins();
    profile.inProgress = true;
    profile.currentJourneyStartTime = engine::wall::Now();
    // The length is looked up by the current index, so that must be set before this call. For a
    // journey without a limit the end equals the start.
    profile.currentJourneyEndTime = profile.currentJourneyStartTime + Journey::GetTimSpan(profile.currentJourneyEvent);
    UpdateRemainingTime();
}

void JourneyController::UpdateRemainingTime() {
    JourneyTopHolderController::UpdateRemainingTime();
}

// Clears what the old journey left behind, then either unlocks the next one or marks all as
// completed. The index is not raised here but in `ShowUnlockJourneyDialog`.
void JourneyController::MoveToNextJourney() {
    UserProfileData& profile = UserProfileData::Ins();
    profile.inProgress = false;
    profile.isLevelUpJourney = false;
    StartAtFirstLevel(profile);
    _refs.firstJourneyLevel->fillLevelAnim()->SetFillAmount(0);
    ClearJourneyMap();
    // After a timeout the ribbon is left alone here.
    if (!profile.journeyTimeout) TryDestroyEndRibbon();

    if (HasNextJourney()) {
        ShowUnlockJourneyDialog();
        return;
    }
    profile.isUnlockJourney = false;
    profile.SetHasNewJourneyEvent();
    // `SetIfAllJourneyEnded` tests this flag, so it has to be set before that call.
    profile.allJourneysCompleted = true;
    profile.Save();
    SetIfAllJourneyEnded();
}

// The `try` spans the whole body, so an `engine::Error` from any step is logged and does not reach
// the caller.
void JourneyController::ShowUnlockJourneyDialog() try {
    const engine::DateTime now = engine::wall::Now();
    // This test must stay ahead of the increment below, or a repeated call would skip a journey.
    if (WasJustAnnounced(now)) return;
    Defines::LastTimeUnlockJourney = now.Ticks();

    UserProfileData& profile = UserProfileData::Ins();
    // Raised before `Setup` and `AnnounceJourney`, since both read the current journey from the
    // profile.
    ++profile.currentJourneyEvent;
    StartAtFirstLevel(profile);
    JourneyProfileData::Ins().IsNewGame = true;
    profile.SetHasNewJourneyEvent();
    Setup();
    profile.unlockJourneyShowed = true;
    profile.HasNewJourneyEvent = false;
    // Saved before the dialog opens, so the unlocked journey does not depend on how the dialog is
    // closed.
    profile.Save();

    AnnounceJourney(false);
    JourneyProfileData::Ins().SetNeedRemindShowUnlockJourney();
    // With false this only refreshes the time shown; the start and end times are not written here.
    StartTimer(false);
} catch (const engine::Error& error) {
    FirebaseAnalyticsController::LogException(error);
}

void JourneyController::ShowDialogRemindUnlockJourney() {
    AnnounceJourney(true);
}

void JourneyController::AnnounceJourney(bool isReminder) {
    const int index = UserProfileData::Ins().currentJourneyEvent;
    const auto dialog =
        DialogManager::Instance()->GetDialog<DialogUnlockJourney>(DialogManager::DialogType::UnlockJourney);

    // The current journey is dereferenced, so it must be loaded before anything is announced.
    dialog->ManualSetup(*CurrentJourney(), Journey::IsUnlimitedTime(index), index, isReminder);
    // A reminder passes 1, for a scroll of one second to the current level; a fresh announcement
    // passes 0.
    dialog->OnHide.Connect(this, [this, isReminder] { OnAnnouncementHidden(isReminder ? 1 : 0); });
    dialog->OnClickPlay.Connect(this, [dialog] {
        dialog->Hide();
        PortalScreenObject::Ins()->ShowTab(TabDefines::TabJourney);
    });
    dialog->Show();
}

void JourneyController::OnAnnouncementHidden(float scrollSeconds) {
    constexpr float DIALOG_LEAVES_SECONDS = 0.2f;

    // Comes before the branch, so that the tabs can be touched again whichever way follows.
    SetTabsTouchable(true);
    if (!UserProfileData::Ins().allJourneysCompleted && !_refs.topHolderController->ShowsAwards()) {
        // The scroll waits 0.2 seconds for the dialog to leave. It is skipped when all journeys
        // are completed or the top holder shows awards; then only the level heads are set up.
        tween::DelayedCall(this, DIALOG_LEAVES_SECONDS, [this, scrollSeconds] {
            SetupFillLevelComplete();
            PlayEffectScrollToCurrentLevel(scrollSeconds, {}, false);
        });
        return;
    }
    SetUpLevelHeads();
    // The map is scrolled only while it is really on display, and the remembered level is cleared
    // along with it.
    if (Content()->IsActiveInHierarchy()) {
        ScrollTo(0, 0, {});
        Defines::LastJourneyLevel = -1;
    }
}

// Puts up the end state first, then looks for a journey that has arrived since. One that is found
// takes the player straight on.
void JourneyController::SetIfAllJourneyEnded() {
    ShowBeingDeveloped();
    _refs.playButton->SetActive(false);
    SetTabsTouchable(true);

    const auto bundles = JourneyAssetBundleManager::Instance();
    // Further bundles can raise the number of journeys, which is what lets `HasNextJourney` turn
    // true for a player who had finished them all.
    if (!bundles->IsDownloadedAll()) bundles->DownloadAndLoadMasterBundle();

    UserProfileData& profile = UserProfileData::Ins();
    if (HasNextJourney() && profile.allJourneysCompleted) {
        EngineLog::LogI("[Journey Asset] New journey data detected, moving to new journey.");
        // Cleared before moving on. `MoveToNextJourney` calls back here only when no journey
        // follows, and then the test above fails, so the two do not call each other endlessly.
        profile.allJourneysCompleted = false;
        MoveToNextJourney();
    } else {
        EngineLog::LogI("[Journey Asset] Set all journey completed.");
    }
}

void JourneyController::SetupWhenCompleteAll() {
    // Reading the flag also clears it, so one completed switch is handled once and other taps on
    // the map do nothing.
    if (!std::exchange(_switchCompleted, false)) return;
    UserProfileData::Ins().allJourneysCompleted = true;
    ShowMap(false);
    TryDestroyEndRibbon();
}

void JourneyController::CheckResetJourneyFlags() {
    UserProfileData& profile = UserProfileData::Ins();
    // Both conditions are needed: a player still inside a journey must not be moved on just
    // because another one exists.
    if (!HasNextJourney() || !profile.allJourneysCompleted) return;
    profile.allJourneysCompleted = false;
    profile.HasNewJourneyEvent = true;
    MoveToNextJourney();
}

void JourneyController::SetTabsTouchable(bool touchable) {
    // The tab system may not exist yet or any more, in which case there is nothing to switch.
    if (const auto tabs = TabSystem::Ins()) tabs->SetEnableTouch(touchable);
}

void JourneyController::ResetJourney() {
    // The jump comes first because `ResetTimeRemain` takes the length of the journey that is
    // current at that moment.
    JumpToJourneyEvent(0);
    ResetPopupEnd();
    ResetTimeRemain();
}

void JourneyController::ResetAwards() {
    UserProfileData::Ins().awardsInfo.emplace();
}

void JourneyController::ResetPopupEnd() {
    UserProfileData::Ins().DidShowPopupEnd = false;
}

void JourneyController::JumpToLevel(int level) {
    UserProfileData& profile = UserProfileData::Ins();
    StartAtFirstLevel(profile);
    // Written after `StartAtFirstLevel`, which sets the level to 1 and would overwrite it. Levels
    // count from 1.
    profile.journeyLevelToPlay = level;
}

// Sets the index and level only: the clock and the completion flags stay as they were. The level
// handles follow by themselves, because `JourneyLevels` notices the new journey on its next call.
void JourneyController::JumpToJourneyEvent(int journeyIndex) {
    UserProfileData& profile = UserProfileData::Ins();
    profile.currentJourneyEvent = journeyIndex;
    profile.journeyLevelToPlay = 1;
}
