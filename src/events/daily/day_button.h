/*
 * Keeps the day, state, progress and target score of one calendar cell, with references to the
 * nodes that show them. The setters for progress and target score only store their value, while
 * those for the day and the star's fill change the picture at once.
 */
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/controls.h"

/// One cell of the calendar.
class DayButton : public engine::Component {
public:
    /// Disabled is outside the month, Locked after today.
    enum class State { Init = 0, Disabled = 1, Selected = 2, Unlocked = 3, Locked = 4 };
    enum class Progress { NotPlayed = 0, Playing = 1, Done = 2 };

    struct Refs {
        engine::Ref<ui::Button> button;
        engine::Ref<engine::Node> goFull, goProgress, goSelected, inProgressBG, inProgressBGSelected;
        engine::Ref<ui::Image> imgStarYellow;
        engine::Ref<ui::Label> txtDay;
    };

    explicit DayButton(Refs refs) : _refs(std::move(refs)) {}

    State CurrentState() const { return _state; }
    Progress CurrentProgress() const { return _progress; }
    int Day() const { return _day; }
    int TargetScore() const { return _targetScore; }

    /// Shows the state, with the progress that was set last.
    void UpdateState(State state);
    // Nothing changes on screen until the next UpdateState, so call this one first.
    void UpdateProgressState(Progress progress) { _progress = progress; }
    void SetDay(int day);
    void SetProgressValue(float share);
    void SetTargetScore(int score) { _targetScore = score; }

    void Start() override;

private:
    void OnClick();
    void TintNumber(Color color);

    Refs _refs;
    tween::Handle _numberColorSeq;
    State _state = State::Init;
    Progress _progress = Progress::NotPlayed;
    // The target score reads -1 until SetTargetScore is called, which tells an unset target from a
    // score of 0.
    int _day = 0, _targetScore = -1;
};
