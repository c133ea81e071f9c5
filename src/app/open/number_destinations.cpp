#include "app/open/destinations.h"
#include "app/scenes/scenes.h"

namespace app {

Destinations NumberDestinations() {
    return {};
}

}  // namespace app
