#pragma once

#include "engine/ui/image.h"

/// A ring that fills over a given time.
class CircularProgressBar : public engine::Component {
public:
    explicit CircularProgressBar(engine::Ref<ui::Image> progressBar) : _progressBar(std::move(progressBar)) {}

    void StartCountDown(float duration);
    void ResetCountDown() { _progressBar->SetFillAmount(0); }
    /// A held ring keeps its fill until it is let go.
    void Hold(bool held) { _isHeld = held; }

private:
    engine::Routine FillProgressBarOverTime(float duration);

    engine::Ref<ui::Image> _progressBar;
    bool _isHeld = false;
};
