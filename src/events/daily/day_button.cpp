/*
 * Draws a calendar cell from two values, its state and its progress, and passes a click on to the
 * calendar. UpdateState combines them, so the progress has to be set before it is called.
 */
#include "events/daily/day_button.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "events/daily/calendar.h"
#include "toolkit/audio/sound_manager.h"

void DayButton::Start() {
    _refs.button->clicked.Connect(this, &DayButton::OnClick);
}

void DayButton::OnClick() {
    if (_state == State::Disabled || _state == State::Locked) return;
    SoundManager::Play("ButtonClick");
    const engine::DateTime shown = Calendar::Ins->selectedDate;
    // The cell knows only its day, so the year and month come from the date the calendar has
    // selected.
    Calendar::Ins->SetSelectedDateOnCalendar(shown.Year(), shown.Month(), _day);
}

void DayButton::UpdateState(State state) {
    const bool selected = state == State::Selected, open = selected || state == State::Unlocked;
    // A game in progress takes precedence over the plain selected mark: such a day, when selected,
    // shows goProgress with inProgressBGSelected, and goSelected stays off.
    const bool playing = open && _progress == Progress::Playing;
    _refs.goSelected->SetActive(selected && !playing);
    _refs.goFull->SetActive(open && _progress == Progress::Done);
    _refs.goProgress->SetActive(playing);
    _refs.inProgressBG->SetActive(playing && !selected);
    _refs.inProgressBGSelected->SetActive(playing && selected);
    _refs.button->SetInteractable(open);
    // Init clears the marks and turns the button off, but leaves the stored state and the number's
    // colour as they were.
    if (state == State::Init) return;

    _state = state;
    const CalendarRef& colors = Calendar::Ins->calendarRef;
    if (state == State::Disabled) {
        // A tint still running would bring the hidden number back into view.
        _numberColorSeq.Kill();
        _refs.txtDay->SetColor(colors.NumberColorNormal.WithAlpha(0));
    } else if (!selected) {
        TintNumber(open ? colors.NumberColorNormal : colors.NumberColorDisabled);
    } else if (_progress == Progress::NotPlayed) {
        TintNumber(colors.NumberColorSelected);
    }
}

void DayButton::TintNumber(Color color) {
    constexpr float SECONDS = 0.2f;

    _numberColorSeq.Kill();
    _numberColorSeq = tween::Tint(_refs.txtDay, color, SECONDS);
}

void DayButton::SetDay(int day) {
    // An invalid day leaves the stored one unchanged, while the label reads -1.
    if (Calendar::IsValidDay(day)) _day = day;
    _refs.txtDay->SetText(std::to_string(Calendar::IsValidDay(day) ? day : -1));
}

void DayButton::SetProgressValue(float share) {
    _refs.imgStarYellow->SetFillAmount(share);
}
