/*
 * Checks which chest a number of completed levels opens under the default record, and that an
 * unusable record opens none.
 */
#include <gtest/gtest.h>

#include "flow/coin_chest/CoinChestConfig.h"

namespace game {
namespace {

TEST(CoinChestConfigTest, TheChestsRunInOrderAndThenLoopTheLastOnes) {
    const CoinChestConfig config;
    // A chest falls due every 3 levels. Level 12 opens chest 3, the last; then 2 and 3 take turns,
    // so 15 opens 2.
    const std::pair<int, int> chests[] = {{0, -1}, {2, -1}, {3, 0},  {5, 0},  {6, 1},  {9, 2},
                                          {12, 3}, {15, 2}, {18, 3}, {21, 2}, {300, 3}};
    for (const auto& [completed, chest] : chests) EXPECT_EQ(config.ChestIndex(completed), chest) << completed;
}

TEST(CoinChestConfigTest, ARecordThatCannotChooseAChestHasNone) {
    const CoinChestConfig records[] = {
        {.LevelInterval = 0}, {.ChestDatas = {}}, {.LoopLastChests = 0}, {.LoopLastChests = 5}};
    for (const CoinChestConfig& config : records) {
        EXPECT_FALSE(config.IsValid());
        EXPECT_EQ(config.ChestIndex(30), -1);
    }
}

}  // namespace
}  // namespace game
