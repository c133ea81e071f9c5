// The bursts of the number board.
#pragma once

#include "engine/scene/object.h"

namespace numberpair {

/// A cleared tile swells, and breaks into splinters and sparks.
void BuildPairBurst(engine::Ref<engine::Object> root);
/// An obstacle crumbles.
void BuildBlockBurst(engine::Ref<engine::Object> root);
/// Sparks along a whole line.
void BuildLineBurst(engine::Ref<engine::Object> root);

}  // namespace numberpair
