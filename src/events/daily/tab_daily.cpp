/*
 * Decides how the selected day's challenge starts: by an offer to continue a game in progress, at
 * once, or after a rewarded video. All of these ways end in Play, which copies the day's record
 * into the profile and the game's shared state, saves, and opens the game. A new game first clears
 * the record and chooses its target, while a continued one uses the record as it stands.
 */
#include "events/daily/tab_daily.h"

#include "data/user_profile_data.h"
#include "engine/base/clock.h"
#include "events/daily/calendar.h"
#include "events/daily/daily_challenge_save.h"
#include "numberpair/flow/game.h"
#include "numberpair/flow/game_manager.h"
#include "numberpair/flow/global_info.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/resume_dialogs.h"
#include "shell/portal/portal_screen_object.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/util/game_utils.h"

namespace {

using engine::DateTime;

// The pause is lifted only for a day that costs a video, and after the new game has been set up;
// otherwise it is left alone.
void StartAnew(DateTime date, bool costsVideo) {
    TabDaily::SetupDailyChallengeNewGame(date);
    if (costsVideo) numberpair::Manager().SetPause(false);
}

/// Starting a day again never asks for a video.
void OfferToContinue(DateTime date, bool costsVideo) {
    const auto dialog =
        DialogManager::Instance()->GetDialog<DialogConfirmDaily>(DialogManager::DialogType::ConfirmDaily);
    // Comes before the handlers are connected, so that those of an earlier showing, which hold
    // another date, do not answer too.
    dialog->ResetEvent();
    dialog->OnContinue.Connect(Calendar::Ins, [dialog, date] {
        // The result of the advertisement is ignored: the game continues whether or not one was
        // shown. The dialog stays open until this callback runs.
        const auto resume = [dialog, date](bool) {
            dialog->Close();
            TabDaily::SetupDailyChallengeContinue(date);
        };
        GameUtils::ShowInters(Calendar::Ins, resume, "continue dc from main daily",
                              numberpair::HeadingOf(GamePlay::Daily), true);
    });
    dialog->OnRestart.Connect(Calendar::Ins, [dialog, date, costsVideo] {
        dialog->Close();
        StartAnew(date, costsVideo);
    });
    dialog->Setup(date);
    dialog->Show();
}

/// Hands the day's record to the number-pair game, and opens it.
void Play(DailyChallengeData& record, bool isContinue) {
    UserProfileData& profile = UserProfileData::Ins();
    // The game keeps this pointer while it plays, which works because the store never removes or
    // moves a record.
    Game::instance->DailyChallengeDataCurrent = &record;
    GlobalInfo::userInfo().ScoreModeCurrentScore = record.ScoreAchieved;
    profile.dailyTargetScore = record.ScoreTarget;
    // A record that has not been played has a coefficient of 0, which is raised to 1 here.
    profile.SetStage(GameMode::Score, std::max(record.ScoreMultiCoeff, 1));
    profile.Save();
    // Profile and record are both stored before the game opens. For a new game this is also the
    // save that keeps the target and cleared boards, as they are set after
    // GetOrCreateChallengeData has written the store.
    DailyChallengeSave::Ins().Save();

    GameManager& manager = numberpair::Manager();
    // The mode and the continue flag have to be in place before PlayGame opens the game.
    manager.isContinue = isContinue;
    manager.SetGamePlay(GamePlay::Daily);
    PortalScreenObject::Ins()->PlayGame(GameMode::Score);
}

}  // namespace

void TabDaily::Awake() {
    Tab::Awake();
    _btnPlay->clicked.Connect(this, [] {
        SoundManager::Play("ButtonClick");
        OnClick_BtnPlayDaily(Calendar::Ins->selectedDate);
    });
}

void TabDaily::Show(engine::Action actionOnComplete) {
    Tab::Show(std::move(actionOnComplete));
    // The tab can be shown while there is no calendar, and then there is nothing to refresh.
    if (Calendar::Ins) Calendar::Ins->OnEnableShow();
}

void TabDaily::OnClick_BtnPlayDaily(DateTime date) {
    if (date.Date() == engine::wall::Today()) FirebaseAnalyticsController::LogEvent("today_dailychallenge_main");
    const bool costsVideo = Calendar::Ins->CheckAndSetAdsToPlay(date);
    DailyChallengeData* record = DailyChallengeSave::Ins().GetChallengeData(date);
    Game::instance->DailyChallengeDataCurrent = record;

    // A day without a record, or with one that has no game in progress, counts as new.
    PlayDCState = record && record->IsSaved() ? StateDCPlayGame::RestartDC : StateDCPlayGame::NewDC;
    if (PlayDCState == StateDCPlayGame::RestartDC) return OfferToContinue(date, costsVideo);
    if (!costsVideo) return SetupDailyChallengeNewGame(date);

    const auto playIfRewarded = [date](bool rewarded) {
        // The probe before the video takes a moment, in which the player may have gone into another game.
        if (rewarded && Calendar::Ins->IsActiveInHierarchy()) StartAnew(date, true);
    };
    AdsManager::ShowRewardBasedVideo(Calendar::Ins, playIfRewarded, "on play reward");
}

void TabDaily::SetupDailyChallengeNewGame(DateTime date) {
    FirebaseAnalyticsController::LogEvent("play_previous_day");
    DailyChallengeSave& store = DailyChallengeSave::Ins();
    DailyChallengeData& record = store.GetOrCreateChallengeData(date);

    const int forced = UserProfileData::Ins().GetDailyTargetForceScore();
    // A forced score of 0 means that none is set, and the store then chooses the day's target.
    record.ScoreTarget = forced != 0 ? forced : store.GetDailyTargetScore(date, Defines::DailyTargetScoresCalendar);
    // The opening board goes as well, because the first board saved with cells takes its place
    // only when there is none. Were it kept, a reset after a loss would return to the old game.
    // IsCompleted is not touched, so a day once won stays won.
    record.jDataCurrent = record.jDataInit = std::nullopt;
    record.ScoreAchieved = 0;
    record.ScoreMultiCoeff = 1;
    Calendar::Ins->selectedDate = date;
    Play(record, false);
}

void TabDaily::SetupDailyChallengeContinue(DateTime date) {
    Play(DailyChallengeSave::Ins().GetOrCreateChallengeData(date), true);
}
