#pragma once

#include "engine/scene/object.h"

namespace blockpuzzle {

/// The cheat panel and the small button that opens it.
void AddCheatPanel(const engine::Ref<engine::Node>& scene);

void BuildDebugText(engine::Ref<engine::Object> root);

}  // namespace blockpuzzle
