/*
 * Sets up one run of the game from its options and takes it to its first screen. The constructor
 * ties the platform session to the runtime's events: it is polled as each frame begins and
 * checkpointed on suspension. Launch then steps the runtime itself, so scenes load and services
 * start before the caller's own loop takes over.
 */
#include "app/application.h"

#include <random>
#include <thread>

#include "app/content.h"
#include "app/open/destinations.h"
#include "app/scenes/scenes.h"
#include "engine/engine.h"

namespace app {
namespace {

constexpr double FRAME_SECONDS = 1.0 / 60;
/// The services wait a second before they fetch the remote values; the splash would give them that time.
constexpr int SERVICE_START_FRAMES = 90;

platform::Options PlatformOptions(const Options& options) {
    return {options.dataDir, options.services, options.configFile, options.language, options.production};
}

}  // namespace

Application::Application(const Options& options) : _session(PlatformOptions(options)), _language(options.language) {
    // The option's presence is tested, not its value, so a seed of 0 is followed like any other.
    engine::SeedRandom(options.seed ? *options.seed : std::random_device()());
    if (options.clock) engine::wall::Set(*options.clock);
    if (options.size) screen::SetPixelSize(*options.size);

    engine::FrameBegan().Connect(this, [this] {
        if (_patient && _session.IsBusy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        _session.Poll();
    });
    engine::Suspended().Connect(this, [this] { _session.Checkpoint(); });
    RegisterContent();
}

void Application::Check(const Options& options) {
    platform::Session::Check(PlatformOptions(options));
}

void Application::Launch(const std::string& destination) {
    if (!_language.empty()) ChooseLanguage(_language);
    if (destination.empty()) {
        scenes::Load(SPLASH_SCENE);
        return PassFrames(1);
    }

    const Destination target = FindDestination(destination);
    const bool wasPatient = std::exchange(_patient, true);
    scenes::Load(SERVICES_SCENE);
    // 90 frames make 1.5 seconds of game time, past the services' wait of one. They pass far
    // faster than that, hence the patience around them.
    PassFrames(SERVICE_START_FRAMES);
    _patient = wasPatient;

    if (!target.standsApart) SkipFirstTutorial();
    engine::Guard("Preparing " + destination, [&] { engine::Invoke(target.prepare); });
    scenes::Load(target.scene);
    PassFrames(2);
    // The connection is tied to this local, so the destination's opening step belongs to the
    // single frame passed below.
    const engine::Tracked once;
    engine::FrameBegan().Connect(&once, target.open);
    PassFrames(1);
}

void Application::PassFrames(int count) {
    for (int i = 0; i < count; ++i) _runtime.Step(FRAME_SECONDS);
}

}  // namespace app
