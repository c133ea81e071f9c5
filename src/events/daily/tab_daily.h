#pragma once

#include "engine/base/date_time.h"
#include "shell/portal/tab.h"

/// The Daily tab, whose play button starts or resumes the selected day's challenge: the number-pair game's Score
/// mode, with the day's target.
class TabDaily : public Tab {
public:
    enum class StateDCPlayGame { RestartDC = 0, NewDC = 1 };

    /// Which way the last press of the play button went.
    static inline StateDCPlayGame PlayDCState = StateDCPlayGame::RestartDC;

    TabDaily(Refs refs, engine::Ref<ui::Button> btnPlay) : Tab(std::move(refs)), _btnPlay(std::move(btnPlay)) {}

    /// Asks whether to go on with a game in progress. A new game of an earlier day may cost a rewarded video.
    static void OnClick_BtnPlayDaily(engine::DateTime date);
    static void SetupDailyChallengeNewGame(engine::DateTime date);
    static void SetupDailyChallengeContinue(engine::DateTime date);

    void Show(engine::Action actionOnComplete) override;
    void Awake() override;

private:
    engine::Ref<ui::Button> _btnPlay;
};
