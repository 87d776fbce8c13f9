#pragma once

#include "platform/time/TimeSpan.h"

namespace platform {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A moment in the years 1 to 9999, in ticks of 100 ns from the first of January of the year 1. It carries no zone.
/// Whatever would leave that range, or name a day that does not exist, throws `std::out_of_range`.
class DateTime {
public:
    // Patterns know yyyy, MM, MMM, dd, ddd, HH, mm and ss; text in single quotes and everything else stands for itself.
    static constexpr std::string_view kGeneral = "MM/dd/yyyy HH:mm:ss";
    static constexpr std::string_view kIso = "yyyy-MM-ddTHH:mm:ssZ";
    static constexpr std::string_view kHttp = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";

    /// The minimum date.
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    static DateTime FromTicks(int64_t ticks);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    static int DaysInMonth(int year, int month);

    /// Nothing unless the whole text has exactly that pattern and names a real moment.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern = kGeneral);
    std::string ToString(std::string_view pattern = kGeneral) const;

    constexpr int64_t Ticks() const { return ticks_; }
    int64_t UnixMilliseconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// From 1.
    int DayOfYear() const;
    DayOfWeek Weekday() const;
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }

    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int count) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    auto operator<=>(const DateTime&) const = default;
    friend std::ostream& operator<<(std::ostream& stream, DateTime time);

private:
    int64_t ticks_ = 0;
};

}  // namespace platform
