#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of wall-clock time, in ticks of 100 ns.
struct TimeSpan {
    static constexpr int64_t SECOND = 10'000'000, MINUTE = 60 * SECOND, HOUR = 60 * MINUTE, DAY = 24 * HOUR;

    int64_t ticks = 0;

    /// These throw `Error` for a length that no two dates are apart.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    double TotalSeconds() const { return static_cast<double>(ticks) / SECOND; }
    double TotalMinutes() const { return static_cast<double>(ticks) / MINUTE; }
    double TotalHours() const { return static_cast<double>(ticks) / HOUR; }
    double TotalDays() const { return static_cast<double>(ticks) / DAY; }

    /// The parts of "2d 03:04:05", each with the span's sign.
    int Days() const { return static_cast<int>(ticks / DAY); }
    int Hours() const { return static_cast<int>(ticks / HOUR % 24); }
    int Minutes() const { return static_cast<int>(ticks / MINUTE % 60); }
    int Seconds() const { return static_cast<int>(ticks / SECOND % 60); }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class Weekday { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

/// A moment of the years 1 to 9999 with no time zone; the default is the first. Arithmetic stops at both ends.
class DateTime {
public:
    DateTime() = default;
    /// Throws `Error` when the calendar has no such moment.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromTicks(int64_t ticks);
    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    static bool IsValid(int year, int month, int day);
    static int DaysInMonth(int year, int month);
    /// Reads "2026-05-10" or "2026-05-10T12:00:00" with an optional fraction. A zone suffix is ignored.
    static std::optional<DateTime> Parse(std::string_view text);

    int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    Weekday DayOfWeek() const { return static_cast<Weekday>((_ticks / TimeSpan::DAY + 1) % 7); }
    /// 1 on the first of January.
    int DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
    TimeSpan TimeOfDay() const { return {_ticks % TimeSpan::DAY}; }
    /// The same day at midnight.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// Keeps the day, or takes the last one of a shorter month.
    DateTime AddMonths(int months) const;

    /// "2026-05-10T12:00:00", with the fraction when there is one.
    std::string ToIso() const;
    /// "2026-05-10T12:00:00.0000000": always to the tick.
    std::string ToPreciseIso() const;

    DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.ticks); }
    DateTime operator-(TimeSpan span) const { return FromTicks(_ticks - span.ticks); }
    TimeSpan operator-(DateTime other) const { return {_ticks - other._ticks}; }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t _ticks = 0;
};

}  // namespace engine
