/*
 * Runs the engine's frames in a fixed order and tells the game of focus, pause and quit. One
 * process-wide state is shared by `Runtime` and the free functions, and is reset when a `Runtime`
 * is made. Being in the background and being interrupted are separate conditions that merge into
 * one pause: the first stops frames altogether, the second lets them run for the cover.
 */
#include "engine/runtime/runtime.h"

#include <chrono>

#include "engine/base/clock.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/runtime/frame_watch.h"
#include "engine/runtime/touch_router.h"
#include "engine/scene/world.h"
#include "engine/tween/timeline.h"

namespace engine {
namespace {

// `paused` is what the game was last told, not a condition of its own. `screenSize` is empty until
// the first frame, so that frame announces no resize.
struct State {
    TouchRouter touches;
    FrameWatch watch;
    std::optional<Vec2> screenSize;
    float unfixedTime = 0;
    bool focused = true, inBackground = false, interrupted = false, paused = false, quitting = false;
};

State state;

// Announces only a change of the combined state. An interruption that ends while in the background
// is silent; resume comes when both are over.
void AnnouncePause() {
    const bool paused = state.inBackground || state.interrupted;
    if (std::exchange(state.paused, paused) == paused) return;

    if (paused) input::feed::CancelTouches();
    World::Get().Broadcast("OnApplicationPause", [&](Component& component) { component.OnApplicationPause(paused); });
    if (paused) Guard("Suspending", Suspended());
}

void AnnounceResize() {
    const std::optional<Vec2> before = std::exchange(state.screenSize, screen::Size());
    if (before && *before != screen::Size()) Guard("Resizing", screen::Resized());
}

void RunFrame(double elapsed, render::DrawList* picture) {
    World& world = World::Get();
    if (state.interrupted && !world.IsCovered()) EndInterruption();  // its cover was destroyed
    time::BeginFrame(elapsed, state.interrupted);
    AnnounceResize();

    input::feed::BeginFrame();
    state.touches.Route();
    Guard("The start of a frame", FrameBegan());

    world.RunStarts();
    // Time short of a full step is carried over. If the fixed step were 0.02 s, a frame of 0.05 s
    // would run two and keep 0.01.
    for (state.unfixedTime += time::Delta(); state.unfixedTime >= time::FIXED_DELTA;
         state.unfixedTime -= time::FIXED_DELTA) {
        world.RunPhase(FIXED_UPDATE);
    }
    world.RunPhase(UPDATE);
    world.RunRoutines(false);
    tween::StepAll();
    world.RunStarts();  // so that what woke in this frame is not drawn before it has started
    world.RunPhase(LATE_UPDATE);
    world.RunPhase(LAYOUT);
    if (picture) picture->Record();

    world.RunRoutines(true);
    world.DestroyDoomed();
    // Scenes change last, when no phase is still walking the world, and wait until an interruption
    // is over.
    if (!state.interrupted) ChangeScenes();
}

}  // namespace

Runtime::Runtime() {
    state = {};
}

Runtime::~Runtime() {
    Quit();
}

void Runtime::Step(double elapsed, render::DrawList* picture) {
    if (state.quitting) return;
    if (state.inBackground) return time::PassWhilePaused(elapsed);

    const auto start = std::chrono::steady_clock::now();
    // The caller's list wins over the watch's; if both are null the frame runs without being
    // recorded.
    RunFrame(elapsed, picture ? picture : state.watch.picture);
    Invoke(state.watch.timed, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void Runtime::SetFocused(bool focused) {
    // The game runs on in an unfocused window, and saves when it hears this: so it hears it again before it stops.
    const bool changed = std::exchange(state.focused, focused) != focused;
    // A repeated gain is dropped, but a repeated loss is passed on unless in the background.
    if (!changed && (focused || state.inBackground)) return;

    if (!focused) input::feed::CancelTouches();  // their releases may go to another window
    World::Get().Broadcast("OnApplicationFocus", [&](Component& component) { component.OnApplicationFocus(focused); });
}

void Runtime::SetInBackground(bool inBackground) {
    // `AnnouncePause` cancels touches only when a pause begins, so going to the background during
    // an interruption needs it done here.
    if (std::exchange(state.inBackground, inBackground) != inBackground) input::feed::CancelTouches();
    AnnouncePause();
}

// The focus and pause hooks run before `quitting` is set, so `IsQuitting` is still false in them.
// `Suspended` is raised again at the end because the quit hooks and the destruction may have
// changed saves. A second call does nothing.
void Runtime::Quit() {
    if (state.quitting) return;
    SetFocused(false);
    SetInBackground(true);

    state.quitting = true;
    World::Get().Broadcast("OnApplicationQuit", [](Component& component) { component.OnApplicationQuit(); });
    World::Get().DestroyEverything();
    tween::DropAll();
    Guard("Suspending", Suspended());
}

void WatchFrames(FrameWatch watch) {
    state.watch = std::move(watch);
}

Signal<>& FrameBegan() {
    static Signal<> began;
    return began;
}

Signal<>& Suspended() {
    static Signal<> suspended;
    return suspended;
}

// The game hears pause before the cover is set; `EndInterruption` mirrors this, lifting the cover
// before the game hears resume.
void BeginInterruption(const Ref<Node>& cover) {
    state.interrupted = true;
    AnnouncePause();
    World::Get().SetCover(cover);
}

void EndInterruption() {
    state.interrupted = false;
    World::Get().SetCover({});
    AnnouncePause();
}

bool IsPaused() {
    return state.paused;
}

bool IsQuitting() {
    return state.quitting;
}

LoopSettings& Loop() {
    static LoopSettings settings;
    return settings;
}

}  // namespace engine
