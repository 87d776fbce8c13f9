/*
 * Checks how a wall cell gets its model, which walls belong to the outer edge, and how walls and
 * floor are set up when a second stage follows. The shape tests need no scene: they turn a small
 * text grid into neighbours and look up the piece with its turn in degrees. The last test plays a
 * real two-stage level.
 */
#include "board/environment/NewEnvironmentController.h"
#include "board/environment/WallRenderer.h"
#include "board/environment/WallView.h"
#include "core/registry/ServiceLocator.h"
#include "play/BoardTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::Not;

TEST(WallShapeTest, TheNeighboursDecideThePieceAndItsTurn) {
    using enum WallType;
    // The middle cell is the one judged. A diagonal neighbour counts only if both sides next to it
    // are walls, so four lone diagonals give no_walls. The one entry ending in true is the mirror
    // image of the entry before it, which no turn alone could produce.
    const std::vector<std::pair<std::vector<std::string>, WallShape>> cases{
        {{"#.#", ".#.", "#.#"}, {no_walls, 0}},
        {{".#.", ".#.", "..."}, {_1sidewall, 90}},
        {{"...", ".#.", ".#."}, {_1sidewall, 270}},
        {{".#.", ".#.", ".#."}, {_2sidewall_4crosswall, 90}},
        {{"...", "##.", "##."}, {_2sidewall_3crosswall, 0}},
        {{"##.", ".##", "..."}, {_2sidewall_corner, 180}},
        {{".#.", ".##", ".#."}, {_3sidewall_2crosswall, 90}},
        {{"##.", "###", "..."}, {_3sidewall_3crosswall, 0}},
        {{"##.", "##.", ".#."}, {_3sidewall_3crosswall, 270, true}},
        {{"###", "###", "..."}, {_3sidewall_4crosswall, 180}},
        {{".#.", "###", ".#."}, {_4sidewall_0crosswall, 0}},
        {{".#.", "###", ".##"}, {_4sidewall_1crosswall, 180}},
        {{".#.", "###", "###"}, {_4sidewall_2crosswall, 270}},
        {{"##.", "###", ".##"}, {_4sidewall_2crosswall_cross, 90}},
        {{"###", "###", "##."}, {_4sidewall_3crosswall, 90}},
        {{"###", "###", "###"}, {all_walls, 0}},
    };
    for (const auto& [rows, shape] : cases) {
        EXPECT_EQ(WallShape::For(WallNeighbours::Of(TestLevel(rows, "R"), {1, 1})), shape)
            << testing::PrintToString(rows);
    }
    // The exits never count as walls.
    EXPECT_EQ(WallShape::For(WallNeighbours::Of(TestLevel({".#.", "..."}, "R"), {1, 0})).type, no_walls);
}

TEST(WallShapeTest, EveryNeighbourhoodHasAPiece) {
    // Eight neighbours give 2^8 = 256 combinations. The low four bits are the sides and the high
    // four the corners; 17, for example, sets the first of each. A combination without a piece
    // would make For throw.
    for (int bits = 0; bits < 256; ++bits) {
        WallNeighbours neighbours;
        for (int i = 0; i < 4; ++i) {
            neighbours.sides[i] = bits >> i & 1;
            neighbours.corners[i] = bits >> (i + 4) & 1;
        }
        EXPECT_NO_THROW(WallShape::For(neighbours)) << bits;
    }
}

TEST(WallShapeTest, OnlyWallsJoinedToTheOutsideAreEdges) {
    const TestLevel level({"#.#..", "#....", "##.#.", "....."}, "R");
    const std::vector<Vec2Int> edges = FindWallFromEdge(level, true);
    // This wall touches the outside through its left neighbour at (0, 2), whereas (3, 2) has no
    // wall beside it.
    EXPECT_THAT(edges, Contains(Vec2Int(1, 2)));
    // Column -1 lies outside the grid, so the result also holds positions beyond the level's own
    // cells.
    EXPECT_THAT(edges, Contains(Vec2Int(-1, 3)));
    // Lying in row 0 is not enough, as that side is open towards the exits.
    EXPECT_THAT(edges, Not(Contains(Vec2Int(2, 0))));
    EXPECT_THAT(edges, Not(Contains(Vec2Int(3, 2))));
    EXPECT_EQ(FindLevelStartLeftCornerWall(level), Vec2Int(0, 0));
    // Column 0 is itself a wall in row 0, but column 4 is open, so the right corner falls one past
    // the five columns.
    EXPECT_EQ(FindLevelStartRightCornerWall(level), Vec2Int(5, 0));
}

using WallsTest = BoardTest;

TEST_F(WallsTest, ALaterStageLooksUpItsOwnWallsAndFitsTheSeasideFloor) {
    Config(R"({"new_environment_active": true})");
    PlayStages({{{"RR#"}, "R2"}, {{"GG#", "..."}, "G2"}});
    // Both stages have a wall at (2, 0), so the same coordinates must lead to a different view
    // once the stage changes.
    const Ref<WallView> first = Service<WallRenderer>()->TryGetWallViewWithCoordinates({2, 0});
    Send({{0, 0}, {1, 0}});

    const Ref<WallView> second = Service<WallRenderer>()->TryGetWallViewWithCoordinates({2, 0});
    EXPECT_FALSE(first->IsActive());
    EXPECT_TRUE(second->IsActive());
    // The second stage is centred on x = 30, and the last of three columns lies 1.3 to the right
    // of its middle.
    EXPECT_NEAR(second->Position().x, 31.3f, 1e-3f);
    const Ref<Object> floor = Service<NewEnvironmentController>()->mask;
    EXPECT_FLOAT_EQ(floor->Position().x, 30);
    EXPECT_NEAR(floor->LocalScale().x, 0.761f, 1e-4f);
    EXPECT_NEAR(floor->LocalScale().y, 0.50186f, 1e-4f);
}

}  // namespace
}  // namespace game
