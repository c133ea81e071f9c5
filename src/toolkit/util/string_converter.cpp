/*
 * Turns dates, durations and amounts into display text, and checks or masks typed text. Unix times
 * pass through LocalTime first and then share the DateTime formatting. Checks that must know
 * letters beyond ASCII decode the UTF-8 to wide characters, test them against one shared locale
 * and encode any changed text again. The e-mail check works on the raw bytes instead, splitting at
 * "@" and at the dots.
 */
#include "toolkit/util/string_converter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <codecvt>
#include <locale>

#include "engine/base/clock.h"
#include "toolkit/util/text.h"

namespace StringConverter {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using Utf8 = std::wstring_convert<std::codecvt_utf8<wchar_t>>;

constexpr int SECONDS_PER_MINUTE = 60, SECONDS_PER_HOUR = 3600;

/// Knows the letters of every script, where the system has the tables.
const std::locale& AllScripts() {
    // Built once, on the first call. Constructing a locale by name throws when the system does not
    // have it, and the classic locale then takes its place.
    static const std::locale locale = [] {
        try {
            return std::locale("C.UTF-8");
        } catch (const std::runtime_error&) {
            return std::locale::classic();
        }
    }();
    return locale;
}

/// The characters, or none when the text is not UTF-8.
std::wstring Decode(std::string_view text) {
    // Given this error string, the converter returns it for malformed input and does not throw. A
    // text that consists of just this character therefore also counts as invalid.
    constexpr wchar_t INVALID[] = L"\uFFFF";

    const std::wstring characters = Utf8("", INVALID).from_bytes(text.data(), text.data() + text.size());
    return characters == INVALID ? L"" : characters;
}

DateTime LocalTime(int64_t unixMilliseconds) {
    // The two clocks are read one after the other, so their difference can miss the whole minute
    // by a hair; rounding restores it.
    const double minutesAhead = std::round((engine::wall::Now() - engine::wall::UtcNow()).TotalMinutes());
    return DateTime::UnixEpoch().AddSeconds(unixMilliseconds / 1000.0) + TimeSpan::FromMinutes(minutesAhead);
}

std::string DateAndTime(DateTime date, std::string_view year, bool twoLine) {
    return fmt::format("{:02}/{:02}/{}{}{:02}h{:02}'", date.Day(), date.Month(), year, twoLine ? '\n' : ' ',
                       date.Hour(), date.Minute());
}

std::string TwoDigits(int64_t value) {
    // The sign is written apart because a width of two would count it: −5 has to become "-05", not
    // "-5".
    return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value));
}

std::string MinutesAndSeconds(int64_t seconds) {
    // The remainder keeps the sign of the seconds, so −3725 gives −2 minutes and −5 seconds,
    // written "-02:-05".
    return TwoDigits(seconds % SECONDS_PER_HOUR / SECONDS_PER_MINUTE) + ":" + TwoDigits(seconds % SECONDS_PER_MINUTE);
}

/// Not empty, and made of ASCII letters, digits and the given symbols.
bool IsWord(std::string_view word, std::string_view symbols) {
    // The byte is taken as unsigned because isalnum is undefined for negative values other than
    // EOF.
    return !word.empty() && std::ranges::all_of(word, [&](unsigned char character) {
        return std::isalnum(character) || symbols.find(character) != symbols.npos;
    });
}

bool IsMailboxWord(std::string_view word) {
    // The dot is not among the symbols, since IsValidEmail splits the name at its dots and tests
    // each piece.
    return IsWord(word, "!#$%&'*+/=?^_`{|}~-");
}

bool IsDomainLabel(std::string_view label) {
    return IsWord(label, "-") && !label.starts_with('-') && !label.ends_with('-');
}

bool IsWordCharacter(wchar_t character) {
    return character == L'_' || std::isalnum(character, AllScripts());
}

/// Stars the mailbox name that ends before `at`, between its first and last word characters.
void MaskMailbox(std::wstring& text, size_t at) {
    constexpr std::wstring_view SYMBOLS = L"-.+%";

    // Without a name before the "@", or with one that ends in a symbol, the text stays as it is.
    // The first test also keeps `at - 1` from wrapping around.
    if (at == 0 || !IsWordCharacter(text[at - 1])) return;
    size_t first = at - 1;
    // The test comes before the decrement, so index 0 is still visited and the unsigned counter
    // never serves as an index after wrapping. `first` moves to word characters only: in "..bob@"
    // it stops at the "b", and the dots in front stay outside the mask.
    for (size_t place = first; place-- > 0;) {
        if (IsWordCharacter(text[place])) {
            first = place;
        } else if (SYMBOLS.find(text[place]) == SYMBOLS.npos) {
            break;
        }
    }
    // Both end characters stay visible, and symbols between them are starred too. A name of one or
    // two characters has nothing in between and is unchanged.
    for (size_t place = first + 1; place + 1 < at; ++place) text[place] = L'*';
}

}  // namespace

std::string GetDateTimeString(DateTime date, bool twoLine) {
    // For 2005 the remainder is 5, which TwoDigits pads to "05".
    return DateAndTime(date, TwoDigits(date.Year() % 100), twoLine);
}

std::string GetDateTimeString(int64_t unixMilliseconds, bool twoLine) {
    return GetDateTimeString(LocalTime(unixMilliseconds), twoLine);
}

