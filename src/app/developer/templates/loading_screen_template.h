#pragma once

#include "engine/scene/object.h"

namespace app {

/// Gives a `SceneAnimation` its pictures. Build it before the first use of `GameUtils`' loading screen.
void BuildLoadingScreen(engine::Ref<engine::Object> root);

}  // namespace app
