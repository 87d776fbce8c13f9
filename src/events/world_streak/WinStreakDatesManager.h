#pragma once

#include "Prelude.h"
#include "events/world_streak/WinStreakWorldConfig.h"
#include "platform/time/DateTime.h"

namespace game {

/// The weekly windows of the world edition, on the device's own clock, and the window stored with its progress.
class WinStreakDatesManager {
public:
    static constexpr std::string_view kNoActiveEvent = "No active event";

    static DateTime Now();
    /// Monday 1 to Sunday 7.
    static int DayNumber(DateTime moment);
    static bool Contains(const WinStreakRemoteConfig& window, DateTime moment);
    /// The start and end of the window around `moment`, in its week.
    static std::pair<DateTime, DateTime> DatesOf(const WinStreakRemoteConfig& window, DateTime moment);

    std::optional<WinStreakRemoteConfig> GetCurrentEventConfig(DateTime now,
                                                               const std::vector<WinStreakRemoteConfig>& windows) const;
    bool InCurrentEventDates() const;
    bool AreDatesSavedSameThatCurrentEvent(DateTime now, const std::vector<WinStreakRemoteConfig>& windows) const;
    /// Stores the window that holds now and answers its name, or `kNoActiveEvent`.
    std::string GetNewEvent(DateTime now, const std::vector<WinStreakRemoteConfig>& windows) const;
    std::string GetEventName() const;
    DateTime GetEndDate() const;
    TimeSpan GetTimeToNextEvent(const std::vector<WinStreakRemoteConfig>& windows) const;
    static TimeSpan TimeLeftUntilDayAndHour(DateTime now, int targetDay, int targetHour);
};

}  // namespace game