std::string GetDateTimeString2(int64_t unixMilliseconds, bool twoLine) {
    const DateTime date = LocalTime(unixMilliseconds);
    return DateAndTime(date, fmt::format("{:04}", date.Year()), twoLine);
}

std::string GetDateString(DateTime date) {
    return fmt::format("{:02}/{:02}/{}", date.Day(), date.Month(), date.Year());
}

std::string GetDateString2(DateTime date) {
    return fmt::format("{}-{:02}-{:02}", date.Year(), date.Month(), date.Day());
}

std::string GetDateString3(std::string_view date) {
    const std::vector<std::string_view> pieces = toolkit::Split(date, '-');
    // The pieces change places without being checked as numbers, so "a-b-c" becomes "c-b-a".
    return pieces.size() == 3 ? fmt::format("{}-{}-{}", pieces[2], pieces[1], pieces[0]) : std::string(date);
}

std::string GetDateHoursString(DateTime date) {
    return fmt::format("{:02}:{:02} {}", date.Hour(), date.Minute(), GetDateString(date));
}

std::string ConvertToTime(double seconds) {
    // The fraction is dropped towards zero before the conversion. The hours do not wrap at a day:
    // 90000 seconds give "25:00:00".
    const int64_t whole = TimeSpan::FromSeconds(std::trunc(seconds)).ticks / TimeSpan::SECOND;
    return TwoDigits(whole / SECONDS_PER_HOUR) + ":" + MinutesAndSeconds(whole);
}

std::string FormatTimeHours(int totalSeconds) {
    // Integer division gives 0 on either side of zero, so durations from −3599 to 3599 seconds
    // take the short form.
    return totalSeconds / SECONDS_PER_HOUR == 0 ? MinutesAndSeconds(totalSeconds) : ConvertToTime(totalSeconds);
}

std::string KBMtoNumber(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> SPELLINGS[] = {
        {".", ""}, {",", ""}, {"K", "000"}, {"M", "000000"}, {"B", "000000000"}, {"T", "000000000000"}};

    std::string number(toolkit::Trim(text));
    // Each replacement works on the result of the one before: "1,500K" becomes "1500K" and then
    // "1500000". Lower-case letters are not in the table and stay.
    for (const auto& [sign, digits] : SPELLINGS) number = toolkit::ReplaceAll(number, sign, digits);
    return number;
}

double Round(double number, int decimals) {
    const double factor = std::pow(10.0, decimals);
    // Flooring goes downward, not towards zero: with two decimals 2.567 gives 2.56, but −2.561
    // gives −2.57.
    return std::floor(number * factor) / factor;
}

char validateNumber(std::string_view /*text*/, int /*charIndex*/, char addedChar) {
    constexpr std::string_view ALLOWED = "0123456789.,KMBT";

    return ALLOWED.find(addedChar) != ALLOWED.npos ? addedChar : '\0';
}

std::string AddThreeDotAfter(std::string_view text, int maxLen) {
    const std::string kept(toolkit::FirstCharacters(text, maxLen));
    // `kept` is a prefix of the text, so fewer bytes mean that something was cut. The dots come on
    // top of the limit: "lantern" with 3 becomes "lan...".
    return kept.size() < text.size() ? kept + "..." : kept;
}

std::string UpperFirstChar(std::string_view text) {
    // Only the first character is decoded, and the remaining bytes are copied as they are. An
    // empty text, or one whose first character is malformed, comes back unchanged.
    const std::string_view first = toolkit::FirstCharacters(text, 1);
    const std::wstring decoded = Decode(first);
    if (decoded.empty()) return std::string(text);
    return Utf8().to_bytes(std::toupper(decoded.front(), AllScripts())).append(text.substr(first.size()));
}

std::string FormatStringForJson(std::string_view text) {
    // Backslashes must be doubled first; in the other order, those added before the quotes would
    // be doubled as well.
    return toolkit::ReplaceAll(toolkit::ReplaceAll(text, "\\", "\\\\"), "\"", "\\\"");
}

bool IsOnlyCharOrNumberOrSpace(std::string_view text) {
    const std::wstring characters = Decode(text);
    // The test for emptiness is needed because all_of holds for an empty range. It also turns away
    // malformed UTF-8, for which Decode returns nothing.
    return !characters.empty() && std::ranges::all_of(characters, [](wchar_t character) {
        return IsWordCharacter(character) || character == L' ' || character == L'@';
    });
}

bool IsValidEmail(std::string_view text) {
    const std::vector<std::string_view> halves = toolkit::Split(text, '@');
    if (halves.size() != 2) return false;

    const std::vector<std::string_view> labels = toolkit::Split(halves[1], '.');
    return std::ranges::all_of(toolkit::Split(halves[0], '.'), IsMailboxWord) && labels.size() >= 2 &&
           std::ranges::all_of(labels, IsDomainLabel);
}

std::string MaskingEmailAddress(std::string_view text) {
    std::wstring characters = Decode(text);
    if (characters.empty()) return std::string(text);
    for (size_t at = 0; at < characters.size(); ++at) {
        // Masking replaces characters one for one, so the positions stay valid and a text with
        // several addresses has each name treated in turn.
        if (characters[at] == L'@') MaskMailbox(characters, at);
    }
    return Utf8().to_bytes(characters);
}

}  // namespace StringConverter
