#pragma once

#include "engine/scene/object.h"

class TutorialController;

namespace blockpuzzle {

/// The tutorial's hand and lights beside the board and the tray, and its captions on the canvas.
engine::Ref<TutorialController> AddTutorial(const engine::Ref<engine::Node>& playArea,
                                            const engine::Ref<engine::Node>& canvas);

}  // namespace blockpuzzle
