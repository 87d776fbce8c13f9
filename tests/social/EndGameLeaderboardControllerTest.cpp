/*
 * Checks the cycle number computed from a UTC time, on both sides of a boundary and far from the
 * first cycle.
 */
#include <gtest/gtest.h>

#include "social/endgame/EndGameLeaderboardController.h"

namespace game {
namespace {

TEST(EndGameLeaderboardController, ANewCycleBeginsEveryTwoWeeksAtEightInTheMorning) {
    // 29 December 2026 lies 728 days, or 52 whole cycles, after the first start, hence 53.
    const struct {
        DateTime utc;
        int cycle;
    } cases[] = {
        {DateTime(2024, 12, 31, 8, 0, 0), 1},   {DateTime(2025, 1, 14, 7, 59, 59), 1},
        {DateTime(2025, 1, 14, 8, 0, 0), 2},    {DateTime(2025, 1, 28, 8, 0, 0), 3},
        {DateTime(2026, 12, 29, 12, 0, 0), 53},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EndGameLeaderboardController::CycleNumber(c.utc), c.cycle) << c.utc.ToString();
}

}  // namespace
}  // namespace game
