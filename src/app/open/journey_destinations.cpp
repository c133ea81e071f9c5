/*
 * Brings the player's profile to a chosen point of a journey by playing and passing levels in
 * code, before the scene loads. The actions build on each other: Inside runs Before, Before runs
 * Passed, and Passed repeats EnterLevel and a pass until the level is behind the player. They all
 * write to the one shared profile, so their order matters.
 */
#include "app/open/destinations.h"
#include "app/scenes/scenes.h"
#include "blockpuzzle/play/utilities.h"
#include "data/user_profile_data.h"
#include "engine/base/clock.h"
#include "events/journey/journey_controller.h"
#include "shell/portal/portal_screen_object.h"
#include "shell/portal/tab.h"
#include "toolkit/events/event_dispatch.h"

namespace app {
namespace {

/// As if the journey's announcement had been seen. A profile that is already under way stays as it is.
void StartJourney() {
    JourneyController::ImportXmasJourney();
    UserProfileData& profile = UserProfileData::Ins();
    profile.IsTutorial = false;
    // A default end time means that no journey has begun. EnterLevel comes through here on each
    // level, and this return keeps the dates of the first time.
    if (profile.currentJourneyEndTime != engine::DateTime()) return;

    profile.inProgress = true;
    profile.currentJourneyStartTime = engine::wall::Now();
    // The end is derived from the start, so the start has to be set first.
    profile.currentJourneyEndTime = profile.currentJourneyStartTime + Journey::GetTimSpan(profile.currentJourneyEvent);
}

void EnterLevel() {
    StartJourney();
    UserProfileData& profile = UserProfileData::Ins();
    profile.lastGamePlay = GamePlay::Journey;
    profile.PlayJourneyLevel(JourneyController::GetJourneyNodeByLevel(profile.journeyLevelToPlay));
    Defines::IsFirstGetIntoLobby = false;
}

/// Leaves everything as the pass popup of this level would, so that the portal opens on the map.
engine::Action Passed(int journeyIndex, int level) {
    return [=] {
        UserProfileData& profile = UserProfileData::Ins();
        JourneyController::JumpToJourneyEvent(journeyIndex);
        // Ends once passing has moved journeyLevelToPlay beyond the level. With level 5 and a
        // player on 3, levels 3, 4 and 5 are passed; a player already on 6 passes none.
        while (profile.journeyLevelToPlay <= level) {
            EnterLevel();
            profile.PassLevelJourney();
        }
        Utilities::IS_BACK_TO_HOME = true;
        profile.checkExitJourneyBadge = profile.currentJourneyLevel()->hasBadge;
        profile.checkExitOnCompleteJourney = profile.completedJourney;
    };
}

/// Before a level, with everything up to it already seen on the map.
engine::Action Before(int journeyIndex, int level) {
    return [=] {
        // Before(1, 12) passes up to level 11, which leaves 12 as the next to play. The flags that
        // Passed sets for the map are then cleared.
        Passed(journeyIndex, level - 1)();
        UserProfileData& profile = UserProfileData::Ins();
        profile.checkExitJourneyBadge = profile.checkExitOnCompleteJourney = profile.isLevelUpJourney = false;
    };
}

engine::Action Inside(int journeyIndex, int level) {
    return [=] {
        Before(journeyIndex, level)();
        EnterLevel();
    };
}

void ShowMap() {
    PortalScreenObject::Ins()->ShowTab(TabDefines::TabJourney);
}

void ShowAwards() {
    EventDispatch::Dispatch(bus::OnClickTapAward);
}

}  // namespace

Destinations JourneyDestinations() {
    return {
        {"journey", HOME_SCENE, StartJourney, ShowMap},
        {"journey-second", HOME_SCENE, Before(1, 12), {}},
        {"journey-third", HOME_SCENE, Before(2, 19), {}},
        {"journey-awards", HOME_SCENE, Before(0, 12), ShowAwards},
        {"journey-badge", HOME_SCENE, Passed(0, 5), {}},
        {"journey-complete", HOME_SCENE, Passed(0, 20), {}},
        {"journey-last-complete", HOME_SCENE, Passed(2, 50), {}},
        {"journey-coming-soon", HOME_SCENE, Before(2, 51), {}},
        {"journey-level", BLOCK_SCENE, EnterLevel, {}},
        {"journey-badge-level", BLOCK_SCENE, Inside(0, 5), {}},
        {"journey-late-level", BLOCK_SCENE, Inside(1, 27), {}},
        {"journey-last-level", BLOCK_SCENE, Inside(0, 20), {}},
    };
}

}  // namespace app
