#pragma once

#include "engine/base/signal.h"
#include "toolkit/singleton/component_singleton.h"

enum class StageGame { One = 0, Two = 1 };

/// How a host starts the two-stage playable tutorial and hears of its end. All its state lasts for the run.
class GravlinTutorialService : public MonoSingleton<GravlinTutorialService> {
public:
    static constexpr const char* SCENE_NAME = "PlayableAdsGravlin";

    /// When a stage ends or is skipped, its callback is called once and cleared.
    static inline engine::Action EndStageOneCallback, SkipStageOneCallback, EndStageTwoCallback, SkipStageTwoCallback;
    /// The stage that the scene opens with.
    static inline StageGame CurrentStage = StageGame::One;

    void ShowTutorialStageOne() { Load(StageGame::One); }
    /// In the tutorial's own scene it switches at once, and leaves `CurrentStage` alone.
    void ShowTutorialStageTwo();

    void EndTutorialStageOne() { CallOnce(EndStageOneCallback); }
    void EndTutorialStageTwo() { CallOnce(EndStageTwoCallback); }
    void SkipTutorialStageOne() { CallOnce(SkipStageOneCallback); }
    void SkipTutorialStageTwo() { CallOnce(SkipStageTwoCallback); }

private:
    static void Load(StageGame stage);
    static void CallOnce(engine::Action& callback);
};
