/*
 * Checks blocks that stay put until a passenger moves, then slide in their direction as far as the
 * way is free. A block that reaches the board's edge is removed and frees its cell, while one that
 * stops before something that can still go away waits for a later move. Each slide is remembered
 * with the passenger whose move set it off, so that UndoPassenger can reverse it for that
 * passenger. The table cases run through PlayCase, which restarts the level so that no block
 * position or undo record carries over.
 */
#include "board/gameplay/Level.h"
#include "board/passengers/Passenger.h"
#include "board/slots/Slot.h"
#include "mechanics/ObstacleLevels.h"
#include "mechanics/moving_obstacle/MovingObstacle.h"
#include "play/BoardTest.h"

namespace game {
namespace {

class MovingObstacleTest : public BoardTest {
protected:
    Ref<MovingObstacle> Block() const { return Gameplay()->level->Obstacles<MovingObstacle>().at(0); }
    /// Its cell in the level file's terms.
    Vec2Int Cell() const { return Block()->CurrentPosition() - Vec2Int(0, 1); }
    /// Plays one case of a table, on a fresh start after the first.
    void PlayCase(const TestLevel& level) {
        // Only the first case can boot the game. Later ones hand over their level before the
        // restart, so that StartLevel picks up the new one.
        if (!IsBooted()) return Play(level);
        Provide({level});
        Restart();
        StartLevel();
        Settle();
    }
};

TEST_F(MovingObstacleTest, ItSlidesUpToWhoeverStandsInItsWayAndOffTheBoardAfterThem) {
    Play(levels::MovingObstacle());
    EXPECT_EQ(Cell(), Vec2Int(1, 3));
    EXPECT_FALSE(Gameplay()->level->GetSlotByGridIndex({1, 4})) << "its cell is nobody's way";

    Send({{0, 0}});
    // The red at (1, 0) stands in the way, so the block stops one cell short after two cells. Its
    // old cell (1, 3) opens, and its new cell (1, 1), index {1, 2}, closes.
    EXPECT_EQ(Cell(), Vec2Int(1, 1));
    EXPECT_TRUE(Gameplay()->level->GetSlotByGridIndex({1, 4}));
    EXPECT_FALSE(Gameplay()->level->GetSlotByGridIndex({1, 2}));

    Send({{1, 0}});
    EXPECT_TRUE(Block()->IsRemoved()) << "the exit row lies beyond the front row";
    // The last position is kept after removal: the block counts as gone, yet still reports the
    // front cell it passed through.
    EXPECT_EQ(Cell(), Vec2Int(1, 0));
    EXPECT_TRUE(Gameplay()->level->GetSlotByGridIndex({1, 1})) << "a block that is gone blocks nothing";
    EXPECT_EQ(State(), "won");
}

TEST_F(MovingObstacleTest, AnUndoSlidesItBackOnlyForThePassengerWhoseMoveItFollowed) {
    Play(levels::MovingObstacle());
    const Ref<Passenger> first = PassengerAt(0, 0);
    const Ref<Passenger> second = PassengerAt(1, 0);
    Send({{0, 0}});

    Block()->UndoPassenger(second, nullptr);
    // The second passenger set off no slide, so its undo neither moves the block nor adds waiting
    // time.
    EXPECT_EQ(Block()->GetUndoExtraDuration(second), 0);
    Block()->UndoPassenger(first, nullptr);
    // Sliding back from (1, 1) to (1, 3) takes 0.8 for the two cells. Reading the duration also
    // clears it, so the next call returns 0.
    EXPECT_FLOAT_EQ(Block()->GetUndoExtraDuration(first), 0.8f) << "the passenger walks back as long as it slides";
    EXPECT_EQ(Block()->GetUndoExtraDuration(first), 0) << "asked once";
    Settle();
    EXPECT_EQ(Cell(), Vec2Int(1, 3));
    EXPECT_TRUE(Gameplay()->level->GetSlotByGridIndex({1, 2}));
    EXPECT_FALSE(Gameplay()->level->GetSlotByGridIndex({1, 4}));
}

TEST_F(MovingObstacleTest, ASecondMoveDuringASlideTakesOverAndIsUndoneOnItsOwn) {
    // Column 1 has reds in rows 0 and 1 and the block in row 5. The first tap frees nothing in
    // that column, so the block heads for (1, 2), behind the second red. Once that red leaves, the
    // way goes on to (1, 1), behind the red at the front.
    TestLevel level({"RR", ".R", "..", "..", "..", ".."}, "R3");
    level.CellAt(1, 5).isMovingObstacle = true;
    Play(level);
    const Ref<Passenger> first = PassengerAt(0, 0);
    const Ref<Passenger> second = PassengerAt(1, 1);
    TapCell(0, 0);
    // A few frames are enough to get the block moving but not to let it arrive, so the second tap
    // falls within the slide.
    Step(8);
    TapCell(1, 1);
    Settle();
    EXPECT_EQ(Cell(), Vec2Int(1, 1)) << "on to the red at the front";

    // The undos run newest first, as each returns the block to the start of its own slide: (1, 1)
    // to (1, 2), then (1, 2) to (1, 5).
    Block()->UndoPassenger(second, nullptr);
    Settle();
    EXPECT_EQ(Cell(), Vec2Int(1, 2)) << "back to where the first slide stopped";
    Block()->UndoPassenger(first, nullptr);
    Settle();
    EXPECT_EQ(Cell(), Vec2Int(1, 5));
}

TEST_F(MovingObstacleTest, TwoQuickMovesSlideItOnceAndTheUndoOfEitherTakesTheSlideBack) {
    // The red at the front frees the blue's way, and the blue walks from the block's column two frames later: the
    // block slides four cells once for both, the blue's own look ahead coming while it slides.
    TestLevel level({"RR", ".B", "..", "..", "..", ".."}, "R2 B1");
    level.CellAt(1, 5).isMovingObstacle = true;
    // An undo uses up the slide, so each order needs a fresh game. Unlike the case above, both
    // passengers share one slide, and undoing either brings the block the whole way back to (1,
    // 5).
    for (const bool undoesTheFirst : {false, true}) {
        PlayCase(level);
        const Ref<Passenger> red = PassengerAt(0, 0);
        const Ref<Passenger> blue = PassengerAt(1, 1);
        TapCell(0, 0);
        TapCell(1, 1);
        Settle();
        ASSERT_EQ(Cell(), Vec2Int(1, 1));

        Block()->UndoPassenger(undoesTheFirst ? red : blue, nullptr);
        Settle();
        EXPECT_EQ(Cell(), Vec2Int(1, 5)) << (undoesTheFirst ? "the red's undo" : "the blue's undo");
        EXPECT_TRUE(Gameplay()->level->GetSlotByGridIndex({1, 2})) << "the blue's cell is open again";
    }
}

TEST_F(MovingObstacleTest, ABlockWhoseFirstCellAheadIsOffTheBoardStaysForGood) {
    TestLevel level({"R.", "R."}, "R");
    // The block starts in the front row, so it has no cell to slide to. It is marked removed
    // without having moved, and unlike a block that slid off, it goes on closing its cell, index
    // {1, 1}.
    level.CellAt(1, 0).isMovingObstacle = true;
    Play(level);
    Send({{0, 0}, {0, 1}});
    EXPECT_TRUE(Block()->IsRemoved());
    EXPECT_EQ(Cell(), Vec2Int(1, 0));
    EXPECT_FALSE(Gameplay()->level->GetSlotByGridIndex({1, 1})) << "it keeps its cell";
}

TEST_F(MovingObstacleTest, ObstaclesAheadStopItOrEndItsSlide) {
    struct Case {
        std::string what;
        std::function<void(TestLevel&)> put;
        bool removes;
    };
    // Each obstacle covers (1, 1), so the block from (1, 3) stops at (1, 2) in all five cases.
    // What differs is whether it is finished: obstacles that stay for good remove it, while a
    // locked area or a pin may still clear, so it remains in play. The pin starts at (2, 1) and
    // runs left over (1, 1) to (0, 1), which would put its holder at (3, 1), outside this
    // three-column board.
    const Case cases[] = {
        {"a disabled cell", [](TestLevel& level) { level.CellAt(1, 1).SetDisabled(true); }, true},
        {"a tunnel", [](TestLevel& level) { level.CellAt(1, 1).isTunnel = true; }, true},
        {"a conveyor's belt",
         [](TestLevel& level) {
             level.CellAt(1, 1).ConveyorObstacleData = {.Cells = {{1, 1}, {2, 1}, {2, 0}, {1, 0}},
                                                        .ExitCells = {{2, 0}}};
         },
         true},
        {"a closed locked area",
         [](TestLevel& level) {
             // No blue is on the board, so the count of 5 can't run down and the doors stay
             // closed.
             level.CellAt(1, 1).LockedAreaData = {
                 .Color = ColorEnum::Blue, .Count = 5, .HorizontalLength = 1, .VerticalLength = 1};
         },
         false},
        {"a pin that nobody holds",
         [](TestLevel& level) { level.CellAt(2, 1).PinObstacleData = {.Direction = RotationEnum::Left, .Length = 3}; },
         false},
    };
    for (const Case& test : cases) {
        TestLevel level({"R..", "...", "...", "..."}, "R");
        level.CellAt(1, 3).isMovingObstacle = true;
        test.put(level);
        PlayCase(level);
        Send({{0, 0}});
        EXPECT_EQ(Cell(), Vec2Int(1, 2)) << test.what;
        EXPECT_EQ(Block()->IsRemoved(), test.removes) << test.what;
    }
}

TEST_F(MovingObstacleTest, APinPulledByAMoveLetsItSlideOnThatSameMove) {
    struct Case {
        std::string what;
        std::vector<std::string> rows;
        Vec2Int block;
        Vec2Int tap;
        Vec2Int stops;
        bool removes;
    };
    // The blue at (0, 1) holds a pin over (1, 1), (2, 1) and (3, 1).
    const Case cases[] = {
        {"its way pinned", {"..R..", "B....", ".....", "....."}, {2, 3}, {0, 1}, {2, 1}, false},
        {"its holder in its way", {".....", "B....", ".....", "....."}, {0, 3}, {0, 1}, {0, 0}, true},
        {"a pin off its way", {".....", "B...G", ".....", "....."}, {4, 3}, {4, 1}, {4, 0}, true},
    };
    for (const Case& test : cases) {
        TestLevel level(test.rows, "B G R");
        level.CellAt(1, 1).PinObstacleData = {.Direction = RotationEnum::Right, .Length = 3};
        level.CellAt(test.block.x, test.block.y).isMovingObstacle = true;
        PlayCase(level);
        Send({test.tap});
        // In the first case the pin must be gone before the block looks ahead: it passes (2, 2)
        // and stops at (2, 1) behind the red, whereas a pin still in place would hold it at (2,
        // 2). In the second the leaving blue clears column 0 itself. In the third the green moves,
        // so the pin stays, but it ends at (3, 1) and column 4 is free.
        EXPECT_EQ(Cell(), test.stops) << test.what;
        EXPECT_EQ(Block()->IsRemoved(), test.removes) << test.what;
    }
}

TEST_F(MovingObstacleTest, BlocksThatSlideTogetherStopWhereTheOthersComeToRest) {
    // Two blocks one behind the other at the back of the left column, both heading for the exits, and a third that
    // slides off the board through the cell in which a fourth comes to rest.
    TestLevel level({"R...Y", "..G..", ".....", ".....", ".....", "G...."}, "Y G R");
    level.CellAt(0, 3).isMovingObstacle = true;
    level.CellAt(0, 4).isMovingObstacle = true;
    level.CellAt(3, 3).isMovingObstacle = true;
    level.CellAt(4, 1).isMovingObstacle = true;
    // This block slides sideways, towards the green at (2, 1), while the other three keep the
    // default direction towards the front row.
    level.CellAt(4, 1).MovingObstacleData.Direction = RotationEnum::Left;
    Play(level);
    const auto blocks = Gameplay()->level->Obstacles<MovingObstacle>();
    const auto cellOf = [](const Ref<MovingObstacle>& block) { return block->CurrentPosition() - Vec2Int(0, 1); };

    // One move starts all four. Each has to reckon with where the others end, not where they
    // stand: the second starts right behind the first and must still advance two cells, from (0,
    // 4) to (0, 2).
    Send({{4, 0}});
    EXPECT_EQ(cellOf(blocks.at(0)), Vec2Int(0, 1)) << "in front of the red";
    EXPECT_EQ(cellOf(blocks.at(1)), Vec2Int(0, 2)) << "right behind the first, in the same move";
    // It slides from (3, 3) through (3, 1), where the fourth stops, so a cell that another block
    // will rest in must not hold up one passing through.
    EXPECT_TRUE(blocks.at(2)->IsRemoved()) << "off the board past the fourth's way";
    EXPECT_EQ(cellOf(blocks.at(3)), Vec2Int(3, 1)) << "in front of the green";
    for (const Vec2Int cell : {Vec2Int(0, 1), Vec2Int(0, 2), Vec2Int(3, 1)}) {
        EXPECT_FALSE(Gameplay()->level->GetSlotByGridIndex(cell + Vec2Int(0, 1)))
            << "a block at rest closes its cell " << cell.x << "," << cell.y;
    }
    EXPECT_TRUE(Gameplay()->level->GetSlotByGridIndex({3, 4})) << "the cell that the third block left";
}

}  // namespace
}  // namespace game
