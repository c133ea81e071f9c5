#pragma once

#include "app/options.h"
#include "engine/runtime/runtime.h"
#include "platform/platform.h"

namespace app {

/// One run of the game: the platform, the engine and the registered content. It has no window; whoever holds it
/// steps its runtime. Destroying it quits the game in order.
class Application : public engine::Tracked {
public:
    /// Throws `engine::Error`, having changed nothing, when the options cannot be followed.
    explicit Application(const Options& options);
    /// Throws as the constructor would for options that cannot be followed, having made nothing.
    static void Check(const Options& options);

    /// Goes to the splash, or with a name straight to that destination. Either has loaded when this returns.
    void Launch(const std::string& destination);

    engine::Runtime& Runtime() { return _runtime; }
    /// For time that passes faster than the network's: each frame gives a transfer under way a moment of real time.
    void SetPatient(bool patient) { _patient = patient; }

private:
    void PassFrames(int count);

    platform::Session _session;
    engine::Runtime _runtime;
    std::string _language;
    bool _patient = false;
};

}  // namespace app
