/*
 * Works out the current time window of a remotely configured event, and holds small helpers for
 * texts, numbers, animation loops and interface layout. For an event, `CurrentWindow` picks a rule
 * by `TimeType`, and the public methods test the time against the window it returns. A missing
 * window means either a faulty entry, which is logged, or an off week of a biweekly event, which
 * is not. The animation loop keeps its handle on the animator's object, so a later call can find
 * it and end it.
 */
#include "core/util/GameExtensions.h"

#include <fmt/ranges.h>

#include "core/config/RemoteEventConfig.h"
#include "core/time/TamsikTime.h"

namespace game {
namespace {

constexpr int kDaysInWeek = 7;

struct Window {
    DateTime start;
    DateTime end;
};

std::optional<Window> WrongDate(const RemoteEventConfig& config) {
    Log::Error("{} WRONG DATE!", config.EventType);
    return std::nullopt;
}

std::optional<DateTime> ParseDate(const std::string& text) {
    return DateTime::Parse(text, GameExtensions::kRemoteDatePattern);
}

// The position in the list is the `DayOfWeek` value, so the names must stay in this order with
// Sunday first. The match is exact, including case.
std::optional<DayOfWeek> ParseWeekday(std::string_view name) {
    constexpr std::array<std::string_view, kDaysInWeek> kNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                                  "Thursday", "Friday", "Saturday"};
    const auto found = std::ranges::find(kNames, name);
    return found == kNames.end() ? std::nullopt : std::optional(DayOfWeek(found - kNames.begin()));
}

/// Weeks begin on Monday, and the first is the first with four days in the year. Unlike in ISO numbering, the last
/// days of December never count as week 1.
int WeekOfYear(DateTime date) {
    const DateTime newYear(date.Year(), 1, 1);
    int firstMonday = (int(DayOfWeek::Monday) - int(newYear.Weekday()) + kDaysInWeek) % kDaysInWeek;
    // Four or more days before the first Monday make up week 1 themselves, so that week began in
    // the old year. 1 January 2020 was a Wednesday: the first Monday is 5 days on, and 5 becomes
    // -2, which is 30 December 2019.
    if (firstMonday >= 4) firstMonday -= kDaysInWeek;
    const int days = date.DayOfYear() - 1 - firstMonday;
    // Days before week 1 belong to the last week of the year before. For 3 January 2021
    // `firstMonday` is 3 and `days` is -1, so the answer is that of 31 December 2020, week 53.
    return days >= 0 ? days / kDaysInWeek + 1 : WeekOfYear(newYear.AddDays(-1));
}

// The end hour is included in full: hours 0 and 23 give 00:00:01 to 23:59:59. Over several days
// the window runs without a break, and the hours only trim its first and last day.
Window DaysWindow(const RemoteEventConfig& config, DateTime firstDay, DateTime lastDay) {
    return {firstDay.AddHours(config.StartHour).AddSeconds(1), lastDay.AddHours(config.EndHour + 1.0).AddSeconds(-1)};
}

std::optional<Window> WeeklyWindow(const RemoteEventConfig& config, DateTime now) {
    const auto first = ParseWeekday(config.StartDay);
    const auto last = ParseWeekday(config.EndDay);
    if (!first || !last) return WrongDate(config);
    const DateTime firstDay = GameExtensions::GetPreviousWeekday(now, *first).Date();
    // A last day that is not after the first in `DayOfWeek` order falls in the following week.
    // Friday to Monday is 1 - 5 + 7 = 3 days, and Monday to Monday is a full 7.
    const int days = int(*last) - int(*first) + (*last <= *first ? kDaysInWeek : 0);
    return Window{firstDay.AddHours(config.StartHour), firstDay.AddDays(days).AddHours(config.EndHour)};
}

std::optional<Window> BiweeklyWindow(const RemoteEventConfig& config, DateTime now) {
    const auto start = ParseDate(config.StartDate);
    if (!start) return WrongDate(config);
    int weeks = WeekOfYear(now) - WeekOfYear(*start);
    // Week numbers start again with the year, so the number of the start year's last week is
    // added. From week 50 to week 2 of the next year, with 31 December in week 52, it is 2 - 50 +
    // 52 = 4 weeks: even, so the event is on.
    if (start->Year() < now.Year()) weeks += WeekOfYear({start->Year(), 12, 31});
    return weeks % 2 == 0 ? WeeklyWindow(config, now) : std::nullopt;
}

/// Whether the hours at which the window opens and closes are hours of a day.
bool HoursOfADay(const RemoteEventConfig& config) {
    return config.StartHour >= 0 && config.StartHour <= 23 && config.EndHour >= 0 && config.EndHour <= 23;
}

std::optional<Window> CurrentWindow(const RemoteEventConfig& config, DateTime now) {
    static constexpr std::string_view kByHours[] = {"Daily", "Monthly", "Weekly", "Biweekly"};
    // Only these types use the hours. Any other type takes its window from the two dates as
    // written, so its hours are not checked.
    if (std::ranges::find(kByHours, config.TimeType) != std::end(kByHours) && !HoursOfADay(config))
        return WrongDate(config);
    if (config.TimeType == "Daily") return DaysWindow(config, now.Date(), now.Date());
    if (config.TimeType == "Monthly") {
        const DateTime firstDay(now.Year(), now.Month(), 1);
        return DaysWindow(config, firstDay, firstDay.AddMonths(1).AddDays(-1));
    }
    if (config.TimeType == "Weekly") return WeeklyWindow(config, now);
    if (config.TimeType == "Biweekly") return BiweeklyWindow(config, now);

    const auto start = ParseDate(config.StartDate);
    const auto end = ParseDate(config.EndDate);
    return start && end ? Window{*start, *end} : WrongDate(config);
}

/// Keeps the loop of the animator on its object.
class ClipLoop : public Component {
public:
    RoutineHandle routine;
};

// The parameters are taken by value because the routine outlives the call that starts it. The
// animator is tested again after every wait, since it may have gone or been hidden meanwhile, and
// a loop that has ended does not resume by itself.
Routine RepeatClip(Ref<Animator> animator, std::string name, float seconds) {
    while (animator && animator->IsActive()) {
        animator->Play(name);
        co_await Seconds(seconds);
    }
}

/// `side` is 0 for the lower side along that axis and 1 for the upper.
void MoveSide(Object& node, int axis, float side, float offset) {
    RectTransform& rect = node.rect.value();
    Vec2 position = node.AnchoredPosition();
    // The bracket is where the side lies now. With pivot 0.5, size 100 and position 0, the lower
    // side is at -50, so an offset of 10 gives a shift of 60.
    const float shift = offset - (position[axis] + (side - rect.pivot[axis]) * rect.sizeDelta[axis]);
    rect.sizeDelta[axis] += Lerp(-shift, shift, side);
    // The pivot follows by just the share that keeps the opposite side in place. In that example
    // the size becomes 40 and the position 30, so the sides lie at 10 and, as before, at 50.
    position[axis] += shift * Lerp(1 - rect.pivot[axis], rect.pivot[axis], side);
    node.SetAnchoredPosition(position);
}

}  // namespace

