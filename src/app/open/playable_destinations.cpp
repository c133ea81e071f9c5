#include "app/open/destinations.h"
#include "app/scenes/scenes.h"

namespace app {

Destinations PlayableDestinations() {
    return {};
}

}  // namespace app
