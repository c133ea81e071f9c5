/*
 * Cuts, searches and compares text byte by byte, in ways that keep UTF-8 characters whole. Split,
 * Trim and FirstCharacters return views into the caller's text, which must outlive them, while
 * ReplaceAll and ToLower build new strings.
 */
#include "toolkit/util/text.h"

namespace toolkit {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", an empty piece and "b". The rest after the last separator is added below,
    // so even an empty text yields one piece.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search resumes after each match and never looks at inserted text, so `to` may contain
    // `from`. An empty `from` would match at every step without end, and so replaces nothing.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\r\n\f\v";

    const size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& character : result) {
        if (character >= 'A' && character <= 'Z') character += 'a' - 'A';
    }
    return result;
}

std::string_view FirstCharacters(std::string_view text, int count) {
    for (size_t at = 0; at < text.size(); ++at) {
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx.
        const bool startsCharacter = (text[at] & 0xC0) != 0x80;
        // The count drops only at a character's first byte, so the cut falls just before the first
        // character too many. A count of zero or less leaves nothing.
        if (startsCharacter && count-- <= 0) return text.substr(0, at);
    }
    return text;
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

}  // namespace toolkit
