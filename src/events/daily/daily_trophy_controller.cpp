/*
 * Shows the trophy of the month selected in the calendar and moves that calendar one month at a
 * time. Buttons and swipes both end in ChangeMonth, which checks the range, has the calendar
 * switch, then reads the new month back to choose the sprites and start the dissolve. Whether a
 * month is won is asked of the daily challenge record at every use and is not kept here. The
 * reveal of a won month works on a second, grey pair of images over the real ones: SetupAnim shows
 * it and blocks input, and ResetAnim hides it and lifts the block.
 */
#include "events/daily/daily_trophy_controller.h"

#include "engine/engine.h"
#include "engine/render/painter.h"
#include "events/daily/calendar.h"
#include "events/daily/daily_challenge_save.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/log/engine_log.h"

namespace {

// The record is asked for a copy, so looking at a month that was never played adds nothing to the
// store.
bool IsMonthWon(int year, int month) {
    return DailyChallengeSave::Ins().GetOrCreateMonthYearChallenge(year, month).IsCompleted();
}

// Counts months on one scale, so that comparisons hold across a change of year: December 2023
// gives 24288 and January 2024 gives 24289. The day plays no part.
int MonthNumber(engine::DateTime date) {
    return date.Year() * 12 + date.Month();
}

}  // namespace

void DailyTrophyController::Start() {
    // The sound hangs on the buttons and not on the OnClick methods, so a swipe, which calls those
    // methods directly, plays none from here.
    for (const auto& button : {_refs.btnBack, _refs.btnNext}) {
        button->clicked.Connect(this, [] { SoundManager::Play("ButtonClick"); });
    }
    _refs.btnBack->clicked.Connect(this, &DailyTrophyController::OnClick_BtnBack);
    _refs.btnNext->clicked.Connect(this, &DailyTrophyController::OnClick_BtnNext);
    _refs.calendarSweep->OnDragNextMonth = [self = engine::Ref(this)] { self->OnClick_BtnNext(); };
    _refs.calendarSweep->OnDragPrevMonth = [self = engine::Ref(this)] { self->OnClick_BtnBack(); };
}

// Both comparisons are strict, so the current month is the last one reachable and the month of the
// start date the first. A direction that is not positive counts as a move back.
bool DailyTrophyController::CanMove(engine::DateTime shown, int direction) const {
    return direction > 0 ? MonthNumber(shown) < MonthNumber(engine::wall::Now())
                         : MonthNumber(shown) > MonthNumber(_calendarRef.dateStartDailyChallenge);
}

void DailyTrophyController::CheckVisibleMoveBtn(int year, int month) {
    // The 1 only completes the date, since CanMove looks at year and month alone.
    _refs.btnNext->SetActive(CanMove({year, month, 1}, 1));
    _refs.btnBack->SetActive(CanMove({year, month, 1}, -1));
}

void DailyTrophyController::ChangeMonth(int direction) {
    Calendar& calendar = *Calendar::Ins;
    // Swipes reach this method even when the button for that direction is hidden, so the range has
    // to be tested here as well.
    if (!CanMove(calendar.selectedDate, direction)) return;

    // A dissolve still running from the last change would go on writing to the same image as the
    // new one, so it ends before the sprite changes.
    _seqTrophyFade.Kill();
    calendar.SwitchMonth(direction);
    // Read only after the switch, because the trophy must match the month that the calendar has
    // moved to.
    const int year = calendar.selectedDate.Year(), month = calendar.selectedDate.Month();
    SetupTrophyOnCalendar(year, month);
    _seqTrophyFade = brighten(IsMonthWon(year, month));
}

void DailyTrophyController::SetupTrophyOnCalendar(int year, int month) {
    const bool won = IsMonthWon(year, month);
    _refs.imgTrophy->SetSprite(GetTrophyImage(year, month, won));
    _refs.imgTrophyShelf->SetSprite(won ? _calendarRef.TrophyShelfComplete : _calendarRef.TrophyShelfDisable);
}

