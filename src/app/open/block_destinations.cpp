#include "app/open/destinations.h"
#include "app/scenes/scenes.h"

namespace app {

Destinations BlockDestinations() {
    return {};
}

}  // namespace app
