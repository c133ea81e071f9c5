#pragma once

#include <optional>

#include "engine/render/texture.h"

/// What the X server shows of the window whose OpenGL context is current, read back from the display; none where
/// there is no such window.
std::optional<render::Bitmap> ReadWindowOnScreen();
