#pragma once

#include "engine/base/math.h"

namespace render {

class Texture;

enum class FontWeight { Bold, Black };

/// One drawn character. Its box is in ems from the pen on the baseline.
struct Glyph {
    Texture* texture = nullptr;  // none for a blank
    engine::Box box, uv;
};

/// The game's typeface, drawn on demand into atlas pages. Measures are in ems, whatever the window's size.
namespace font {

constexpr float CAP_HEIGHT = 0.73f;

bool Has(char32_t character);
float Advance(FontWeight weight, char32_t character);
/// Sharp when an em is `pixels` on screen. With `outline` (in ems) it is the rim to draw behind the character.
const Glyph& Draw(FontWeight weight, char32_t character, float pixels, float outline = 0);

/// Between frames: starts the atlas afresh if it has grown too large.
void TrimAtlas();

}  // namespace font
}  // namespace render