render::Sprite DailyTrophyController::GetTrophyImage(int year, int month, bool isOn) const {
    const auto& collections = _calendarRef.YearlyTrophyCollections;
    if (collections.empty()) {
        EngineLog::LogE("Trophy Data [{}/{}] not exist!!!", year, month);
        return {};
    }

    auto collection = std::ranges::find(collections, year, &TrophyCollectionData::year);
    // A year without a collection of its own borrows one, drawn again at each call. The draw needs
    // at least one entry, which the empty check above ensures.
    if (collection == collections.end()) {
        collection = collections.begin() + engine::EffectRandom().Range(0, static_cast<int>(collections.size()));
    }
    const TrophyData* trophy = collection->GetData(month);
    if (!trophy) return {};
    return isOn ? trophy->TrophyOnImg : trophy->TrophyOffImg;
}

tween::Handle DailyTrophyController::brighten(bool isMonthChallengeCompleted) {
    return Dissolve(1, 0, 1, isMonthChallengeCompleted).Ease(Ease::OutSine);
}

tween::Handle DailyTrophyController::fade(bool isMonthChallengeCompleted) {
    return Dissolve(0, 1, 0.5f, isMonthChallengeCompleted).Ease(Ease::InSine);
}

// The amount is the share burnt away, so brighten runs from 1 to 0 in one second and fade from 0
// to 1 in half a second. The edge colour depends on whether the month is won and is set at once,
// before the tween is made.
tween::Handle DailyTrophyController::Dissolve(float from, float to, float seconds, bool isMonthChallengeCompleted) {
    _refs.imgTrophy->effects.burnColor =
        isMonthChallengeCompleted ? _refs.colorTrophyComplete : _refs.colorTrophyDisable;
    return tween::Value(this, from, to, seconds,
                        [this](float amount) { _refs.imgTrophy->effects.dissolve = render::DissolveBurning(amount); });
}

void DailyTrophyController::SetupAnim(int year, int month) {
    _refs.imgBlockInput->SetActive(true);
    _refs.holderTrophyAnim->SetActive(true);
    // CloseAnim fades this group out, so without the full alpha here a later reveal would start
    // with an invisible cover.
    _refs.holderTrophyAnim->SetAlpha(1);
    _refs.imgTrophyAnim->SetSprite(GetTrophyImage(year, month, false));
    _refs.imgTrophyShelfAnim->SetSprite(_calendarRef.TrophyShelfDisable);
    DissolveCover(0);
}

// An amount is the share of the picture that is burnt away.
void DailyTrophyController::DissolveCover(float amount) {
    _refs.imgTrophyAnim->effects.dissolve = render::DissolveBurning(amount);
    _refs.imgTrophyShelfAnim->SetAlpha(1 - amount);  // a sliced picture cannot dissolve
}

tween::Handle DailyTrophyController::CompleteMonthChallengeAnim(int year, int month) {
    constexpr float PAUSE_SECONDS = 0.5f, REVEAL_SECONDS = 2.5f, SHINE_SECONDS = 1.3f;
    // The grey cover stays faintly over the won trophy until the reveal ends.
    constexpr float COVER_BURNT = 0.7f;

    SetupAnim(year, month);
    const auto burn = [this](float amount) { DissolveCover(amount); };
    const auto shine = [this](float location) { _refs.imgTrophy->effects.shine = location; };
    // The burn and the shine start together after the pause, and the burn is the longer, so the
    // whole takes 0.5 + 2.5 = 3 seconds. At its end the grey trophy is 0.7 burnt and its shelf has
    // alpha 0.3. The reset hangs on the kill, so a sequence that is cut short also removes the
    // cover and unlocks the page.
    return tween::Sequence(this)
        .AppendInterval(PAUSE_SECONDS)
        .Append(tween::Value(this, 0.0f, COVER_BURNT, REVEAL_SECONDS, burn).Ease(Ease::OutSine))
        .Join(tween::Value(this, 0.0f, 1.0f, SHINE_SECONDS, shine).Ease(Ease::OutCirc))
        .OnKill([this] { ResetAnim(); });
}

void DailyTrophyController::ResetAnim() {
    _refs.holderTrophyAnim->SetActive(false);
    _refs.imgBlockInput->SetActive(false);
    _refs.imgTrophy->effects.shine = 0;
    DissolveCover(0);
}

tween::Handle DailyTrophyController::CloseAnim() {
    return tween::Fade(_refs.holderTrophyAnim, 0, 1).OnKill(this, [this] { _refs.holderTrophyAnim->SetActive(false); });
}
