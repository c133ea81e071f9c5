/*
 * Opens the playable advertisement and the tutorial at either of its stages, wiring the tutorial's
 * static callbacks before its scene loads.
 */
#include "app/open/destinations.h"
#include "engine/runtime/runtime.h"
#include "playable/gravlin_tutorial_service.h"
#include "playable/templates/playable_templates.h"

namespace app {
namespace {

using Tutorial = GravlinTutorialService;

/// Stage one leads to stage two; a skip, or the end of stage two, ends the program.
void HostTutorial(StageGame firstStage) {
    // Only raises a flag on the engine's loop, so the callback returns to its caller as usual.
    const engine::Action quit = [] { engine::Loop().quitRequested = true; };
    Tutorial::CurrentStage = firstStage;
    // The instance is asked for when stage one ends, since this runs before the tutorial's scene
    // is loaded.
    Tutorial::EndStageOneCallback = [] { Tutorial::instance()->ShowTutorialStageTwo(); };
    Tutorial::SkipStageOneCallback = Tutorial::SkipStageTwoCallback = Tutorial::EndStageTwoCallback = quit;
}

Destination TutorialFrom(std::string name, StageGame stage) {
    return {.name = std::move(name),
            .scene = Tutorial::SCENE_NAME,
            .prepare = [stage] { HostTutorial(stage); },
            .standsApart = true};
}

}  // namespace

Destinations PlayableDestinations() {
    return {
        {.name = "playable-ad", .scene = playable::AD_SCENE, .standsApart = true},
        TutorialFrom("playable-tutorial", StageGame::One),
        TutorialFrom("playable-stage-two", StageGame::Two),
    };
}

}  // namespace app
