#pragma once
// The calendar of the live events.

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// The kinds of calendar entry that the game has always had. A live event whose folder holds all of it names its own
/// entry by the name it gives `LiveEvent`, as the shark chase, the pass and the wheel do, and a new one leaves this
/// list as it is.
enum class RemoteEventType {
    DynamicQuest,
    LadderOffer_Default,
    LadderOffer_ZigZag,
    WinStreak,
    SharkChase,
    BattlePass,
    WonderWheel,
    LuckySlot,
    TaskEvent,
    LadderOffer_Wheel,
};

/// The calendar's name of each kind, in the order of the list above.
inline constexpr std::array kRemoteEventTypeNames = {
    "DynamicQuest", "LadderOffer_Default", "LadderOffer_ZigZag", "WinStreak", "SharkChase",
    "BattlePass",   "WonderWheel",         "LuckySlot",          "TaskEvent", "LadderOffer_Wheel"};

inline std::string ToString(RemoteEventType type) {
    return kRemoteEventTypeNames.at(size_t(type));
}

/// When one event runs; `GameExtensions::GetIsEventActiveAndDates` turns it into dates.
struct RemoteEventConfig {
    /// The name of a `RemoteEventType`, or of a live event that names its own.
    std::string EventType;
    bool IsActive = false;
    /// "Daily", "Weekly", "Biweekly", "Monthly" or "Date".
    std::string TimeType;
    bool UseLocalTime = false;
    /// English weekday names.
    std::string StartDay;
    std::string EndDay;
    int StartHour = 0;
    int EndHour = 0;
    /// As "dd/MM/yyyy HH:mm:ss".
    std::string StartDate;
    std::string EndDate;
    int StartLevel = 0;
    JSON_FIELDS(EventType, IsActive, TimeType, UseLocalTime, StartDay, EndDay, StartHour, EndHour, StartDate, EndDate,
                StartLevel)
};

struct RemoteActiveEventsConfig {
    std::vector<RemoteEventConfig> Events = {
        {
            .EventType = "DynamicQuest",
            .TimeType = "Date",
            .UseLocalTime = true,
            .StartDay = "Wednesday",
            .EndDay = "Saturday",
            .StartHour = 10,
            .EndHour = 22,
            .StartDate = "01/05/2024 23:59:59",
            .EndDate = "15/05/2024 23:59:59",
        },
        // The world streak's two weekly windows, each of which opens its own world; its record switches it on.
        {
            .EventType = "WorldStreak_Event1",
            .IsActive = true,
            .TimeType = "Weekly",
            .UseLocalTime = true,
            .StartDay = "Monday",
            .EndDay = "Wednesday",
            .StartHour = 8,
            .EndHour = 22,
            .StartLevel = 3,
        },
        {
            .EventType = "WorldStreak_Event2",
            .IsActive = true,
            .TimeType = "Weekly",
            .UseLocalTime = true,
            .StartDay = "Saturday",
            .EndDay = "Sunday",
            .StartHour = 8,
            .EndHour = 22,
            .StartLevel = 5,
        },
    };
    JSON_FIELDS(Events)
};

}  // namespace game
