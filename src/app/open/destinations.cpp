/*
 * Joins the areas' lists into one, finds an entry in it by name, and sets the profile fields for a
 * start that goes straight somewhere.
 */
#include "app/open/destinations.h"

#include "data/user_profile_data.h"
#include "shell/portal/tab_system.h"

namespace app {

Destinations AllDestinations() {
    Destinations all;
    for (const auto list :
         {ShellDestinations, BlockDestinations, BlockPopupDestinations, JourneyDestinations, DailyDestinations,
          NumberDestinations, PlayableDestinations, ServiceDestinations, DeveloperDestinations}) {
        std::ranges::move(list(), std::back_inserter(all));
    }
    return all;
}

Destination FindDestination(const std::string& name) {
    for (const Destination& destination : AllDestinations()) {
        // A name listed twice gives its first entry, in the order of the areas above. The entry is
        // returned as a copy, because the joined list lives only as long as this loop.
        if (destination.name == name) return destination;
    }
    throw engine::Error("there is nothing to open called \"" + name + "\"; --open list prints the names");
}

void SkipFirstTutorial() {
    UserProfileData::Ins().firstTutorial = false;
    TabSystem::LastTab = TabDefines::TabHome;  // or the portal would wait for the splash to start its opening
}

void ChooseLanguage(const std::string& language) {
    UserProfileData::Ins().Language = language;
}

}  // namespace app
