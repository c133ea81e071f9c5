/*
 * Fills a ring frame by frame in a routine that adds up frame time, except while held, and ends at
 * exactly full.
 */
#include "blockpuzzle/play/hud/circular_progress_bar.h"

#include "engine/base/clock.h"

void CircularProgressBar::StartCountDown(float duration) {
    ResetCountDown();
    StartRoutine(FillProgressBarOverTime(duration));
}

engine::Routine CircularProgressBar::FillProgressBarOverTime(float duration) {
    for (float elapsed = 0; elapsed < duration;) {
        if (!_isHeld) elapsed += engine::time::Delta();
        _progressBar->SetFillAmount(elapsed / duration);
        co_await engine::NextFrame();
    }
    // Also reached directly when the duration is zero.
    _progressBar->SetFillAmount(1);
}
