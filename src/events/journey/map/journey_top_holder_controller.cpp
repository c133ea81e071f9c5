/*
 * Runs the header of the journey screen: its title, the time left, and the two tabs that swap the
 * map for the awards page. ShowJourney supplies the journey, and Update refreshes the countdown
 * from it. Taps and bus events reach SwitchTo, which records the tab first, because the buttons
 * and both slides are set from it. Sliding distances come from the screen's size and view, so the
 * map's place is worked out again on a resize. A small cheat at the end moves the player to the
 * last level.
 */
#include "events/journey/map/journey_top_holder_controller.h"

#include "blockpuzzle/play/effects/vibrate_controller.h"
#include "data/content/journey_asset_bundle_manager.h"
#include "data/user_profile_data.h"
#include "engine/engine.h"
#include "events/journey/journey_controller.h"
#include "events/journey/journey_display.h"
#include "events/journey/map/journey_awards.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "shell/dialogs/dialog_loading.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/log/engine_log.h"
#include "toolkit/util/text.h"

namespace {

constexpr float SLIDE_SECONDS = 0.25f;

// Ends the rectangle's earlier slide so that two don't pull at it when tabs are switched quickly.
// The new one starts from wherever the rectangle is.
tween::Handle SlideTo(const engine::Ref<ui::Rect>& rect, float x) {
    tween::KillTarget(rect->GetObject());
    return tween::AnchorX(rect, x, SLIDE_SECONDS);
}

void PlaySwipe() {
    SoundManager::Play(SoundManager::SOUND_SWIPE);
    VibrateController::Haptic(platform::Haptic::LightImpact);
}

}  // namespace

// Constant for narrow screens, then a cubic in the aspect that takes over close to the same value:
// about 14.4 just above 0.5, 15.8 at 0.5625 and 21.0 at 0.75.
float JourneyTopHolderController::TabContentSpacing(float aspect) {
    if (aspect <= 0.5f) return 14;
    return ((-294.16f * aspect + 555.58f) * aspect - 318.5f) * aspect + 71.486f;
}

// The try block spans the whole body, so an engine error is logged and doesn't reach the caller.
void JourneyTopHolderController::UpdateRemainingTime() try {
    UserProfileData& profile = UserProfileData::Ins();
    const bool isOver = profile.currentJourneyEndTime <= engine::wall::Now();
    EngineLog::LogI("calculated timeout = {} / flag timeout = {}", toolkit::BoolText(isOver),
                    toolkit::BoolText(profile.journeyTimeout));
    // Nothing is changed or saved while time remains, or once the timeout flag is set.
    if (!isOver || profile.journeyTimeout) return;

    // The completed mark is reset only if a journey was in progress, and the exchange clears that
    // state in the same step.
    if (std::exchange(profile.inProgress, false)) profile.completedJourney = false;
    profile.HasNewJourneyEvent = false;
    profile.Save();
} catch (const engine::Error& error) {
    FirebaseAnalyticsController::LogException(error);
}

void JourneyTopHolderController::Awake() {
    _refs.btnAward->clicked.Connect(this, [this] {
        PlaySwipe();
        OnClickTapAward();
    });
    _refs.btnMap->clicked.Connect(this, [this] {
        PlaySwipe();
        OnClickTapMap();
    });
    terms::LanguageChanged().Connect(this, &JourneyTopHolderController::ShowTitle);
    // The map's resting place on the awards tab depends on the screen's width and aspect.
    screen::Resized().Connect(this, &JourneyTopHolderController::SlideMap);
    SetJourney();
}

void JourneyTopHolderController::OnEnable() {
    EventDispatch::AddEvent(this, &JourneyTopHolderController::SetJourney, bus::SetupJourney);
    EventDispatch::AddEvent(this, &JourneyTopHolderController::OnClickTapAward, bus::OnClickTapAward);
}

void JourneyTopHolderController::OnDisable() {
    EventDispatch::RemoveEvent(this);
}

void JourneyTopHolderController::Update() {
    const UserProfileData& profile = UserProfileData::Ins();
    const bool hasStarted = profile.currentJourneyEndTime != engine::DateTime();
    // A default end time means that the journey has not begun. The countdown then runs to the end
    // it would have had if begun when ShowJourney was called.
    const engine::TimeSpan left = (hasStarted ? profile.currentJourneyEndTime : _endIfBegunNow) - engine::wall::Now();

    const bool isRunning = _journey && !profile.completedJourney && left.ticks > 0;
    _refs.txtTimeRemain->Parent()->SetActive(isRunning);
    if (isRunning) _refs.txtTimeRemain->SetText(journey::FormatTimeLeft(left));
}

