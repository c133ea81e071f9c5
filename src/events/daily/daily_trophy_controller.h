#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "events/daily/calendar_ref.h"

class CalendarSweep;

/// The month's trophy above the calendar, and the buttons and swipes that change the month.
class DailyTrophyController : public engine::Component {
public:
    struct Refs {
        engine::Ref<ui::Button> btnBack, btnNext;
        engine::Ref<CalendarSweep> calendarSweep;
        engine::Ref<ui::Image> imgTrophy, imgTrophyShelf;
        /// The grey pair that covers the won trophy until its reveal.
        engine::Ref<ui::CanvasGroup> holderTrophyAnim;
        engine::Ref<ui::Image> imgTrophyAnim, imgTrophyShelfAnim;
        engine::Ref<engine::Node> imgBlockInput;
        /// The edge of the trophy as it appears.
        Color colorTrophyComplete, colorTrophyDisable;
    };

    DailyTrophyController(CalendarRef calendarRef, Refs refs)
        : _calendarRef(std::move(calendarRef)), _refs(std::move(refs)) {}

    void CheckVisibleMoveBtn(int year, int month);
    void SetupTrophyOnCalendar(int year, int month);
    render::Sprite GetTrophyImage(int year, int month, bool isOn) const;
    void OnClick_BtnNext() { ChangeMonth(1); }
    void OnClick_BtnBack() { ChangeMonth(-1); }

    /// The trophy forms out of nothing, and dissolves again.
    tween::Handle brighten(bool isMonthChallengeCompleted);
    tween::Handle fade(bool isMonthChallengeCompleted);

    /// Covers the trophy with its grey twin, and locks the page.
    void SetupAnim(int year, int month);
    /// Burns the grey twin away.
    tween::Handle CompleteMonthChallengeAnim(int year, int month);
    void ResetAnim();
    /// Fades the grey twin out instead.
    tween::Handle CloseAnim();

    void Start() override;

private:
    bool CanMove(engine::DateTime shown, int direction) const;
    void ChangeMonth(int direction);
    tween::Handle Dissolve(float from, float to, float seconds, bool isMonthChallengeCompleted);
    void DissolveCover(float amount);

    const CalendarRef _calendarRef;
    Refs _refs;
    tween::Handle _seqTrophyFade;
};
