/*
 * Checks when the world streak's windows are open, how long it is until one opens, where the
 * chests of the built-in worlds stand, and how times are written. Moments are built from a weekday
 * and an hour within one fixed week, so the results do not depend on the real clock. The calendar
 * tests take their windows from the built-in configuration and compare the shipped one with it.
 */
#include <gtest/gtest.h>

#include "core/util/GameExtensions.h"
#include "engine/assets/Assets.h"
#include "events/world_streak/WinStreakDatesManager.h"
#include "events/world_streak/WinStreakViews.h"
#include "platform/Device.h"

namespace game {
namespace {

// 28 December 2026 is a Monday.
DateTime On(int day, int hour, int minute = 0) {
    // Day 1 is the Monday itself, hence the minus one: On(3, 22) is Wednesday at 22:00. From day 5
    // on the dates fall in January 2027, so the week also crosses the end of a year.
    return DateTime(2026, 12, 28).AddDays(day - 1).AddHours(hour).AddMinutes(minute);
}

/// The world streak's windows of the built-in calendar.
const std::vector<RemoteEventConfig> kWindows = WinStreakDatesManager::Entries(RemoteActiveEventsConfig());

/// The world that a window of the calendar opens at that moment, or nothing.
std::string OpenAt(const std::vector<RemoteEventConfig>& windows, DateTime moment) {
    // The clock handed over gives the same moment whatever its flag, so the answer depends on
    // nothing but the argument.
    const auto entry = WinStreakDatesManager::EntryAt(windows, [&](bool) { return moment; });
    DateTime start, end;
    // The entry chosen counts just when its window is open at that moment. The dates are filled in
    // by the call but not needed here.
    if (!entry || !GameExtensions::GetIsEventActiveAndDates(*entry, moment, start, end)) return "";
    return WinStreakDatesManager::WorldOf(*entry);
}

// Event1 runs from Monday 8:00 to Wednesday 22:00 and Event2 from Saturday 8:00 to Sunday 22:00.
// The start belongs to the window and the end does not: 21:59 is open, 22:00 is closed. Nights in
// between stay open.
TEST(WinStreakWindowsTest, AWindowHoldsFromItsStartHourToJustBeforeItsEndHour) {
    struct Case {
        DateTime moment;
        std::string_view open;
    };
    for (const Case& c : std::vector<Case>{
             {On(1, 7, 59), ""},
             {On(1, 8), "Event1"},
             {On(2, 10), "Event1"},
             {On(3, 21, 59), "Event1"},
             {On(3, 22), ""},
             {On(4, 12), ""},
             {On(6, 8), "Event2"},
             {On(7, 21, 59), "Event2"},
             {On(7, 22), ""},
         }) {
        SCOPED_TRACE(c.moment.ToString());
        EXPECT_EQ(OpenAt(kWindows, c.moment), c.open);
    }
}

TEST(WinStreakWindowsTest, AWindowsDatesAreThoseOfItsOwnWeekAndTheShippedCalendarHasTheBuiltInWindows) {
    DateTime start, end;
    ASSERT_EQ(WinStreakDatesManager::WorldOf(kWindows.at(0)), "Event1");
    // Asked on Tuesday, the window gives the Monday before as its start and the Wednesday after as
    // its end.
    EXPECT_TRUE(GameExtensions::GetIsEventActiveAndDates(kWindows[0], On(2, 10), start, end));
    EXPECT_EQ(start, On(1, 8));
    EXPECT_EQ(end, On(3, 22));
    // Another event's entry, or one that is switched off, is none of the world streak's windows.
    RemoteActiveEventsConfig calendar;
    // Begins like a world streak entry but has no underscore and world after it, so a looser
    // comparison of the type would let it in.
    calendar.Events.push_back({.EventType = "WorldStreakBonus", .IsActive = true, .TimeType = "Daily"});
    calendar.Events.push_back({.EventType = "WorldStreak_Event3", .IsActive = false, .TimeType = "Daily"});
    EXPECT_EQ(WinStreakDatesManager::Entries(calendar).size(), kWindows.size());

    const TextTable shipped = LoadTextTable(Assets::Path("config/remote.json"));
    // The fallback has an empty event list. With the built-in one, a shipped calendar that lacks
    // its events would be filled from it and pass unnoticed.
    const auto shippedWindows = WinStreakDatesManager::Entries(
        FromJson<RemoteActiveEventsConfig>(shipped.at("events_config_v3"), RemoteActiveEventsConfig{.Events = {}}));
    // Equal sizes make the indexing below valid. The entries are then compared as JSON text, which
    // covers the fields that are written out.
    ASSERT_EQ(shippedWindows.size(), kWindows.size());
    for (size_t index = 0; index < kWindows.size(); ++index)
        EXPECT_EQ(ToJson(shippedWindows[index]), ToJson(kWindows[index]));
}

// From Thursday noon to Saturday 8:00 is 12 + 24 + 8 = 44 hours. On Monday at 9:00 that day's 8:00
// has passed, so the next is a week away less the one hour.
TEST(WinStreakWindowsTest, TheNextOpeningIsTheSoonestStartToComeAndAWeekAwayOnceItHasPassed) {
    struct Case {
        DateTime now;
        int day, hour;
        TimeSpan left;
    };
    for (const Case& c : std::vector<Case>{
             {On(4, 12), 6, 8, TimeSpan::FromHours(44)},
             {On(7, 7), 7, 8, TimeSpan::FromHours(1)},
             {On(1, 9), 1, 8, TimeSpan::FromDays(7) - TimeSpan::FromHours(1)},
             {On(1, 7), 1, 8, TimeSpan::FromHours(1)},
         }) {
        SCOPED_TRACE(c.now.ToString());
        EXPECT_EQ(WinStreakDatesManager::TimeLeftUntilDayAndHour(c.now, c.day, c.hour), c.left);
    }
}

TEST(WinStreakWindowsTest, EveryChestOfEachBuiltInWorldStandsOnAPodiumThatTheWorldHas) {
    for (const WinStreakEventConfig& world : BuiltInWorlds()) {
        // The sections' podiums plus one more, the end podium. Chest indices count from 1, so the
        // end podium's index equals the number of podiums.
        const int podiums = WorldSections(world.numberOfPoints) * kPodiumsPerSection + 1;
        for (const WinStreakChestConfig& chest : world.chests) {
            EXPECT_GE(chest.index, 1);
            EXPECT_LE(chest.index, podiums) << "a world of " << world.numberOfPoints << " points";
        }
        // The last chest is on the end podium, so that claiming it completes the edition.
        EXPECT_EQ(world.chests.back().index, podiums);
    }
}

// The button shows hours, minutes and seconds below one day, and days and hours from exactly one
// day on. The prizes take seconds and show one unit, dropping the rest: 5400 is an hour and a half
// but reads "1h". Four prizes leave out slot 2.
TEST(WinStreakWindowsTest, TimesReadAsTheButtonAndThePrizesShowThem) {
    EXPECT_EQ(WinStreakMainButtonView::FormatTimeSpan(TimeSpan::FromDays(1) - TimeSpan::FromSeconds(1)), "23:59:59");
    EXPECT_EQ(WinStreakMainButtonView::FormatTimeSpan(TimeSpan::FromDays(1)), "1d 0h");
    EXPECT_EQ(WinStreakPrizeController::FormatTime(18000), "5h");
    EXPECT_EQ(WinStreakPrizeController::FormatTime(5400), "1h");
    EXPECT_EQ(WinStreakPrizeController::FormatTime(1800), "30m");
    EXPECT_EQ(WinStreakPrizeController::SlotsFor(4), (std::vector<int>{0, 1, 3, 4}));
}

}  // namespace
}  // namespace game
