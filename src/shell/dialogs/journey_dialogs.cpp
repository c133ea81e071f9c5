/*
 * Runs the popups of a timed journey: its announcement or reminder, the notice of its end and the
 * badge to collect. The caller fills a popup through its `ManualSetup`, subscribes and then shows
 * it. Each `Hide` override moves the handlers out of `OnHide` before it calls them, so a handler
 * may subscribe for the next showing without being wiped. The announcement also shares
 * `unlockJourneyShowed` with the rate prompt, and its buttons and its expiry lower that flag.
 */
#include "shell/dialogs/journey_dialogs.h"

#include "data/journey_profile_data.h"
#include "data/user_profile_data.h"
#include "engine/base/clock.h"
#include "events/journey/journey_data.h"
#include "events/journey/journey_display.h"
#include "services/analytics/tracking_utils.h"
#include "shell/dialogs/panel_change_language.h"
#include "shell/portal/tab_system.h"
#include "shell/widgets/multi_image_title.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/events/event_dispatch.h"

// DialogUnlockJourney

void DialogUnlockJourney::Init() {
    BaseDialog::Init();
    _refs.playButton->clicked.Connect(this, &DialogUnlockJourney::OnPlay);
    _refs.exitButton->clicked.Connect(this, [this] {
        SoundManager::Play("ButtonClick");
        Leave();
    });
}

void DialogUnlockJourney::ManualSetup(const JourneyLevelData& journeyLevelData, bool, int, bool isRemindDialog) {
    // `OnPlay` turns the button off, and this is where a reused popup gets it back.
    _refs.playButton->SetInteractable(true);
    _refs.journeyTitleText->SetPhrase(journeyLevelData.TitlePhrase());
    _refs.journeyBodyText->SetTerm(isRemindDialog ? "TXT_UNLOCK_REMIND_DESC" : "TXT_UNLOCK_NEW_DESC");
    if (!isRemindDialog) TrackingUtils::ShowJourney(journeyLevelData.ShownTitle());
    _refs.titlesPopup[0]->SetActive(!isRemindDialog);
    _refs.titlesPopup[1]->SetActive(isRemindDialog);
    _refs.journeyPicture->SetSprite(journey::FindSprite(journeyLevelData.journeyAsset.unlockingThemeImage));
    _refs.particleNewJourney->SetActive(!isRemindDialog);
    // A copy: if the profile's end time changes while the popup is open, the countdown keeps the
    // old one.
    _endTime = UserProfileData::Ins().currentJourneyEndTime;
    // Drops the handlers of an earlier showing, so subscribe to `OnClickPlay` after this call, not
    // before it.
    OnClickPlay.Clear();
}

void DialogUnlockJourney::Show(bool animation) {
    BaseDialog::Show(animation);
    JourneyProfileData::Ins().ResetTimeRemindJourneyUnlock();
}

void DialogUnlockJourney::Hide(bool animation) {
    BaseDialog::Hide(animation);
    std::exchange(OnHide, {})();
}

void DialogUnlockJourney::Update() {
    // A default `DateTime` means that there is no end to count to, and then the whole block around
    // the label is hidden.
    const bool hasEnd = _endTime != engine::DateTime();
    _refs.timeRemainText->Parent()->SetActive(hasEnd);
    // Without the `IsHiding` test, a time that runs out during the hide animation would go through
    // `Expire` as well.
    if (!hasEnd || IsHiding()) return;

    const engine::TimeSpan timeRemaining = _endTime - engine::wall::Now();
    if (timeRemaining.ticks <= 0) return Expire();
    _refs.timeRemainText->SetText(journey::FormatTimeLeft(timeRemaining));
}

// The journey's time is up: the popup goes at once, with no animation and no `OnHide`. The handlers of this showing
// go with it, or they would run at the next showing's hide.
void DialogUnlockJourney::Expire() {
    UserProfileData::Ins().unlockJourneyShowed = false;  // or the rate prompt would stay away
    OnHide.Clear();
    BaseDialog::Hide(false);
}

void DialogUnlockJourney::Leave() {
    // Lowered before `Hide`, so that an `OnHide` handler that shows the rate prompt is not turned
    // away by the flag.
    UserProfileData::Ins().unlockJourneyShowed = false;
    Hide();
}

void DialogUnlockJourney::OnPlay() {
    // The popup stays up after the press, so a second tap would otherwise set up the journey
    // again.
    _refs.playButton->SetInteractable(false);
    SoundManager::Play("Play");
    UserProfileData::Ins().unlockJourneyShowed = false;
    EventDispatch::Dispatch(bus::SetupJourney);
    EventDispatch::Dispatch(bus::OnClickTapMap);
    // Unlike `OnHide`, this signal keeps its handlers after being raised, until the next
    // `ManualSetup`.
    OnClickPlay();
}

