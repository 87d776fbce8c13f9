/*
 * Keeps a duration as one signed 64-bit tick count and derives its parts and totals by division.
 * The factories that take a double share FromUnits, while FromTicks stores its number as it is.
 * Negation and the compound operators go through binary plus and minus, so they share the range
 * handling of those two.
 */
#pragma once

#include "engine/base/Standard.h"

namespace platform {

/// A signed duration in ticks of 100 ns. Whatever would leave that range throws `std::out_of_range`.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromMilliseconds(double count) { return FromUnits(count, kTicksPerMillisecond); }
    static TimeSpan FromSeconds(double count) { return FromUnits(count, kTicksPerSecond); }
    static TimeSpan FromMinutes(double count) { return FromUnits(count, kTicksPerMinute); }
    static TimeSpan FromHours(double count) { return FromUnits(count, kTicksPerHour); }
    static TimeSpan FromDays(double count) { return FromUnits(count, kTicksPerDay); }

    constexpr int64_t Ticks() const { return ticks_; }

    // The parts of the duration, each with its sign.
    int Days() const { return int(ticks_ / kTicksPerDay); }
    // Division cuts towards zero and the remainder takes the sign of the ticks, so -90 minutes
    // give Hours() -1 and Minutes() -30.
    int Hours() const { return int(ticks_ / kTicksPerHour % 24); }
    int Minutes() const { return int(ticks_ / kTicksPerMinute % 60); }
    int Seconds() const { return int(ticks_ / kTicksPerSecond % 60); }

    // The ticks become a double before the division, which keeps the fraction: 36 hours are 1.5
    // here but 1 from Days().
    double TotalDays() const { return double(ticks_) / kTicksPerDay; }
    double TotalHours() const { return double(ticks_) / kTicksPerHour; }
    double TotalMinutes() const { return double(ticks_) / kTicksPerMinute; }
    double TotalSeconds() const { return double(ticks_) / kTicksPerSecond; }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    // Subtracts from zero rather than negating ticks_, because the smallest int64_t has no
    // positive counterpart.
    TimeSpan operator-() const { return Zero() - *this; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    static TimeSpan FromUnits(double count, int64_t ticksPerUnit);

    int64_t ticks_ = 0;
};

}  // namespace platform
