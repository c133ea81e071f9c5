#pragma once

#include "engine/scene/object.h"

// What the toolkit needs from the folders above it.

namespace app {

void RegisterToolkitAssets();
void FillToolkitHooks();

/// The sound player and the notification center. They come first among the services, which may use them as they wake.
void AddToolkitServices(const engine::Ref<engine::Object>& scene);

}  // namespace app
