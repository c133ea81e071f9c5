#pragma once

#include <string>
#include <vector>

#include "engine/base/signal.h"

namespace app {

/// A place that `--open` goes straight to. The services start first, then `prepare` runs, then the scene loads, and
/// `open` runs once that scene has started.
struct Destination {
    std::string name;
    std::string scene;
    engine::Action prepare;
    engine::Action open;
};

using Destinations = std::vector<Destination>;

Destinations AllDestinations();

// Each area lists its own, in the file of its name.
Destinations ShellDestinations();
Destinations BlockDestinations();
Destinations BlockPopupDestinations();
Destinations JourneyDestinations();
Destinations DailyDestinations();
Destinations NumberDestinations();
Destinations PlayableDestinations();
Destinations ServiceDestinations();
Destinations DeveloperDestinations();

}  // namespace app
