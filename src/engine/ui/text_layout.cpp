/*
 * Turns marked-up UTF-8 into lines of placed, coloured characters. `ReadRichText` strips the tags
 * and decodes the runs between them, then `TextLayout::Of` walks the characters, and `SetLine`
 * trims and measures each line it closes. Breaking works on indices into the whole character list,
 * so a line that runs over can go back to its last permitted break and measure the rest again.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <bit>
#include <span>

namespace ui {
namespace {

using Character = TextLayout::Character;

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr std::u32string_view NEVER_FIRST = U"、。，．・：；！？）」』】ーぁぃぅぇぉっゃゅょァィゥェォッャュョ…!?,.:;)";
constexpr std::u32string_view NEVER_LAST = U"（「『【(";

/// Whether UTF-8 spells this code in so many bytes, and in no fewer.
bool IsSpeltIn(char32_t code, int length) {
    // Longer spellings are refused: the bytes C1 81 would give 0x41, which needs only one byte.
    const int needed = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return length == needed && !isSurrogate && code <= 0x10FFFF;
}

bool IsJapanese(char32_t code) {
    return (code >= 0x3000 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // No break comes before a space, so a run of spaces stays at the end of its line, where
    // `SetLine` trims it.
    if (after == ' ') return false;
    if (before == ' ') return true;
    return (IsJapanese(before) || IsJapanese(after)) && NEVER_FIRST.find(after) == std::u32string_view::npos &&
           NEVER_LAST.find(before) == std::u32string_view::npos;
}

/// The characters with their colours, without the tags.
std::vector<Character> ReadRichText(std::string_view text) {
    constexpr std::string_view OPEN = "<color=", CLOSE = "</color>";
    constexpr size_t LONGEST_TAG = std::string_view("<color=#rrggbbaa>").size();

    std::vector<Character> characters;
    // The bottom entry means no colour of its own. It is never popped, so a stray closing tag is
    // swallowed without harm to `back()`.
    std::vector<std::optional<Color>> colors = {std::nullopt};
    while (!text.empty()) {
        const size_t tagEnd = text.substr(0, LONGEST_TAG).find('>');
        const auto opened = text.starts_with(OPEN) && tagEnd != std::string_view::npos
                                ? Color::Parse(text.substr(OPEN.size(), tagEnd - OPEN.size()))
                                : std::nullopt;
        if (opened || text.starts_with(CLOSE)) {
            if (opened) colors.push_back(opened);
            if (!opened && colors.size() > 1) colors.pop_back();
            text.remove_prefix(tagEnd + 1);
            continue;
        }

        // The search starts at 1 so that a '<' that opens no known tag is taken as text. From 0
        // the run would be empty and the loop would never end.
        const std::string_view run = text.substr(0, text.find('<', 1));
        for (char32_t code : DecodeUtf8(run)) {
            if (code != '\r') characters.push_back({code == '\t' ? U' ' : code, 0, colors.back()});
        }
        text.remove_prefix(run.size());
    }
    return characters;
}

// Trailing spaces are cut before measuring, so they count neither towards the width nor towards
// whatever is aligned by it.
TextLayout::Line SetLine(std::span<const Character> characters, render::FontWeight weight) {
    while (!characters.empty() && characters.back().code == ' ') characters = characters.first(characters.size() - 1);

    TextLayout::Line line{{characters.begin(), characters.end()}};
    for (Character& character : line.characters) {
        character.x = line.width;
        line.width += render::font::Advance(weight, character.code);
    }
    return line;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading ones give the sequence's length: 0 for ASCII, 1 for a stray continuation
        // byte, which is refused below. E3 81 82 has three, and its bits 3, 1 and 2 join to
        // 0x3042.
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7F >> length);
        int missing = std::max(length - 1, 0);
        // Stops at a byte that does not continue the sequence and leaves it unread, so a cut-off
        // character costs one replacement and the next one survives.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing)
            code = code << 6 | (text[i++] & 0x3F);
        codes += length != 1 && missing == 0 && IsSpeltIn(code, std::max(length, 1)) ? code : REPLACEMENT;
    }
    return codes;
}

TextLayout TextLayout::Of(std::string_view text, render::FontWeight weight, std::optional<float> wrapWidth) {
    const std::vector<Character> characters = ReadRichText(text);
    TextLayout layout;
    // `lastBreak` equal to `first` means that the line has no permitted break yet.
    size_t first = 0, lastBreak = 0;
    float width = 0;
    // Closes the line before `end` and starts the next at `next`. The two differ only at a
    // newline, which belongs to neither line.
    const auto endLine = [&](size_t end, size_t next) {
        layout.lines.push_back(SetLine(std::span(characters).subspan(first, end - first), weight));
        layout.width = std::max(layout.width, layout.lines.back().width);
        first = lastBreak = next;
        width = 0;
        return next;
    };

    for (size_t i = 0; i < characters.size();) {
        const char32_t code = characters[i].code;
        if (code == '\n') {
            i = endLine(i, i + 1);
            continue;
        }
        if (i > first && MayBreakBetween(characters[i - 1].code, code)) lastBreak = i;
        width += render::font::Advance(weight, code);
        // Spaces may hang over the edge. A line's first character is accepted however wide it is,
        // or the loop would never move on.
        if (wrapWidth && width > *wrapWidth && code != ' ' && i > first) {
            layout.splitsWord |= lastBreak == first;
            // With every character 1 wide and a wrap at 4, "ab cd" overflows at 'd'. The line ends
            // at index 3, is trimmed to "ab", and 'c' is measured again on the next line.
            const size_t end = lastBreak == first ? i : lastBreak;
            i = endLine(end, end);
        } else {
            ++i;
        }
    }
    // Closes the last line even when it is empty, so a layout has at least one line, and a final
    // newline adds an empty one.
    endLine(characters.size(), characters.size());
    return layout;
}

}  // namespace ui
