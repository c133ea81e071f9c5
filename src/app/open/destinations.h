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
    /// No part of the game, so going there does not count as having played its first tutorial.
    bool standsApart = false;
};

using Destinations = std::vector<Destination>;

Destinations AllDestinations();
/// Throws for an unknown name.
Destination FindDestination(const std::string& name);

/// What `--open` and `--language` do to the player's profile.
void SkipFirstTutorial();
void ChooseLanguage(const std::string& language);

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
