/*
 * Keeps the home banner on the journey to play. `UpdateBanner` chooses the journey from the
 * profile and sets `_endTime`, and `Update` counts down to it. When the time is up, `OnTimeUp`
 * calls `UpdateBanner` again, which can move on to the next journey. The update event and a change
 * of language redraw it too.
 */
#include "shell/portal/banner_journey_object.h"

#include "blockpuzzle/play/game_data.h"
#include "data/user_profile_data.h"
#include "engine/assets/terms.h"
#include "engine/base/clock.h"
#include "events/journey/journey_controller.h"
#include "events/journey/journey_display.h"
#include "services/analytics/tracking_utils.h"
#include "shell/portal/portal_screen_object.h"
#include "shell/portal/tab_system.h"
#include "toolkit/events/event_dispatch.h"

namespace {

// For a journey without an end in the profile: 2 days and 12 hours show as a full 60 hours,
// counted afresh at each `UpdateBanner`.
engine::DateTime EndIfBegunNow(const JourneyLevelData& journey) {
    return engine::wall::Now().AddDays(journey.durationInDays).AddHours(journey.durationInHours);
}

}  // namespace

void BannerJourneyObject::Awake() {
    // Starting from today, the reminder waits until the date changes while the banner is running.
    _lastCheckedDate = engine::wall::Today();
    EventDispatch::AddEvent(this, &BannerJourneyObject::UpdateBanner, EventDispatch::UpdateBannerLobby);
    terms::LanguageChanged().Connect(this, &BannerJourneyObject::UpdateBanner);
    _refs.btnBanner->clicked.Connect(this, [this] {
        if (_refs.mainContent->IsActive()) TrackingUtils::EnterJourneyFromHome(_refs.journeyName->Text());
    });
}

void BannerJourneyObject::UpdateBanner() {
    if (!JourneyController::Ins()) return;

    const UserProfileData& profile = UserProfileData::Ins();
    auto journey = JourneyController::CurrentJourney();
    // Levels count from 1, so 5 to play means 4 done.
    int levelsDone = profile.journeyLevelToPlay - 1;
    _endTime = profile.currentJourneyEndTime;
    if (journey && _endTime == engine::DateTime()) _endTime = EndIfBegunNow(*journey);

    // A journey that is finished or out of time gives way to the next, at zero progress. Only the
    // banner moves on: the profile is not written. After the last journey the pointer is null and
    // "coming soon" shows.
    if (journey && (levelsDone >= journey->LevelCount() || profile.IsOutOfTimeJourney())) {
        const int next = profile.currentJourneyEvent + 1;
        journey = next < JourneyController::GetCountJourney() ? JourneyController::GetJourneyLevelData(next) : nullptr;
        levelsDone = 0;
        if (journey) _endTime = EndIfBegunNow(*journey);
    }

    const bool isAvailable = static_cast<bool>(journey);
    _refs.comingSoon->SetActive(!isAvailable);
    _refs.particleObject->SetActive(isAvailable);
    _refs.mainContent->SetActive(isAvailable);
    if (isAvailable) {
        ShowJourney(*journey, levelsDone);
    } else {
        _refs.journeyBanner->SetSprite(_refs.imgComingSoon);
    }
}

void BannerJourneyObject::ShowJourney(const JourneyLevelData& journey, int levelsDone) {
    // At least 1, so that a journey without levels neither divides by zero nor gives the slider an
    // empty range.
    const float levels = std::max(journey.LevelCount(), 1);
    // 7 of 30 levels is 23.33, shown as 23%.
    const int percent = engine::RoundToInt(levelsDone * 100.0f / levels);
    const bool isComplete = percent >= 100;

    _refs.journeyBanner->SetSprite(journey::FindSprite(journey.journeyAsset.BannerSprite));
    _refs.journeyName->SetText(journey.ShownTitle());
    _refs.progressSlider->SetRange(0, levels);
    _refs.progressSlider->SetValue(levelsDone);
    _refs.percentText->SetText(fmt::format("{}%", percent));
    _refs.sliderHandle->SetActive(!isComplete);
    _refs.targetIcon->SetSprite(isComplete ? _refs.completedSprite : _refs.notCompleteSprite);
    _refs.completedText->SetActive(isComplete);
    _refs.tagNew->SetActive(levelsDone == 0);
}

void BannerJourneyObject::Update() {
    if (_endTime == engine::DateTime()) return;

    const engine::TimeSpan timeRemaining = _endTime - engine::wall::Now();
    if (timeRemaining.ticks > 0) {
        _refs.timeRemainText->SetText(journey::FormatTimeLeft(timeRemaining));
        // Lets `OnTimeUp` run again when this countdown ends.
        _isShowEnd = false;
        RemindOnNewDay();
    } else if (!_isShowEnd) {
        OnTimeUp();
    }
}

void BannerJourneyObject::RemindOnNewDay() {
    // A clock set back does not count as a new day. The date is stored before the checks below, so
    // a reminder refused there is not tried again until the date next changes.
    if (engine::wall::Today() <= _lastCheckedDate) return;
    _lastCheckedDate = engine::wall::Today();

    GameData& settings = GameData::GetSharedGamedata();
    if (settings.DateShowJourney == GameData::Today()) return;
    // The banner may be counting down for the next journey, and one that has run out needs no reminder.
    if (UserProfileData::Ins().IsOutOfTimeJourney()) return;
    if (!PortalScreenObject::Ins()->ShowPopupRemindJourney(false)) return;
    // Stored only once the popup has really shown, so a refused one does not count as today's
    // reminder.
    settings.DateShowJourney = GameData::Today();
    settings.Save();
}

void BannerJourneyObject::OnTimeUp() {
    // If no journey follows, `_endTime` stays in the past, and without this flag `Update` would
    // come here every time.
    _isShowEnd = true;
    if (TabSystem::Ins()->CurrentTabName() == TabDefines::TabHome) PortalScreenObject::Ins()->CheckShowPopupJourney();
    UpdateBanner();
}
