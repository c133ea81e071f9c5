#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Small operations on UTF-8 text.
namespace toolkit {

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Without the white space at both ends.
std::string_view Trim(std::string_view text);

/// Lowers the letters A to Z and leaves all else.
std::string ToLower(std::string_view text);

/// At most this many characters, never cutting one in two.
std::string_view FirstCharacters(std::string_view text, int count);

/// None unless all of the text is one whole number that fits.
template <class Number = int>
std::optional<Number> ParseWhole(std::string_view text, int base = 10) {
    const char* end = text.data() + text.size();
    Number value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

/// The same as a person may write it: with blanks around it, or a plus sign.
template <class Number = int>
std::optional<Number> ParseInteger(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return ParseWhole<Number>(text);
}

/// "true" or "false" in any case of letters, with blanks around it or not.
std::optional<bool> ParseBool(std::string_view text);

/// A flag as the log and the analytics events spell it.
constexpr const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace toolkit
