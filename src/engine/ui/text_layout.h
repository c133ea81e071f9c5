#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/font.h"

namespace ui {

/// Bytes that are not UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view text);

/// A text broken into lines, measured in ems.
struct TextLayout {
    struct Character {
        char32_t code;
        float x;
        std::optional<Color> color;
    };
    struct Line {
        std::vector<Character> characters;
        float width = 0;
    };

    /// Understands `<color=#…>` and `</color>`. Lines break at spaces, and between Japanese characters.
    static TextLayout Of(std::string_view text, render::FontWeight weight, std::optional<float> wrapWidth);

    std::vector<Line> lines;
    float width = 0;
    /// A word was too long for a line and had to be cut.
    bool splitsWord = false;
};

}  // namespace ui
