#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"

/// Formats dates, durations and numbers, and checks what a player types. Texts are UTF-8.
namespace StringConverter {

/// "12/03/24 09h05'", with a line break in place of the space when `twoLine` is set.
std::string GetDateTimeString(engine::DateTime date, bool twoLine);
/// The same for a Unix time, shown in local time.
std::string GetDateTimeString(int64_t unixMilliseconds, bool twoLine);
/// The same with the whole year.
std::string GetDateTimeString2(int64_t unixMilliseconds, bool twoLine);

/// "12/03/2024"
std::string GetDateString(engine::DateTime date);
/// "2024-03-12"
std::string GetDateString2(engine::DateTime date);
/// Turns "2024-03-12" into "12-03-2024", and leaves a text of another form as it is.
std::string GetDateString3(std::string_view date);
/// "09:05 12/03/2024"
std::string GetDateHoursString(engine::DateTime date);

/// "01:02:03". Each field of a negative duration has its own sign.
std::string ConvertToTime(double seconds);
/// The same, but without the hours when there are none.
std::string FormatTimeHours(int totalSeconds);

/// Drops the separators, then spells K, M, B and T out in zeros.
std::string KBMtoNumber(std::string_view text);
/// Cuts down to this many decimals.
double Round(double number, int decimals);
/// An input field's filter: the character if `KBMtoNumber` knows it, else the null character.
char validateNumber(std::string_view text, int charIndex, char addedChar);

std::string AddThreeDotAfter(std::string_view text, int maxLen);
std::string UpperFirstChar(std::string_view text);
std::string FormatStringForJson(std::string_view text);
/// Letters and digits of any script, the space, "_" and "@". An empty text does not pass.
bool IsOnlyCharOrNumberOrSpace(std::string_view text);

bool IsValidEmail(std::string_view text);
/// "somebody@example.com" becomes "s******y@example.com".
std::string MaskingEmailAddress(std::string_view text);

}  // namespace StringConverter
