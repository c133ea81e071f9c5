// What `JourneyController` plays when its tab opens: a badge's flight, the step to the next level, the journey's end.

#include "data/user_profile_data.h"
#include "engine/engine.h"
#include "events/journey/journey_controller.h"
#include "events/journey/map/bezier_waypoint_controller.h"
#include "events/journey/map/journey_node.h"
#include "events/journey/map/journey_top_holder_controller.h"
#include "shell/dialogs/journey_dialogs.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/log/engine_log.h"
#include "toolkit/util/text.h"

namespace {

constexpr float BADGE_SCROLL_SECONDS = 2, STEP_SCROLL_SECONDS = 1;
/// The map rests this long after a scroll.
constexpr float PAUSE_SECONDS = 0.25f;

}  // namespace

// The node of the level just before the one to play. It may be null, so callers test it before
// use.
engine::Ref<JourneyNode> JourneyController::PassedNode() const {
    return NodeAt(UserProfileData::Ins().journeyLevelToPlay - 1);
}

void JourneyController::HandleTabShow() {
    EngineLog::LogI("ShowTabJourney");
    // The flag is raised around the whole of ShowTabJourney, including the calls it makes in turn.
    _isSetup = true;
    engine::Guard("ShowTabJourney", [this] { ShowTabJourney(); });
    _isSetup = false;
    EngineLog::LogI("ShowTabJourney done");
}

void JourneyController::ShowTabJourney() {
    Setup();
    EngineLog::LogI("Map load complete");
    // Leaving the tab slid the awards out, even if they were the chosen sub-tab.
    ToggleAwardsTab(_refs.topHolderController->ShowsAwards());
    if (!CurrentJourney()) return;

    // Has to run before the scroll is chosen below, because it may withdraw checkExitJourneyBadge.
    // It also sets _isMovingBadge, which PlayEffectMoveNextLevel waits on.
    CheckShowDialogBadge();
    Defines::IsFirstGetIntoLobby = false;

    UserProfileData& profile = UserProfileData::Ins();
    if (profile.allJourneysCompleted) return;
    SetupFillLevelComplete();
    if (profile.checkExitJourneyBadge) {
        PlayEffectScrollToCurrentLevel(BADGE_SCROLL_SECONDS, {}, true);
        SoundManager::Play(SoundManager::MOVING_BADGE);
        // Cleared once used, so that the next opening of the tab does not repeat the slow scroll
        // and its sound.
        profile.checkExitJourneyBadge = false;
    } else {
        PlayEffectScrollToCurrentLevel(0, {}, false);
    }
    // A step still running from an earlier visit may have been stopped while it held the play
    // button disabled, so the button is freed here before a new step starts.
    _levelUp.Stop();
    _refs.playButton->SetInteractable(true);
    EngineLog::LogI("PlayEffectMoveNextLevel here {}", toolkit::BoolText(profile.isLevelUpJourney));
    if (profile.isLevelUpJourney) _levelUp = StartRoutine(PlayEffectMoveNextLevel());
}

void JourneyController::ToggleAwardsTab(bool active) {
    _refs.topHolderController->SlideAwards(active);
}

void JourneyController::CheckShowDialogBadge() {
    UserProfileData& profile = UserProfileData::Ins();
    EngineLog::LogI("CheckShowDialogBadge {} {} {}", profile.journeyLevelToPlay,
                    toolkit::BoolText(profile.checkExitJourneyBadge), NodeCount());
    // At level 1 the badge belongs to a journey that has been left.
    if (profile.journeyLevelToPlay == 1 || !PassedNode()) profile.checkExitJourneyBadge = false;

    // Marked as moving from the moment the dialog is due, not from the launch, so the step to the
    // next level also waits while the dialog is open.
    _isMovingBadge = profile.checkExitJourneyBadge;
    if (!profile.checkExitJourneyBadge) {
        if (profile.checkExitOnCompleteJourney && profile.completedJourney) {
            EngineLog::LogI("Complete journey without badge");
            StartRoutine(CompleteJourney());
            // Cleared so that the next opening does not start the ending again.
            profile.checkExitOnCompleteJourney = false;
        }
        return;
    }

    const auto dialog =
        DialogManager::Instance()->GetDialog<DialogCollectBadge>(DialogManager::DialogType::CollectBadge);
    if (const render::Sprite badge = PassedNode()->BadgeSprite()) {
        EngineLog::LogI("DialogBadge available");
        dialog->ManualSetup(badge);
    }
    dialog->OnHide.Connect(this, [this, dialog] {
        EngineLog::LogI("Hide DialogBadge");
        const UserProfileData& profile = UserProfileData::Ins();
        if (_badge) DisableTouch();  // only its landing frees the map again
        // The profile is read again when the dialog hides, so the ending follows the state at that
        // moment and not the one when the dialog opened.
        if (profile.checkExitOnCompleteJourney && profile.completedJourney) StartRoutine(CompleteJourney());
        dialog->ResetBadgePosition();
    });
    dialog->Show();
}

// Without a passed node the flight is ended straight away, which clears _isMovingBadge and frees
// whatever waits for it. Otherwise the tabs stay locked until EndBadgeFlight.
void JourneyController::LaunchBadge() {
    if (!PassedNode()) {
        EngineLog::LogW("The badge has no map to fly to");
        EndBadgeFlight();
        return;
    }
    _isMovingBadge = true;
    SetTabsTouchable(false);
    // Every flight has a badge of its own, so that a second one in the same visit looks like the first.
    _refs.badgeStage->DestroyChildren();
    _badge = engine::Instantiate(_refs.flyingBadge, _refs.badgeStage)->GetComponentInChildren<ui::Image>();
    _badge->SetSprite(PassedNode()->BadgeSprite());
}

