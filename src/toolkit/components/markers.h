#pragma once

#include "engine/scene/component.h"

/// Hides its object as it wakes: for developers' controls, which something else must bring up.
class CheatEnable : public engine::Component {
public:
    void Awake() override { SetActive(false); }
};

/// Marks an interface object whose touch area is padded. It does nothing by itself.
class RaycastPaddingHelper : public engine::Component {};
