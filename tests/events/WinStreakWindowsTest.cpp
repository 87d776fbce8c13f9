#include <gtest/gtest.h>

#include "events/world_streak/WinStreakDatesManager.h"
#include "events/world_streak/WinStreakViews.h"

namespace game {
namespace {

// 28 December 2026 is a Monday.
DateTime On(int day, int hour, int minute = 0) {
    return DateTime(2026, 12, 28).AddDays(day - 1).AddHours(hour).AddMinutes(minute);
}

const std::vector<WinStreakRemoteConfig> kWindows = BuiltInWindows();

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
        const auto window = WinStreakDatesManager().GetCurrentEventConfig(c.moment, kWindows);
        EXPECT_EQ(window ? window->EventName : "", c.open);
    }
}

TEST(WinStreakWindowsTest, AWindowsDatesAreThoseOfItsOwnWeek) {
    const auto [start, end] = WinStreakDatesManager::DatesOf(kWindows[0], On(2, 10));
    EXPECT_EQ(start, On(1, 8));
    EXPECT_EQ(end, On(3, 22));
    // A window that would wrap over Sunday holds no moment.
    EXPECT_FALSE(WinStreakDatesManager::Contains({6, 1, 8, 22, 0, "Event2"}, On(7, 12)));
}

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
        const int podiums = WorldSections(world.numberOfPoints) * kPodiumsPerSection + 1;
        for (const WinStreakChestConfig& chest : world.chests) {
            EXPECT_GE(chest.index, 1);
            EXPECT_LE(chest.index, podiums) << "a world of " << world.numberOfPoints << " points";
        }
        // The last chest is on the end podium, so that claiming it completes the edition.
        EXPECT_EQ(world.chests.back().index, podiums);
    }
}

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
