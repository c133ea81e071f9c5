#include "app/open/destinations.h"
#include "app/scenes/scenes.h"

namespace app {

Destinations BlockPopupDestinations() {
    return {};
}

}  // namespace app
