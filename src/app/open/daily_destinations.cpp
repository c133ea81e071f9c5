#include "app/open/destinations.h"
#include "app/scenes/scenes.h"

namespace app {

Destinations DailyDestinations() {
    return {};
}

}  // namespace app
