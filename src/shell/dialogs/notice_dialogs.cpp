/*
 * Drives the small notices, of which the rate prompt has the most rules. Its `Show` reads flags in
 * the profile that its own `Hide` and `OnRate` set, so each showing decides whether a later one
 * may come. The rest closes dialogs and formats byte counts.
 */
#include "shell/dialogs/notice_dialogs.h"

#include <charconv>

#include "data/review_game.h"
#include "data/user_profile_data.h"
#include "platform/store.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/util/text.h"

void DialogATT::Hide(bool animation) {
    BaseDialog::Hide(animation);
    engine::Invoke(OnHide);
}

void DialogRateUs::Init() {
    _refs.btnRateUs->clicked.Connect(this, &DialogRateUs::OnRate);
    _refs.btnNo->clicked.Connect(this, [this] {
        if (TakeAnswer()) Hide();
    });
    BaseDialog::Init();
}

void DialogRateUs::Show(bool animation) {
    const UserProfileData& profile = UserProfileData::Ins();
    // Returns without a sign to the caller: the dialog just stays closed.
    if (profile.hideRateUsPermanently || profile.hideRateUsUntilNextDay || profile.unlockJourneyShowed) return;

    FirebaseAnalyticsController::LogEvent("popuprate_show");
    BaseDialog::Show(animation);
}

void DialogRateUs::Hide(bool animation) {
    UserProfileData::Ins().hideRateUsUntilNextDay = true;
    BaseDialog::Hide(animation);
}

bool DialogRateUs::TakeAnswer() {
    SoundManager::Play("ButtonClick");
    // `exchange` returns the old value, so the first press gets true and later ones false until
    // the dialog is enabled or disabled. This keeps `btnNo` from closing it during the wait in
    // `OnRate`.
    return !std::exchange(_isOpenUrl, true);
}

void DialogRateUs::OnRate() {
    if (!TakeAnswer()) return;

    UserProfileData& profile = UserProfileData::Ins();
    profile.hideRateUsPermanently = true;
    profile.isSkipNextIntersAds = true;  // coming back from the store should not be met with an ad
    FirebaseAnalyticsController::LogEvent("popuprate_click");
    // The dialog stays up until 0.7 s, so it is still there when the request goes out at 0.2 s.
    tween::DelayedCall(this, 0.2f,
                       [] { ReviewGame::RequestReviewInfo([] { platform::Links::Get().OpenStorePage(); }); });
    tween::DelayedCall(this, 0.7f, [this] { Hide(); });
}

void DialogConfirmDownloadData::Awake() {
    _refs.downloadButton->clicked.Connect(this, &DialogConfirmDownloadData::Download);
    HideOnClick(_refs.hideButton);
}

std::string DialogConfirmDownloadData::ConvertBytesToLargestUnit(std::string_view bytes) {
    constexpr std::array UNITS{"B", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
    constexpr double STEP = 1024;

    bytes = toolkit::Trim(bytes);
    double value = 0;
    // The whole trimmed text must be a number: "12a" stops early and gives 0, and "inf" parses but
    // is refused as not finite.
    if (std::from_chars(bytes.begin(), bytes.end(), value).ptr != bytes.end() || !std::isfinite(value)) value = 0;

    size_t unit = 0;
    // 5242880 is divided twice and gives "5.00 MB". The unit is chosen before rounding, so 1048575
    // gives "1024.00 KB".
    for (; value >= STEP && unit + 1 < UNITS.size(); ++unit) value /= STEP;
    return fmt::format("{:.2f} {}", value, UNITS[unit]);
}
