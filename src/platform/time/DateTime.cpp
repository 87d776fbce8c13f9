/*
 * Converts between a count of ticks and calendar dates, and between dates and text. Calendar
 * questions go through `DayOf`, which turns ticks into a `std::chrono` day, while arithmetic works
 * on ticks and returns through `FromTicks`, where the range is checked. Reading and writing text
 * share `WalkPattern` and one table of tokens, so both understand the same patterns.
 */
#include "platform/time/DateTime.h"

#include <charconv>
#include <chrono>
#include <ostream>

namespace platform {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr int64_t kDayCount = (chrono::sys_days(chrono::year(kLastYear + 1) / 1 / 1) - kFirstDay).count();
// The last tick of 31 December 9999, one before the year 10000 begins.
constexpr int64_t kMaxTicks = kDayCount * TimeSpan::kTicksPerDay - 1;

// The defaults stand in for whatever a pattern leaves out: "2024" read with "yyyy" gives midnight
// on 1 January 2024.
struct Parts {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    /// From 1 for Sunday.
    int weekday = 1;
};

/// A stretch of a pattern that stands for one part: as that many digits, or as one of a row of three-letter names.
struct Token {
    std::string_view letters;
    int Parts::* part;
    std::string_view names;
};

constexpr size_t kNameLength = 3;
// Longer tokens come before those they begin with.
constexpr Token kTokens[] = {
    {"yyyy", &Parts::year}, {"MMM", &Parts::month, "JanFebMarAprMayJunJulAugSepOctNovDec"},
    {"MM", &Parts::month},  {"ddd", &Parts::weekday, "SunMonTueWedThuFriSat"},
    {"dd", &Parts::day},    {"HH", &Parts::hour},
    {"mm", &Parts::minute}, {"ss", &Parts::second},
};

// Splits the pattern from left to right into tokens and single literal characters. A quote only
// switches quoting on or off and is not reported itself, so "dd 'dd'" gives the token dd, then a
// space, d and d as literals.
template <class OnToken, class OnLiteral>
void WalkPattern(std::string_view pattern, OnToken onToken, OnLiteral onLiteral) {
    bool quoted = false;
    while (!pattern.empty()) {
        const Token* token = std::ranges::find_if(kTokens, [&](auto& t) { return pattern.starts_with(t.letters); });
        if (!quoted && token != std::end(kTokens)) {
            onToken(*token);
            pattern.remove_prefix(token->letters.size());
            continue;
        }
        if (pattern.front() == '\'') {
            quoted = !quoted;
        } else {
            onLiteral(pattern.front());
        }
        pattern.remove_prefix(1);
    }
}

std::optional<int> ReadToken(const Token& token, std::string_view text) {
    if (text.size() != token.letters.size()) return {};
    if (!token.names.empty()) {
        const size_t at = token.names.find(text);
        // A match must start on a name boundary: "Mar" is found at 6 and gives month 3, while
        // "anF" is found at 1 and is refused.
        if (at == std::string_view::npos || at % kNameLength != 0) return {};
        return int(at / kNameLength) + 1;
    }
    // Being unsigned, the number refuses a minus sign; the check of the end pointer refuses text
    // such as "1x".
    unsigned number = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, number).ptr != end) return {};
    return int(number);
}

bool Exists(const Parts& parts) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    // The month is checked before the day because `DaysInMonth` throws for a month outside 1 to
    // 12, and `Parse` must answer nothing instead.
    return within(parts.year, 1, kLastYear) && within(parts.month, 1, 12) &&
           within(parts.day, 1, DateTime::DaysInMonth(parts.year, parts.month)) && within(parts.hour, 0, 23) &&
           within(parts.minute, 0, 59) && within(parts.second, 0, 59);
}

chrono::sys_days DayOf(DateTime time) {
    return kFirstDay + chrono::days(time.Ticks() / TimeSpan::kTicksPerDay);
}

