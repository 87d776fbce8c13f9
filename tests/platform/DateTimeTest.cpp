/*
 * Checks date arithmetic, parsing and formatting, and a clock moved on by frame times. Dates are
 * counted in ticks of 100 nanoseconds from the start of year 1, and results outside years 1 to
 * 9999 throw. Parsing is strict and reports bad text through an empty result instead of an
 * exception.
 */
#include <gtest/gtest.h>

#include "Prelude.h"
#include "platform/time/WallClock.h"

namespace game {
namespace {

TEST(DateTime, CountsTicksFromTheYearOne) {
    EXPECT_EQ(DateTime::MinValue().ToString(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime::MaxValue().ToString(), "12/31/9999 23:59:59");
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1'000'000'000'000), DateTime(2001, 9, 9, 1, 46, 40));

    // The span is 1447 days and 08:30:34. Years 1 to 3 use up 1095 days, and the remaining 352
    // lead to December 18 of year 4, a leap year like 2024 within the span.
    const TimeSpan elapsed = DateTime(2026, 12, 18, 8, 30, 34) - DateTime(2023, 1, 1);
    EXPECT_EQ((DateTime() + elapsed).ToString(), "12/18/0004 08:30:34");
}

TEST(DateTime, KnowsTheCalendar) {
    const DateTime leapDay(2024, 2, 29, 23, 5, 6);
    EXPECT_EQ(leapDay.Weekday(), DayOfWeek::Thursday);
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.AddHours(1).Date(), DateTime(2024, 3, 1));
    // February 2025 has no 29th, so the day is cut to the 28th and the time of day is kept.
    EXPECT_EQ(leapDay.AddMonths(12), DateTime(2025, 2, 28, 23, 5, 6));
    EXPECT_EQ(leapDay.AddMonths(-2), DateTime(2023, 12, 29, 23, 5, 6));

    const TimeSpan back = DateTime(2024, 2, 26, 19) - leapDay;
    // Each part of a negative span carries the sign: minus 3 days, 4 hours, 5 minutes and 6
    // seconds, not minus 4 days plus a remainder.
    EXPECT_EQ((std::array{back.Days(), back.Hours(), back.Minutes(), back.Seconds()}), (std::array{-3, -4, -5, -6}));
}

TEST(DateTime, ReadsAndWritesEachPattern) {
    // Month, day, hour, minute and second all differ, so swapped fields show up.
    const DateTime time(2026, 3, 1, 4, 5, 6);
    const std::pair<std::string_view, std::string_view> forms[] = {
        {DateTime::kGeneral, "03/01/2026 04:05:06"},
        {DateTime::kIso, "2026-03-01T04:05:06Z"},
        {DateTime::kHttp, "Sun, 01 Mar 2026 04:05:06 GMT"},
        {"dd/MM/yyyy HH:mm:ss", "01/03/2026 04:05:06"},
    };
    for (const auto& [pattern, text] : forms) {
        EXPECT_EQ(time.ToString(pattern), text);
        EXPECT_EQ(DateTime::Parse(text, pattern), time);
    }
}

TEST(DateTime, RefusesTextsThatAreNotExactlyADate) {
    for (const char* text :
         {"", "not a date", "02/29/2026 00:00:00", "13/01/2026 00:00:00", "01/01/0000 00:00:00", "01/01/2026 24:00:00",
          "01/01/2026 00:00:0", "01/01/2026 00:00:00 ", "-1/01/2026 00:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    // The letters "anF" occur where "Jan" and "Feb" meet, so a plain search in joined month names
    // would accept them.
    EXPECT_FALSE(DateTime::Parse("Sun, 01 anF 2026 04:05:06 GMT", DateTime::kHttp));
}

TEST(DateTime, ThrowsRatherThanWrapsAround) {
    EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime().AddMonths(-13), std::out_of_range);
    // This sum exceeds a signed 64-bit integer, so the range has to be checked before adding.
    EXPECT_THROW(DateTime::MaxValue() + TimeSpan::FromTicks(INT64_MAX), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixMilliseconds(INT64_MAX), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromDays(1e30), std::out_of_range);
    // NaN compares false with both limits, so a plain range test would let it through.
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::out_of_range);
}

TEST(WallClock, AScriptedClockFollowsTheFramesWithoutDrift) {
    WallClock clock({.start = DateTime(2026, 12, 31, 23), .utcOffset = TimeSpan::FromHours(-5)});
    // 216,000 frames make exactly one hour. A frame is 166,666 2/3 ticks, so dropping the fraction
    // each time would lose 14.4 milliseconds.
    for (int frame = 0; frame < 3600 * 60; ++frame) clock.Advance(1.0 / 60);
    EXPECT_EQ(clock.UtcNow(), DateTime(2027, 1, 1));
    EXPECT_EQ(clock.LocalNow(), DateTime(2026, 12, 31, 19));
    // Five hours before the minimum can't be represented; the result stays at the minimum instead
    // of throwing.
    EXPECT_EQ(clock.ToLocal(DateTime::MinValue()), DateTime::MinValue());
}

}  // namespace
}  // namespace game
