/*
 * Checks how a task's ID is taken apart into keys and a target, how its description is filled in,
 * and what the built-in task lists contain. Tables of IDs go through ParseTask, and the parsed
 * task is what TaskDescription works from. The last test reads an empty configuration, so changes
 * to the built-in values show up there.
 */
#include <gtest/gtest.h>

#include "events/task_event/TaskEventConfig.h"
#include "platform/json/Records.h"

namespace game {
namespace {

// An ID is a kind, mostly a qualifier, and a target number, joined by underscores. The key to
// count by drops "Any" and the hyphens; the key to track by keeps both. So
// UseBooster_Pick-Passenger_2 counts UseBooster_PickPassenger but is tracked as
// UseBooster_Pick-Passenger.
TEST(TaskEventConfigTest, ATaskIDGivesTheKeyItCountsAndTheKeyItIsTrackedBy) {
    const struct {
        const char* id;
        const char* taskKey;
        const char* trackingKey;
        int target;
    } cases[] = {
        {"SeatPassenger_Purple_5", "SeatPassenger_Purple", "SeatPassenger_Purple", 5},
        {"WinLevel_Any_7", "WinLevel", "WinLevel_Any", 7},
        {"UseBooster_Pick-Passenger_2", "UseBooster_PickPassenger", "UseBooster_Pick-Passenger", 2},
        // Written without the plural's s, it still counts the add-slots booster.
        {"UseBooster_Add-Slot_2", "UseBooster_AddSlots", "UseBooster_Add-Slot", 2},
        {"WinLevel_Very-Hard_2", "WinLevel_VeryHard", "WinLevel_Very-Hard", 2},
        {"SpinWonderWheel_x5_6", "SpinWonderWheel_x5", "SpinWonderWheel_x5", 6},
        {"SpendCoin_800", "SpendCoin", "SpendCoin", 800},
        // A qualified kind written without its qualifier listens for an ID that nobody raises.
        {"SeatPassenger_5", "SeatPassenger_5", "SeatPassenger_5", 5},
    };
    for (const auto& c : cases) {
        const std::optional<TaskEventTask> task = ParseTask(c.id);
        // Stops the test here, because the lines below read the parsed task.
        ASSERT_TRUE(task) << c.id;
        EXPECT_EQ(task->taskKey, c.taskKey) << c.id;
        EXPECT_EQ(task->trackingKey, c.trackingKey) << c.id;
        EXPECT_EQ(task->target, c.target) << c.id;
    }
    // In turn: an unknown kind, a target that is no number, a number with a letter behind it, no
    // target, and nothing at all.
    for (const char* id : {"SitPassenger_Purple_5", "SpendCoin_lots", "SpendCoin_8x", "SpendCoin", ""}) {
        EXPECT_FALSE(ParseTask(id)) << id;
    }
}

// For UseBooster {value1} is the qualifier and {value2} the target; for the other kinds here
// {value1} is the target. "Any" leaves no gap: its placeholder goes together with a space, and for
// the wheel the whole "with {value2} Multiplier" goes.
TEST(TaskEventConfigTest, DescriptionsPutInTargetAndQualifierAndTurnSingularForOne) {
    const struct {
        const char* id;
        const char* text;
        const char* shown;
    } cases[] = {
        {"UseBooster_Pick-Passenger_2", "Use {value1} Booster {value2} Times.", "Use Pick Passenger Booster 2 Times."},
        {"UseBooster_Any_1", "Use {value1} Booster {value2} Times.", "Use Booster 1 Time."},
        {"SeatPassenger_Any_5", "Seat {value1} {value2} Passengers.", "Seat 5 Passengers."},
        {"BusFilled_Yellow_1", "Fill {value1} {value2} Buses with Passengers.", "Fill 1 Yellow Buses with Passenger."},
        {"SpendCoin_1", "Spend {value1} Coins.", "Spend 1 Coin."},
        {"SpendCoin_2", "Spend {value1} Coins.", "Spend 2 Coins."},
        {"DynamicQuestStepComplete_1", "Complete {value1} Quest Steps.", "Complete 1 Quest Step."},
        {"PlayMinute_1", "Play for {value1} Minutes.", "Play for 1 Minute."},
        {"SpinWonderWheel_Any_6", "Spin {value1} Times with {value2} Multiplier.", "Spin 6 Times."},
        {"SpinWonderWheel_x5_6", "Spin {value1} Times with {value2} Multiplier.", "Spin 6 Times with x5 Multiplier."},
        {"WinLevelFirstTry_1", "Win {value1} Levels on the First Try.", "Win 1 Level on the First Try."},
    };
    // The parsed task is used without a check, so every ID in this table has to be a valid one.
    for (const auto& c : cases) EXPECT_EQ(TaskDescription(*ParseTask(c.id), c.text), c.shown) << c.id;
}

TEST(TaskEventConfigTest, TheBuiltInListsAndBarStayAsWritten) {
    // Nothing is set by the empty object, so what follows looks at the defaults.
    const TaskEventConfig config = FromJson<TaskEventConfig>("{}");
    // Has to hold before the lists are reached by index below.
    ASSERT_EQ(config.Tasks.size(), 3u);
    int first = 0;
    // Adds up what the first list can earn in total: 29, one short of the last checkpoint at 30.
    for (const TaskEventTaskData& task : config.Tasks[0].TaskDatas) first += task.TaskCollectibleReward;
    EXPECT_EQ(first, 29) << "the 30-point chest of the first week cannot be won";
    // This is the spelling without the s that ParseTask maps to the AddSlots key.
    EXPECT_EQ(config.Tasks[2].TaskDatas.back().ID, "UseBooster_Add-Slot_2");
    ASSERT_EQ(config.BarConfig.CheckPointDatas.size(), 3u);
    EXPECT_EQ(config.BarConfig.CheckPointDatas.back().Value, 30);
    EXPECT_TRUE(config.SessionStartForceLand);
}

}  // namespace
}  // namespace game
