// The two playable scenes. No flow of the game loads them.
#pragma once

#include "engine/scene/object.h"

namespace playable {

constexpr const char* AD_SCENE = "PlayableAd";

void BuildAdScene(engine::Ref<engine::Object> scene);
void BuildTutorialScene(engine::Ref<engine::Object> scene);

}  // namespace playable
