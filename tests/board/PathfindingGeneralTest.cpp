/*
 * Checks FindPath around blocked cells, with start and goal the same, and with no way out.
 */
#include "board/pathfinding/PathfindingGeneral.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(PathfindingGeneralTest, GoesAroundObstaclesAndGivesUpWhenWalledIn) {
    GridSet walls{{1, 0}, {0, 1}, {0, -1}};
    EXPECT_THAT(PathfindingGeneral::FindPath({0, 0}, {0, 0}, walls), testing::ElementsAre(Vec2Int(0, 0)));
    // Only the left side is open. The shortest way round by straight steps passes nine cells,
    // start and goal included; diagonal steps would make it shorter.
    EXPECT_EQ(PathfindingGeneral::FindPath({0, 0}, {2, 0}, walls).size(), 9u);

    walls.insert({-1, 0});
    EXPECT_TRUE(PathfindingGeneral::FindPath({0, 0}, {2, 0}, walls).empty());
}

}  // namespace
}  // namespace game
