/*
 * Starts the level data load and the bar together, then opens the scene on a timer that waits for
 * neither.
 */
#include "shell/startup/boot_loader.h"

#include "data/content/journey_bundle_manager.h"
#include "engine/engine.h"
#include "toolkit/log/engine_log.h"
#include "toolkit/util/game_utils.h"

namespace Mirel {

void BootLoader::Start() {
    constexpr float GATE_SECONDS = 4;

    GameUtils::SetTargetFrameRate();
    engine::Loop().verticalSync = false;
    FillBar();
    JourneyBundleManager::Instance()->CheckDataBackup(
        [] { EngineLog::LogI("[LevelCollection] Load data backup success"); });

    // The content gets this long, neither more nor less; the bar is full a second earlier.
    tween::DelayedCall(this, GATE_SECONDS, [this] {
        EngineLog::LogI("Loader: Load bundle time out 4s");
        scenes::Load(_sceneGameplay);
    });
}

void BootLoader::FillBar() {
    // Loops without end, so the handle is kept for the sequence to stop it.
    const tween::Handle pulse = tween::PunchScale(_refs.carIcon, {0, 0.05f}, 0.2f).Loops(tween::FOREVER);
    // A random percentage of the width, in whole units: 50 gives 50 * 625 / 100 = 312.
    const int halfway = engine::GameRandom().Range(40, 60) * BAR_WIDTH / 100;
    tween::Sequence(this)
        .Append(tween::SizeDelta(_refs.fill, {halfway, BAR_HEIGHT}, 2))
        .Append(tween::SizeDelta(_refs.fill, {BAR_WIDTH, BAR_HEIGHT}, 1))
        .OnComplete([pulse] { pulse.Kill(); });
}

}  // namespace Mirel
