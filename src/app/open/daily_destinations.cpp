/*
 * Builds the two entries for the Daily tab: one shows it as it is, while the other marks the
 * month's days completed before the scene loads, then shows the tab and plays the month's
 * animation.
 */
#include "app/open/destinations.h"
#include "app/scenes/scenes.h"
#include "engine/base/clock.h"
#include "events/daily/calendar.h"
#include "events/daily/daily_challenge_save.h"
#include "shell/portal/portal_screen_object.h"
#include "shell/portal/tab.h"

namespace app {
namespace {

void ShowDailyTab() {
    PortalScreenObject::Ins()->ShowTab(TabDefines::TabDaily);
}

void WinThisMonth() {
    const engine::DateTime today = engine::wall::Today();
    // Days count from 1 to the month's end, so those after today are completed too.
    for (int day = 1; day <= Calendar::GetTotalDaysOfMonth(today.Year(), today.Month()); ++day) {
        DailyChallengeSave::Ins().GetOrCreateChallengeData({today.Year(), today.Month(), day}).IsCompleted = true;
    }
}

void RevealTrophy() {
    ShowDailyTab();
    Calendar::Ins->PlayCompleteMonthChallengeAnim();
}

}  // namespace

Destinations DailyDestinations() {
    return {
        {"daily", HOME_SCENE, {}, ShowDailyTab},
        {"daily-trophy", HOME_SCENE, WinThisMonth, RevealTrophy},
    };
}

}  // namespace app
