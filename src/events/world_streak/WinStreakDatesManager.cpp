/*
 * Picks the calendar entries of one weekly event, works out which of them is open and how long
 * until the next one starts, and keeps the current window's start, end and world in stored values.
 * EntryAt and GetTimeToNextEvent both take a list such as Entries returns, and ask the caller's
 * function for the time, so that each entry is read on the clock it names. Nothing is cached: the
 * stored values are the only state.
 */
#include "events/world_streak/WinStreakDatesManager.h"

#include "core/storage/StoredValue.h"
#include "core/util/GameExtensions.h"
#include "events/world_streak/WinStreakWorldKeys.h"

namespace game {
namespace {

using namespace WinStreakWorldKeys;

constexpr std::string_view kEntryPrefix = "WorldStreak_";

/// Monday 1 to Sunday 7, or nothing for a name that is no English weekday.
std::optional<int> DayNumberOf(std::string_view weekday) {
    constexpr std::array<std::string_view, 7> kNames = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                        "Friday", "Saturday", "Sunday"};
    // The match is exact, so "monday" finds no day. "Wednesday" is at index 2 and gives 3.
    const auto found = std::ranges::find(kNames, weekday);
    return found == kNames.end() ? std::nullopt : std::optional(int(found - kNames.begin()) + 1);
}

}  // namespace

// "WorldStreak_Event1" gives "Event1". The bare prefix gives an empty name, just as another
// event's entry does, and Entries drops both.
std::string WinStreakDatesManager::WorldOf(const RemoteEventConfig& entry) {
    if (!entry.EventType.starts_with(kEntryPrefix)) return {};
    return entry.EventType.substr(kEntryPrefix.size());
}

std::vector<RemoteEventConfig> WinStreakDatesManager::Entries(const RemoteActiveEventsConfig& calendar) {
    std::vector<RemoteEventConfig> entries;
    for (const RemoteEventConfig& entry : calendar.Events) {
        if (entry.IsActive && !WorldOf(entry).empty()) entries.push_back(entry);
    }
    return entries;
}

std::optional<RemoteEventConfig> WinStreakDatesManager::EntryAt(const std::vector<RemoteEventConfig>& entries,
                                                                const std::function<DateTime(bool isLocalTime)>& now) {
    for (const RemoteEventConfig& entry : entries) {
        DateTime start, end;
        if (GameExtensions::GetIsEventActiveAndDates(entry, now(entry.UseLocalTime), start, end)) return entry;
    }
    if (entries.empty()) return std::nullopt;
    return entries.front();
}

int WinStreakDatesManager::DayNumber(DateTime moment) {
    const int day = int(moment.Weekday());
    // Sunday comes as 0 and must be 7 here, or it would not match the numbers of DayNumberOf.
    return day == 0 ? 7 : day;
}

TimeSpan WinStreakDatesManager::GetTimeToNextEvent(const std::vector<RemoteEventConfig>& entries,
                                                   const std::function<DateTime(bool isLocalTime)>& now) {
    std::optional<TimeSpan> soonest;
    for (const RemoteEventConfig& entry : entries) {
        const std::optional<int> day = DayNumberOf(entry.StartDay);
        // A start hour that is no hour of a day opens no window either.
        if (entry.TimeType != "Weekly" || !day || entry.StartHour < 0 || entry.StartHour > 23) continue;
        const TimeSpan left = TimeLeftUntilDayAndHour(now(entry.UseLocalTime), *day, entry.StartHour);
        if (!soonest || left < *soonest) soonest = left;
    }
    // Zero can stand for "no window", because the time to a real start is more than zero.
    return soonest.value_or(TimeSpan::Zero());
}

// From Wednesday 10:00 to Monday at 8: 1 - 3 is -2, which wraps to 5 days, and Monday 08:00 less
// now leaves 4 days 22 hours.
TimeSpan WinStreakDatesManager::TimeLeftUntilDayAndHour(DateTime now, int targetDay, int targetHour) {
    int days = targetDay - DayNumber(now);
    if (days < 0) days += 7;
    // On the target day itself, a start hour already reached means next week's: at 08:00 sharp
    // with target 8 the answer is seven full days.
    if (days == 0) days = now.Hour() < targetHour ? 0 : 7;
    return now.Date().AddHours(targetHour).AddDays(days) - now;
}

DateTime WinStreakDatesManager::StoredEnd() {
    // Text that does not parse as a date reads as the minimum date, so callers need no separate
    // error case.
    return DateTime::Parse(ReadStored(kEnd, std::string()), kDateForm).value_or(DateTime::MinValue());
}

void WinStreakDatesManager::StoreEnd(DateTime end) {
    WriteStored(kEnd, end == DateTime::MinValue() ? std::string() : end.ToString(kDateForm));
}

void WinStreakDatesManager::StoreNewWindow(DateTime start) {
    WriteStored(kStart, start.ToString(kDateForm));
    StoreWorld(std::string());
}

void WinStreakDatesManager::StoreWorld(const std::string& world) {
    WriteStored(kName, world);
}

std::string WinStreakDatesManager::StoredWorld() {
    return ReadStored(kName, std::string(kNoActiveEvent));
}

}  // namespace game
