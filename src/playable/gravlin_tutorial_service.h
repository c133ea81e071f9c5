#pragma once

#include "engine/base/signal.h"

/// The two-stage playable tutorial.
class GravlinTutorialService {
public:
    /// When a stage ends or is skipped, its callback is called once and cleared.
    static inline engine::Action EndStageOneCallback, SkipStageOneCallback, EndStageTwoCallback, SkipStageTwoCallback;
};
