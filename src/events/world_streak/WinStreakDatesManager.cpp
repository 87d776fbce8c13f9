#include "events/world_streak/WinStreakDatesManager.h"

#include "core/storage/StoredValue.h"
#include "events/world_streak/WinStreakWorldKeys.h"
#include "platform/Device.h"

namespace game {
namespace {

using namespace WinStreakWorldKeys;

/// Nothing when the key was never set or holds no date of that form.
std::optional<DateTime> StoredDate(std::string_view key) {
    return DateTime::Parse(ReadStored(key, std::string()), kDateForm);
}

}  // namespace

DateTime WinStreakDatesManager::Now() {
    return Device::Current().Clock().LocalNow();
}

int WinStreakDatesManager::DayNumber(DateTime moment) {
    const int day = int(moment.Weekday());
    return day == 0 ? 7 : day;
}

bool WinStreakDatesManager::Contains(const WinStreakRemoteConfig& window, DateTime moment) {
    const int today = DayNumber(moment);
    const int hour = moment.Hour();
    if (today < window.DayOfTheWeekStart || today > window.DayOfTheWeekEnd) return false;
    if (today == window.DayOfTheWeekStart && hour < window.HourOfTheDayStart) return false;
    if (today == window.DayOfTheWeekEnd && hour >= window.HourOfTheDayEnd) return false;
    return true;
}

std::pair<DateTime, DateTime> WinStreakDatesManager::DatesOf(const WinStreakRemoteConfig& window, DateTime moment) {
    const int today = DayNumber(moment);
    const DateTime day = moment.Date();
    return {day.AddDays(window.DayOfTheWeekStart - today).AddHours(window.HourOfTheDayStart),
            day.AddDays(window.DayOfTheWeekEnd - today).AddHours(window.HourOfTheDayEnd)};
}

std::optional<WinStreakRemoteConfig> WinStreakDatesManager::GetCurrentEventConfig(
    DateTime now, const std::vector<WinStreakRemoteConfig>& windows) const {
    for (const WinStreakRemoteConfig& window : windows) {
        if (Contains(window, now)) return window;
    }
    return std::nullopt;
}

bool WinStreakDatesManager::InCurrentEventDates() const {
    const auto start = StoredDate(kStart), end = StoredDate(kEnd);
    const DateTime now = Now();
    return start && end && *start <= now && now <= *end;
}

bool WinStreakDatesManager::AreDatesSavedSameThatCurrentEvent(DateTime now,
                                                              const std::vector<WinStreakRemoteConfig>& windows) const {
    const auto start = StoredDate(kStart), end = StoredDate(kEnd);
    if (!start || !end) return false;
    return std::ranges::any_of(windows, [&](const WinStreakRemoteConfig& window) {
        return Contains(window, now) && DatesOf(window, now) == std::pair(*start, *end);
    });
}

std::string WinStreakDatesManager::GetNewEvent(DateTime now, const std::vector<WinStreakRemoteConfig>& windows) const {
    const auto window = GetCurrentEventConfig(now, windows);
    if (!window) return std::string(kNoActiveEvent);
    const auto [start, end] = DatesOf(*window, now);
    WriteStored(kStart, start.ToString(kDateForm));
    WriteStored(kEnd, end.ToString(kDateForm));
    WriteStored(kName, window->EventName);
    return window->EventName;
}

std::string WinStreakDatesManager::GetEventName() const {
    return ReadStored(kName, std::string(kNoActiveEvent));
}

DateTime WinStreakDatesManager::GetEndDate() const {
    return StoredDate(kEnd).value_or(Now());
}

TimeSpan WinStreakDatesManager::GetTimeToNextEvent(const std::vector<WinStreakRemoteConfig>& windows) const {
    std::optional<TimeSpan> soonest;
    for (const WinStreakRemoteConfig& window : windows) {
        const TimeSpan left = TimeLeftUntilDayAndHour(Now(), window.DayOfTheWeekStart, window.HourOfTheDayStart);
        if (!soonest || left < *soonest) soonest = left;
    }
    return soonest.value_or(TimeSpan::Zero());
}

TimeSpan WinStreakDatesManager::TimeLeftUntilDayAndHour(DateTime now, int targetDay, int targetHour) {
    int days = targetDay - DayNumber(now);
    if (days < 0) days += 7;
    if (days == 0) days = now.Hour() < targetHour ? 0 : 7;
    return now.Date().AddHours(targetHour).AddDays(days) - now;
}

}  // namespace game
