/*
 * Launches the game for a test and records the sounds it plays and the haptic pulses it asks for.
 * Configure, where it is used, has to come before Open, which launches the game and puts the
 * recorders in place. After that each Take call hands over its list and leaves it empty.
 */
#pragma once

#include <gmock/gmock.h>

#include <fstream>

#include "app/drive/eyes.h"
#include "blockpuzzle/play/game_controller.h"
#include "support/fixtures.h"
#include "support/platform_doubles.h"
#include "toolkit/events/event_dispatch.h"

/// The game with its sounds and haptic pulses written down.
class PresentationTest : public GameTest, public engine::Tracked {
protected:
    using State = GameController::GameState;

    /// Before `Open`.
    void Configure(const std::string& remoteValues) {
        std::filesystem::create_directories(options.dataDir);
        options.configFile = options.dataDir / "remote.json";
        std::ofstream(options.configFile) << remoteValues;
    }

    void Open(const std::string& destination, double settleSeconds = 2) {
        Launch(destination);
        _haptics = &platform::Haptics::Install<FakeHaptics>();
        Wait(settleSeconds);
        // Connected after the settling wait, so sounds of the launch are not recorded. Pulses of
        // that wait are, because the fake haptics are installed before it.
        audio::Played().Connect(this, [this](const std::string& name) { _sounds.push_back(name); });
    }

    // Each gives what happened since it was last asked.
    std::vector<std::string> TakeSounds() { return std::exchange(_sounds, {}); }
    std::vector<platform::Haptic> TakePulses() { return std::exchange(_haptics->pulses, {}); }

    static bool Shows(std::string_view text) { return app::Spot(text).has_value(); }
    static GameController& Game() { return *GameController::instance; }

    template <class T>
    static size_t CountOf() {
        return engine::FindComponents<T>(engine::Search::IncludeInactive).size();
    }

private:
    std::vector<std::string> _sounds;
    FakeHaptics* _haptics = nullptr;
};
