#include "events/progress_bar/EventBar.h"

namespace game {
namespace {

/// Checkpoints at 100, 200 and 400 on a bar 800 units long: two units a point.
EventBarConfig Bar() {
    return {{{100, {"None", {{"Coin", 1}}}}, {200, {"None", {{"Coin", 2}}}}, {400, {"Tier1", {{"Coin", 3}}}}}};
}

TEST(EventBarTest, TheFillRunsFromJustPastTheLastCheckpointReachedToJustShortOfTheNext) {
    const EventBarFill fill{.barLength = 800, .startOffset = 30};
    struct Case {
        int total;
        int lastReachedBefore;
        float width;
        int lastReachedAfter;
    };
    const Case cases[] = {
        {0, -1, 0, -1},                     // nothing earned: nothing shown
        {1, -1, 30 + 2 * 120.f / 200, -1},  // the first point jumps to the start offset
        {50, -1, 30 + 100 * 120.f / 200, -1},
        {100, -1, 225, 0},  // exactly at a checkpoint: reached, and 25 past it
        {150, 0, 225 + 100 * 125.f / 200, 0},
        {199, 0, 225 + 198 * 125.f / 200, 0},
        {320, -1, 425 + 240 * 325.f / 400, 1},  // two checkpoints reached in one step
        {400, 0, 800, 2},                       // the last one: in proportion
        {900, 1, 800, 2},                       // beyond it: the bar's length at most
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.total);
        int lastReached = test.lastReachedBefore;
        EXPECT_FLOAT_EQ(fill.Width(Bar(), test.total, lastReached), test.width);
        EXPECT_EQ(lastReached, test.lastReachedAfter);
    }
}

TEST(EventBarTest, ABarWithoutCheckpointsOrWithNothingToScaleByShowsNoFill) {
    const EventBarFill fill{.barLength = 800, .startOffset = 30};
    int lastReached = -1;
    EXPECT_EQ(fill.Width({}, 50, lastReached), 0);
    const EventBarConfig free{{{0, {}}, {0, {}}}};
    EXPECT_EQ(fill.Width(free, 50, lastReached), 0);
    EXPECT_EQ(lastReached, 1);
}

}  // namespace
}  // namespace game