[[noreturn]] void ThrowNoSuchDate() {
    throw std::out_of_range("there is no such date");
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!Exists({year, month, day, hour, minute, second})) ThrowNoSuchDate();
    const chrono::sys_days date = chrono::year(year) / month / day;
    ticks_ = (date - kFirstDay).count() * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
             minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::MaxValue() {
    return FromTicks(kMaxTicks);
}

DateTime DateTime::FromTicks(int64_t ticks) {
    // Sums and differences with a `TimeSpan` end here too, so a result before year 1 or after 9999
    // throws.
    if (ticks < 0 || ticks > kMaxTicks) ThrowNoSuchDate();
    DateTime time;
    time.ticks_ = ticks;
    return time;
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    int64_t ticks = 0;
    if (__builtin_mul_overflow(milliseconds, TimeSpan::kTicksPerMillisecond, &ticks)) ThrowNoSuchDate();
    return UnixEpoch() + TimeSpan::FromTicks(ticks);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) ThrowNoSuchDate();
    return int(unsigned((chrono::year(year) / month / chrono::last).day()));
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    Parts parts;
    bool matches = true;
    // Near the end of the text this takes fewer characters than asked for, or none; the callers
    // then see a mismatch instead of reading past the end.
    const auto take = [&](size_t length) {
        const std::string_view taken = text.substr(0, length);
        text.remove_prefix(taken.size());
        return taken;
    };
    WalkPattern(
        pattern,
        [&](const Token& token) {
            const std::optional<int> value = ReadToken(token, take(token.letters.size()));
            matches &= value.has_value();
            // The walk goes on after a mismatch; the 0 is a filler that goes unused, since
            // `matches` is already false.
            parts.*token.part = value.value_or(0);
        },
        [&](char literal) { matches &= take(1).starts_with(literal); });
    // Text left over is a mismatch too. `Exists` turns away dates such as 30 February, for which
    // the constructor would throw.
    if (!matches || !text.empty() || !Exists(parts)) return {};
    return DateTime(parts.year, parts.month, parts.day, parts.hour, parts.minute, parts.second);
}

std::string DateTime::ToString(std::string_view pattern) const {
    const Parts parts{Year(), Month(), Day(), Hour(), Minute(), Second(), int(Weekday()) + 1};
    std::string text;
    WalkPattern(
        pattern,
        [&](const Token& token) {
            const int value = parts.*token.part;
            if (token.names.empty()) {
                text += fmt::format("{:0{}}", value, token.letters.size());
            } else {
                // Values count from 1, so month 3 starts at offset 6 and gives "Mar".
                text += token.names.substr((value - 1) * kNameLength, kNameLength);
            }
        },
        [&](char literal) { text += literal; });
    return text;
}

int64_t DateTime::UnixMilliseconds() const {
    return (*this - UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond;
}

int DateTime::Year() const {
    return int(chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return int(unsigned(chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
    return int(unsigned(chrono::year_month_day(DayOf(*this)).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::Weekday() const {
    return DayOfWeek(chrono::weekday(DayOf(*this)).c_encoding());
}

DateTime DateTime::AddMonths(int count) const {
    // Months are counted from year 0 so that division carries into the year. For 31 January 2024
    // plus 1 this is 2024 * 12 + 0 + 1 = 24289, which gives year 2024, remainder 1 and so month 2;
    // the day is cut from 31 to 29, and the time of day is added back.
    const int64_t months = int64_t(Year()) * 12 + Month() - 1 + count;
    const int year = int(months / 12);
    const int month = int(months % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The `TimeSpan` sum catches 64-bit overflow before `FromTicks` checks the calendar range.
    return FromTicks((TimeSpan::FromTicks(ticks_) + span).Ticks());
}

std::ostream& operator<<(std::ostream& stream, DateTime time) {
    return stream << time.ToString();
}

}  // namespace platform