void JourneyTopHolderController::ShowJourney(engine::Ref<JourneyLevelData> journey) {
    _journey = std::move(journey);
    // Fixed once here rather than worked out in Update, where it would move along with the clock
    // and the time left would stand still.
    _endIfBegunNow = engine::wall::Now() + Journey::GetTimSpan(UserProfileData::Ins().currentJourneyEvent);
    ShowTitle();
}

void JourneyTopHolderController::ShowTitle() {
    _refs.title->SetText(_journey ? _journey->ShownTitle() : terms::Translate("TXT_TAB_JOURNEY"));
}

void JourneyTopHolderController::OnClickTapAward() {
    EngineLog::LogI("Click tap award");
    SwitchTo(TabJourney::Reward);
}

void JourneyTopHolderController::OnClickTapMap() {
    EventDispatch::Dispatch(bus::OnClickTapMap);
    SwitchTo(TabJourney::Journey);
}

void JourneyTopHolderController::OnClickBtnBack() {
    constexpr float DELAY_SECONDS = 0.5f;

    SoundManager::Play(SoundManager::SOUND_BUTTON_CLICK);
    tween::DelayedCall(this, DELAY_SECONDS, [this] { OnClickTapMap(); });
}

// SetTab has to come before the other steps, which ask ShowsAwards() where to go.
void JourneyTopHolderController::SwitchTo(TabJourney tab) {
    JourneyAssetBundleManager::Instance()->CheckRetryDownloadingBundle();
    SetTab(tab);
    SetJourney();
    SlideMap();
    SlideAwards(ShowsAwards());
}

void JourneyTopHolderController::SetTab(TabJourney tabJourney) {
    _curTab = tabJourney;
    SlideTo(_refs.btnMain, ui::RectOf(ShowsAwards() ? _refs.btnAward : _refs.btnMap)->AnchoredPosition().x);
}

// Only the button of the tab not being shown can be tapped.
void JourneyTopHolderController::SetJourney() {
    _refs.btnAward->SetInteractable(!ShowsAwards());
    _refs.btnMap->SetInteractable(ShowsAwards());
}

void JourneyTopHolderController::SlideMap() {
    // The map leaves to the left, a little further than the distance the awards page travels in
    // from the right. The play button moves with it.
    const float x = ShowsAwards() ? -SlideDistance(0.1f) : 0;
    SlideTo(_refs.btnPlay, x);
    SlideTo(_refs.panelMap, x);
}

// Leaving, the page is switched off only when its slide has ended, so it stays visible on the way
// out.
void JourneyTopHolderController::SlideAwards(bool in) {
    const engine::Ref<ui::Rect> page = ui::RectOf(_refs.awards);
    if (!in) {
        SlideTo(page, SlideDistance(0)).OnComplete(page, [page] { page->SetActive(false); });
        return;
    }
    // A hidden page starts from beyond the right edge. One still sliding out is active and turns
    // back from where it is, without a jump.
    if (!page->IsActive()) page->SetAnchoredX(SlideDistance(0));
    page->SetActive(true);
    _refs.awards->UpdateAward();
    SlideTo(page, 0);
}

// Turns a spacing in world units into pixels, but gives at least a full screen width so that the
// page clears the view. At 0.01 units per pixel, a spacing of 14 makes 1400, which wins over a
// width of 1080.
float JourneyTopHolderController::SlideDistance(float extraWorldUnits) const {
    const float unitsPerPixel = glm::length(render::Camera::MainView().x);
    return std::max((TabContentSpacing(screen::Aspect()) + extraWorldUnits) / unitsPerPixel, screen::Width());
}

void CheatFinishJourney::Start() {
    constexpr int TAPS = 5;

    RequireComponent<ui::Button>()->clicked.Connect(this, [this] {
        // The count wraps to 0 on every fifth tap, which sets off the cheat. Taps need not be
        // quick, as no time limit resets the count.
        _countCheat = (_countCheat + 1) % TAPS;
        if (_countCheat == 0) CheatUnlockJourney();
    });
}

void CheatFinishJourney::CheatUnlockJourney() {
    constexpr float NOTICE_SECONDS = 2;

    const engine::Ref<JourneyLevelData> current = JourneyController::CurrentJourney();
    if (!current) return;
    // The level to play counts from 1, so the level count names the last level: with 20 levels,
    // number 20 becomes current and is still to be played.
    UserProfileData::Ins().journeyLevelToPlay = current->LevelCount();
    Defines::LastTimeUnlockJourney = 0;
    DialogManager::Instance()
        ->GetDialog<DialogLoading>(DialogManager::DialogType::Loading)
        ->ShowWithDuration(terms::Phrase::AsIs("Cheat go to last journey success!"), NOTICE_SECONDS);
}
