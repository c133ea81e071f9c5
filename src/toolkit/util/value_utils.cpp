/*
 * Formats and compares numbers, tests rectangles and cleans up strings, keeping no state between
 * calls. Apart from PrintValues, which writes to the log, the functions just return their result.
 */
#include "toolkit/util/value_utils.h"

#include <cctype>
#include <charconv>

#include "toolkit/log/engine_log.h"
#include "toolkit/util/text.h"

std::string Utils::FormatCurrency(int64_t amount) {
    constexpr int GROUP = 3;

    std::string text = std::to_string(amount);
    const int firstDigit = amount < 0 ? 1 : 0;
    // Commas go in from the right, so the positions still to come do not shift: 1234567 gets one
    // at 4 and then at 1. The strict comparison keeps a comma from standing first or right after
    // the minus sign.
    for (int at = static_cast<int>(text.size()) - GROUP; at > firstDigit; at -= GROUP) text.insert(at, 1, ',');
    return text;
}

bool Utils::CompareFloatingPoint(float a, float b, float epsilon) {
    return std::abs(a - b) <= epsilon;
}

bool Utils::IsZero(const engine::Box& rectangle) {
    constexpr float NEXT_TO_NOTHING = 0.0001f;

    const Vec2 largest = glm::max(glm::abs(rectangle.min), glm::abs(rectangle.Size()));
    return largest.x <= NEXT_TO_NOTHING && largest.y <= NEXT_TO_NOTHING;
}

void Utils::PrintValues(const std::vector<std::vector<std::string>>& rows) {
    for (const std::vector<std::string>& row : rows) {
        std::string line = fmt::to_string(fmt::join(row, ","));
        // Commas at both ends come from empty cells and are dropped, while inner ones stay:
        // ",a,,b," prints as "[a,,b]". A row of empty cells prints as "[]".
        line.erase(line.find_last_not_of(',') + 1).erase(0, line.find_first_not_of(','));
        EngineLog::LogI("[{}]\n", line);
    }
}

int Mirel::Utils::GetNumberInString(std::string_view text) {
    std::string digits(text);
    // Digits are joined across whatever stood between them, and a minus sign is lost: "-1b2" reads
    // as 12.
    std::erase_if(digits, [](unsigned char character) { return !std::isdigit(character); });

    int number = 0;
    // With no digits from_chars reports a different error and leaves `number` at 0, which is then
    // the result.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec == std::errc::result_out_of_range) {
        throw engine::Error("the number " + digits + " is too large");
    }
    return number;
}

std::string GameUtils::RemoveSpecialCharacters(std::string_view text) {
    std::string kept(text);
    std::erase_if(kept, [](unsigned char character) {
        return !std::isalnum(character) && character != '.' && character != '_' && character != ' ';
    });
    return kept;
}

std::string GameUtils::ToLowerAndNoSpace(std::string_view text) {
    std::string result;
    // Starting as if after a space makes leading spaces vanish, and a run of spaces yields one
    // "_": "  a  b" becomes "a_b".
    char previous = ' ';
    for (const char character : toolkit::ToLower(text)) {
        if (character != ' ') {
            result += character;
        } else if (previous != ' ') {
            result += '_';
        }
        previous = character;
    }
    return result;
}
