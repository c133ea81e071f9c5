/*
 * Does calendar arithmetic on one number, the ticks since the start of year 1. Dates are checked
 * and turned into ticks on the way in, and year, month and day are worked out from the ticks when
 * asked for. Sums go through `FromTicks`, which holds them within the supported years. The text
 * forms are read by fixed positions and written to match.
 */
#include "engine/base/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/base/error.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int LAST_YEAR = 9999;
constexpr chrono::sys_days FIRST_DAY = chrono::year(1) / 1 / 1;
// One tick before the year 10000: 9999-12-31T23:59:59.9999999.
constexpr int64_t LAST_TICK =
    (chrono::sys_days(chrono::year(LAST_YEAR + 1) / 1 / 1) - FIRST_DAY).count() * TimeSpan::DAY - 1;

// Ticks are not negative in a `DateTime`, so the division rounds down to the day.
chrono::year_month_day CalendarDay(int64_t ticks) {
    return FIRST_DAY + chrono::days(ticks / TimeSpan::DAY);
}

bool IsValidTime(int hour, int minute, int second) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The number written in exactly these places, or -1.
int DigitsAt(std::string_view text, size_t first, size_t count) {
    // No valid year, month, day or time part is -1, so the callers' range checks catch missing
    // digits as well.
    if (first + count > text.size()) return -1;
    int number = 0;
    for (char c : text.substr(first, count)) {
        if (!IsDigit(c)) return -1;
        number = number * 10 + (c - '0');
    }
    return number;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Written as a negation so that NaN throws too. The limit also keeps the rounding below within
    // 64 bits.
    if (!(std::abs(seconds) <= static_cast<double>(LAST_TICK) / SECOND)) throw Error("a time span is out of range");
    return {std::llround(seconds * SECOND)};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!IsValid(year, month, day) || !IsValidTime(hour, minute, second)) {
        throw Error(fmt::format("{}-{}-{} {}:{}:{} is not a date", year, month, day, hour, minute, second));
    }
    const int64_t days = (chrono::sys_days(chrono::year(year) / month / day) - FIRST_DAY).count();
    _ticks = days * TimeSpan::DAY + hour * TimeSpan::HOUR + minute * TimeSpan::MINUTE + second * TimeSpan::SECOND;
}

DateTime DateTime::FromTicks(int64_t ticks) {
    DateTime moment;
    moment._ticks = std::clamp<int64_t>(ticks, 0, LAST_TICK);
    return moment;
}

bool DateTime::IsValid(int year, int month, int day) {
    // The month is tested before `DaysInMonth`, which throws for a wrong one.
    return year >= 1 && year <= LAST_YEAR && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw Error(fmt::format("{} is not a month", month));
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const int year = DigitsAt(text, 0, 4), month = DigitsAt(text, 5, 2), day = DigitsAt(text, 8, 2);
    // `IsValid` must come first: it holds only if all ten characters are there, which makes the
    // two indexed ones exist. The time below relies on the same order.
    if (!IsValid(year, month, day) || text[4] != '-' || text[7] != '-') return std::nullopt;
    if (text.size() == 10) return DateTime(year, month, day);

    const int hour = DigitsAt(text, 11, 2), minute = DigitsAt(text, 14, 2), second = DigitsAt(text, 17, 2);
    if (!IsValidTime(hour, minute, second) || (text[10] != 'T' && text[10] != ' ') || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }

    text.remove_prefix(19);
    TimeSpan fraction;
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        // ".25" gives 2 * 1,000,000 + 5 * 100,000 = 2,500,000 ticks. From the eighth digit on
        // `place` is 0, so further digits are passed over and add nothing.
        for (int64_t place = TimeSpan::SECOND / 10; !text.empty() && IsDigit(text[0]); place /= 10) {
            fraction.ticks += (text[0] - '0') * place;
            text.remove_prefix(1);
        }
    }
    if (!text.empty() && text != "Z" && text[0] != '+' && text[0] != '-') return std::nullopt;
    return DateTime(year, month, day, hour, minute, second) + fraction;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day()));
}

DateTime DateTime::AddMonths(int months) const {
    // Counts months from year 0, so 2026-05 is 24316; 8 more make 24324, which is 2027-01. The
    // limits are January of year 1 and December of 9999.
    const int64_t index = std::clamp<int64_t>(Year() * 12 + Month() - 1 + int64_t{months}, 12, LAST_YEAR * 12 + 11);
    const int year = static_cast<int>(index / 12), month = static_cast<int>(index % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::string DateTime::ToIso() const {
    std::string text = ToPreciseIso();
    // ".2500000" becomes ".25". With no fraction the erasing stops at the point, so zeros of the
    // seconds are kept, and the point is then removed.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string DateTime::ToPreciseIso() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", Year(), Month(), Day(), Hour(), Minute(), Second(),
                       _ticks % TimeSpan::SECOND);
}

}  // namespace engine