void JourneyController::LandBadge() {
    constexpr float GLIDE_SECONDS = 0.5f, SETTLE_SECONDS = 0.1f;

    // The node is looked up again rather than kept from the launch. If it or the badge is gone,
    // the flight still ends properly, so that touch and tabs come back.
    const engine::Ref<JourneyNode> node = PassedNode();
    if (!_badge || !node) {
        EndBadgeFlight();
        return;
    }
    // The map may still be scrolling, so the badge follows its slot.
    const auto glide = [badge = _badge, node, from = _badge->Position()](float share) {
        // The start is fixed and the goal is read afresh at each step: at a share of 0.5 the badge
        // is halfway to where the slot is now. Both references are tested because either may
        // vanish during the glide.
        if (badge && node) badge->SetPosition(engine::Mix(from, node->BadgePosition(), share));
    };
    tween::Sequence(this)
        .Append(tween::Value(this, 0, 1, GLIDE_SECONDS, glide))
        .AppendCallback([] { SoundManager::Play(SoundManager::COLLECT_BADGE); })
        .Append(tween::Scale(_badge, BezierWaypointController::LANDED_SCALE, SETTLE_SECONDS))
        .OnComplete([this] { EndBadgeFlight(); });
}

// The common end of a flight, whether the badge landed or could not fly. Clearing _isMovingBadge
// lets a waiting PlayEffectMoveNextLevel go on.
void JourneyController::EndBadgeFlight() {
    _isMovingBadge = false;
    _refs.badgeStage->DestroyChildren();
    SetTabsTouchable(true);
    EnableTouch();
    UserProfileData::Ins().checkExitOnCompleteJourney = false;
    SetUpLevelHeads();
    if (const auto node = PassedNode()) node->ScaleOnReceive();
}

engine::Routine JourneyController::PlayEffectMoveNextLevel() {
    UserProfileData& profile = UserProfileData::Ins();
    const engine::Ref<JourneyNode> passed = PassedNode(), reached = NodeAt(profile.journeyLevelToPlay);
    // With no passed node, or the same node on both sides, there is no step to show, so the
    // request is dropped.
    if (!passed || passed == reached) {
        profile.isLevelUpJourney = false;
        co_return;
    }
    // Both fills are emptied before the first wait, so the map shows the old position until the
    // step is played.
    passed->fillLevelAnim()->SetFillAmount(0);
    reached->SetMarkerFill(0);
    // A journey that ended without a badge has no next level to walk to.
    if (!passed->HasBadge() && (profile.allJourneysCompleted || profile.completedJourney)) co_return;

    _refs.playButton->SetInteractable(false);
    // Only a level with a badge has a flight to wait for; otherwise this passes at once.
    co_await engine::Until([&] { return !passed->HasBadge() || !_isMovingBadge; });
    // With a badge the map scrolls for 1 second and the line starts after 1.25. Without one it
    // jumps and waits only the 0.25 of the pause. The line is filled completely before the marker
    // starts.
    const float scrollSeconds = passed->HasBadge() ? STEP_SCROLL_SECONDS : 0;
    PlayEffectScrollToCurrentLevel(scrollSeconds, {}, false);
    co_await engine::RealSeconds(scrollSeconds + PAUSE_SECONDS);

    const tween::Handle line = passed->DOFillLine();
    co_await engine::Until([&] { return !line.IsActive(); });

    const tween::Handle marker = reached->HasBadge() ? reached->DOFillBadge() : reached->DOFillLevel();
    _refs.playButton->SetInteractable(true);
    // Cleared only after the marker has begun to fill. If the routine is stopped earlier, the flag
    // is still set and the step plays again at the next opening.
    profile.isLevelUpJourney = false;
    co_await engine::Until([&] { return !marker.IsActive(); });
    SoundManager::Play(SoundManager::NEXT_JOURNEY);
    SetUpLevelHeads();
}

engine::Routine JourneyController::CompleteJourney() {
    constexpr float BEFORE_RIBBON_SECONDS = 1, RIBBON_SECONDS = 2;

    // Remembers the journey that ended. After each wait it is compared with the current one, and
    // the routine stops if another journey has begun meanwhile.
    const int completed = UserProfileData::Ins().currentJourneyEvent;
    _refs.playButton->SetActive(false);
    co_await engine::Seconds(BEFORE_RIBBON_SECONDS);
    if (UserProfileData::Ins().currentJourneyEvent != completed) co_return;

    // A last journey that ends without a badge has no map left, and so no ribbon.
    if (_journeyEndRibbon) {
        _refs.ribbonPlaceholder->SetActive(true);
        _journeyEndRibbon->ToggleRibbon(true);
    }
    co_await engine::Seconds(RIBBON_SECONDS);
    // The awards are opened only when no further journey follows.
    if (UserProfileData::Ins().currentJourneyEvent != completed || HasNextJourney()) co_return;

    _switchCompleted = true;
    EventDispatch::Dispatch(bus::OnClickTapAward);
    EnableTouch();
}

void JourneyController::FillNextLevelBadgeOnExit() {
    if (const auto node = PassedNode()) node->SetupBadge();

    // Handed on by copy, since it runs after this method has returned. The pause of 0.25 seconds
    // comes between the scroll and the release of the play button.
    const auto release = [this] {
        UserProfileData& profile = UserProfileData::Ins();
        profile.checkExitOnCompleteJourney = false;
        profile.checkExitDialogWinBeforeCollectBadge = false;
        _refs.playButton->SetInteractable(true);
    };
    PlayEffectScrollToCurrentLevel(
        STEP_SCROLL_SECONDS, [this, release] { tween::DelayedCall(this, PAUSE_SECONDS, release); }, false);
}
