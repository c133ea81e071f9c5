#pragma once

#include "platform/device.h"

/// The one gate that every haptic pulse of the game goes through.
namespace VibrateController {

/// Does nothing while vibration is off in the block puzzle's settings.
void Haptic(platform::Haptic kind);

/// A stored preference of its own, which the gate does not consult.
void SetIsViBrate(bool vibrate);
bool GetIsVibrate();

}  // namespace VibrateController
