#pragma once

#include <optional>

#include "engine/render/texture.h"

/// What the X server shows of the window whose OpenGL context is current, read back from the display; none where
/// there is no such window.
std::optional<render::Bitmap> ReadWindowOnScreen();
/// Gives that window a new size in pixels, as a user dragging its corner would.
void ResizeWindowOnScreen(Vec2i size);
/// Paints that window black on the display, as if another had lain on it; gives whether it could.
bool SpoilWindowOnScreen();
