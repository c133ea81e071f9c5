#pragma once

#include "engine/scene/object.h"

namespace blockpuzzle {

/// The scene of the older menu.
void BuildMainMenuScene(engine::Ref<engine::Object> scene);

/// Everything that the older menu opens.
void RegisterMenuTemplates();

}  // namespace blockpuzzle