bool GameExtensions::GetIsEventActiveAndDates(const RemoteEventConfig& config, DateTime& startDate, DateTime& endDate) {
    return GetIsEventActiveAndDates(config, TamsikTime::Instance()->NowTime(config.UseLocalTime), startDate, endDate);
}

bool GameExtensions::GetIsEventActiveAndDates(const RemoteEventConfig& config, DateTime now, DateTime& startDate,
                                              DateTime& endDate) {
    // Without a window both dates are the minimum date, and since the end is exclusive the test
    // below fails for any `now`.
    const Window window = CurrentWindow(config, now).value_or(Window{});
    startDate = window.start;
    endDate = window.end;
    return startDate <= now && now < endDate;
}

DateTime GameExtensions::GetPreviousWeekday(DateTime start, DayOfWeek day) {
    // The remainder keeps the sign of the dividend, so taking off a week first gives -6 to 0 and
    // never a day ahead. From a Wednesday back to Friday it is (5 - 3 - 7) % 7 = -5, and the same
    // weekday gives 0.
    return start.AddDays((int(day) - int(start.Weekday()) - kDaysInWeek) % kDaysInWeek);
}

std::string GameExtensions::ConvertTimeSpanAsHoursToText(TimeSpan span) {
    span = std::max(span, TimeSpan::Zero());
    const int hours = span.Days() * 24 + span.Hours();
    const std::string minutesAndSeconds = fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
    return hours > 0 ? fmt::format("{:02}:{}", hours, minutesAndSeconds) : minutesAndSeconds;
}

std::string GameExtensions::FormatNumber(float num) {
    // Scaling by ten before rounding keeps one decimal: 1540 in thousands is 15.4, then 15, then
    // 1.5.
    const auto toOneDecimal = [](double value, double unit) { return std::round(value * 10 / unit) / 10; };
    if (num >= 1e6f) return fmt::format("{}M", toOneDecimal(num, 1e6));
    if (num >= 1e3f) return fmt::format("{}K", toOneDecimal(num, 1e3));
    return fmt::format("{}", toOneDecimal(num, 1));
}

float GameExtensions::Remap(float value, float from1, float to1, float from2, float to2) {
    // `from1` and `to1` must differ, as their difference is the divisor.
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

std::string GameExtensions::GetSaveString(const std::vector<int>& levels) {
    return fmt::format("{}", fmt::join(levels, ","));
}

float GameExtensions::GetAnimationLength(Ref<Animator> animator, const std::string& animationName) {
    return animator->HasClip(animationName) ? animator->Length(animationName) : 0;
}

void GameExtensions::SkeletonLoopAnim(Ref<Animator> animator, const std::string& animName, float loopWaitTime) {
    const auto loop = animator->SceneObject()->FindOrAdd<ClipLoop>();
    // Without this the earlier loop would go on and keep restarting its own clip over the new one.
    loop->routine.Stop();
    loop->routine = Host()->StartRoutine(RepeatClip(animator, animName, loopWaitTime));
}

void GameExtensions::SetLeft(const Target& node, float left) {
    MoveSide(*node, 0, 0, left);
}

// Positions grow to the right, so a distance inwards from the upper anchor is negative. `SetTop`
// negates for the same reason.
void GameExtensions::SetRight(const Target& node, float right) {
    MoveSide(*node, 0, 1, -right);
}

void GameExtensions::SetTop(const Target& node, float top) {
    MoveSide(*node, 1, 1, -top);
}

void GameExtensions::SetBottom(const Target& node, float bottom) {
    MoveSide(*node, 1, 0, bottom);
}

}  // namespace game
