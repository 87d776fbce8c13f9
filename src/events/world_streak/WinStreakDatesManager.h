#pragma once

#include "Prelude.h"
#include "core/config/RemoteEventConfig.h"
#include "platform/time/DateTime.h"

namespace game {

/// The weekly windows of the world edition: the entries of the events calendar named "WorldStreak_" and the world
/// that each opens, "WorldStreak_Event1" for the first world. The window stored with the progress is kept under the
/// keys of `WinStreakWorldKeys`.
class WinStreakDatesManager {
public:
    /// The name under which the edition runs its life.
    static constexpr std::string_view kCalendarName = "WorldStreak";
    static constexpr std::string_view kNoActiveEvent = "No active event";

    /// The world that a calendar entry opens, or nothing for an entry of another event.
    static std::string WorldOf(const RemoteEventConfig& entry);
    /// The world streak's entries of the calendar that are switched on, in its order.
    static std::vector<RemoteEventConfig> Entries(const RemoteActiveEventsConfig& calendar);
    /// The first of the entries whose window holds the time that `now` gives, for a local entry or not; else the first
    /// entry, whose window is then shut.
    static std::optional<RemoteEventConfig> EntryAt(const std::vector<RemoteEventConfig>& entries,
                                                    const std::function<DateTime(bool isLocalTime)>& now);

    /// Monday 1 to Sunday 7.
    static int DayNumber(DateTime moment);
    /// Until the soonest start of a weekly window, zero for none; entries of other kinds of window are left out.
    static TimeSpan GetTimeToNextEvent(const std::vector<RemoteEventConfig>& entries,
                                       const std::function<DateTime(bool isLocalTime)>& now);
    static TimeSpan TimeLeftUntilDayAndHour(DateTime now, int targetDay, int targetHour);

    /// The stored window's end, the minimum date when none is stored.
    static DateTime StoredEnd();
    static void StoreEnd(DateTime end);
    /// Stores the start of a new window, whose world is stored once it is first built.
    static void StoreNewWindow(DateTime start);
    static void StoreWorld(const std::string& world);
    /// The stored window's world, or `kNoActiveEvent`.
    static std::string StoredWorld();
};

}  // namespace game
