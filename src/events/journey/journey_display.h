// Puts a journey's pictures, texts and time on screen.
#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "engine/render/sprite.h"

namespace ui {
class Label;
}

namespace journey {

/// The empty sprite for no picture, and also, with a warning, for one that the game does not have.
render::Sprite FindSprite(const std::string& name);

/// A term follows the language; anything else is shown as it stands.
void ShowText(ui::Label& label, const std::string& termOrText);

/// "1d 5h", then "2:03:04" on the last day, then "59:09" in the last hour.
std::string FormatTimeLeft(engine::TimeSpan left);

}  // namespace journey
