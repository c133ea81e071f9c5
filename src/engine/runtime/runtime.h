#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace render {
class DrawList;
}

namespace engine {

/// The running engine: one frame at a time, with no window of its own. There is one in a process.
class Runtime {
public:
    Runtime();
    Runtime(const Runtime&) = delete;
    /// Quits, if that has not happened yet.
    ~Runtime();

    /// One frame that took this long: input, starts, fixed steps, updates, routines, tweens, late updates, layout,
    /// drawing (into `picture`, if given), end of frame. In the background only the time passes.
    void Step(double elapsed, render::DrawList* picture = nullptr);

    void SetFocused(bool focused);
    /// Minimised, which the game hears as pause.
    void SetInBackground(bool inBackground);
    /// Delivers focus lost, pause and quit, then destroys everything.
    void Quit();
};

/// Raised in every frame after the input, also during an interruption: where outside answers arrive.
Signal<>& FrameBegan();

/// Raised after the game has heard of a pause or of the quit: the moment to make its saves safe.
Signal<>& Suspended();

/// Something covers the game, as a full-screen ad does on a phone. The game hears pause and its clocks stand still;
/// only `cover`'s tree is updated and touched, and only tweens made from now on play.
void BeginInterruption(const Ref<Node>& cover);
/// The game hears resume.
void EndInterruption();

bool IsPaused();
/// True from the quit hook on.
bool IsQuitting();

/// What the game asks of the frame loop.
struct LoopSettings {
    int targetFrameRate = 60;
    bool verticalSync = false;
    bool keepScreenAwake = false;
    /// Draws at this size, if it is below the window's, and stretches the picture.
    std::optional<Vec2i> renderSize;
    bool quitRequested = false;
};

LoopSettings& Loop();

}  // namespace engine