// DialogJourneyCompleted

void DialogJourneyCompleted::Awake() {
    HideOnClick(_refs.closeButton);
    HideOnClick(_refs.continueButton, "Play");
}

void DialogJourneyCompleted::ManualSetup(const JourneyLevelData& journeyLevelData) {
    _refs.journeyTitleText->SetPhrase(journeyLevelData.TitlePhrase());
    _refs.journeyPicture->SetSprite(journey::FindSprite(journeyLevelData.journeyAsset.unlockingThemeImage));
}

void DialogJourneyCompleted::Hide(bool animation) {
    BaseDialog::Hide(animation);
    std::exchange(OnHide, {})();
}

// DialogCollectBadge

void DialogCollectBadge::Init() {
    BaseDialog::Init();
    // Taken before any entrance has moved the badge, as `ResetBadgePosition` returns to it.
    _originalPosition = _refs.badgeToCollect->LocalPosition();
    _refs.tapArea->clicked.Connect(this, &DialogCollectBadge::Collect);
}

void DialogCollectBadge::ManualSetup(render::Sprite imgBadge) {
    _refs.badgeToCollect->SetSprite(std::move(imgBadge));
    _refs.badgeToCollect->SetAlpha(1);
}

// `Show` does not call this. The entrance moves the badge from wherever it stands, and a full run
// leaves it at y 245, so a repeated showing needs this call first.
void DialogCollectBadge::ResetBadgePosition() {
    _refs.badgeToCollect->SetLocalPosition(_originalPosition);
    _refs.badgeToCollect->SetScale(1);
}

void DialogCollectBadge::Show(bool) {
    // Must come before `PlayEntrance`, whose callback reveals the title chosen here.
    PickTitle();
    _refs.tapArea->SetInteractable(false);
    BaseDialog::Show(true);
    PlayEntrance();
}

void DialogCollectBadge::Hide(bool animation) {
    // Stops an unfinished entrance, whose callback would otherwise reveal the title and open the
    // tap area on a closing dialog.
    _seq.Kill();
    BaseDialog::Hide(animation);
    std::exchange(OnHide, {})();
}

void DialogCollectBadge::PickTitle() {
    const auto own = _refs.titles.find(UserProfileData::Ins().Language);
    // The map must hold an English title: `at` throws when neither the player's language nor
    // English is there.
    _multiImageText = own != _refs.titles.end() ? own->second : _refs.titles.at(LanguageDefines::LANG_EN);
    for (const auto& [language, title] : _refs.titles) title->SetActive(title == _multiImageText);
    // The chosen title is active but invisible until the badge has landed and `RevealTitle` runs.
    _multiImageText->Group()->SetAlpha(0);
}

void DialogCollectBadge::PlayEntrance() {
    const auto& badge = _refs.badgeToCollect;
    // Leaning back or forward by an angle, the badge looks that much shorter.
    const auto lean = [&badge](float degrees) {
        // The cosine gives the height: -50 degrees squeezes the badge to about 0.64, 5 degrees to
        // about 0.996, and 0 restores it to 1.
        return tween::ScaleY(badge, std::cos(engine::Radians(degrees)), 0.2f);
    };

    _seq.Kill();
    _seq = tween::Sequence(this)
               .Append(tween::LocalMoveY(badge, 92, 0.5f))
               .Append(tween::LocalMoveY(badge, 20, 0.15f))
               .Join(lean(-50))
               .Append(tween::LocalMoveY(badge, 260, 0.15f))
               .Join(lean(5))
               .AppendCallback([this] { RevealTitle(); })
               .Append(tween::LocalMoveY(badge, 245, 0.07f))
               .Join(lean(0));
}

void DialogCollectBadge::RevealTitle() {
    _multiImageText->Group()->SetAlpha(1);
    // Taps count only once the title has finished appearing, so `Collect` cannot start fading it
    // halfway.
    _multiImageText->ShowTitle().OnComplete(this, [this] { _refs.tapArea->SetInteractable(true); });
}

void DialogCollectBadge::Collect() {
    _refs.tapArea->SetInteractable(false);
    SoundManager::Play("ButtonClick");
    // Holds the tabs while the title fades. If the journey goes on, they stay locked past `Hide`,
    // until the badge lands on the map.
    TabSystem::Ins()->SetEnableTouch(false);

    _multiImageText->FadeTitle().OnComplete(this, [this] {
        // Level 1 here means that the progress has already gone back to the start.
        if (UserProfileData::Ins().journeyLevelToPlay == 1) {
            // The journey is over, so no badge flies to the map, whose landing would unlock the bar.
            TabSystem::Ins()->SetEnableTouch(true);
            EventDispatch::Dispatch(bus::DestroyRibbon);
        } else {
            EventDispatch::Dispatch(EventDispatch::SetActiveBadge);
        }
        Hide();
    });
}
