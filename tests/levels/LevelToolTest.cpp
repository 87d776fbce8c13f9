/*
 * Tests the level tool from the shape of a board to the played game. One group builds boards: an
 * outline is made, mechanics shape it, an order of taps is laid down, buses and colours follow,
 * and then passengers are marked. Another taps through small hand-made boards in Game, one
 * mechanic at a time, and reads FreeCells after each move. The last group records the taps of
 * SimplePlayer in the model and sends them to the real board, which must end the same way.
 * Coordinates are x, then y, with row 0 next to the exits, and FreeCells is expected row by row
 * from left to right.
 */
#include <gtest/gtest.h>

#include "Checks.h"
#include "Colouring.h"
#include "Layouts.h"
#include "LevelMetaData.h"
#include "Maker.h"
#include "Plan.h"
#include "devtools/levels/Rules.h"
#include "mechanics/bridge/Bridge.h"
#include "play/BoardTest.h"

namespace levels {
namespace {

TEST(LevelToolTest, OutlinesAreMirroredAndEveryCellReachesTheExits) {
    Random random(11);
    int made = 0;
    for (int width = 3; width <= 9; ++width) {
        for (int height = 2; height <= 10; ++height) {
            for (int attempt = 0; attempt < 4; ++attempt) {
                const std::optional<Outline> outline = MakeOutline(width, height, random);
                // An outline may fail to come about, so successes are counted and judged together
                // after the loops.
                if (!outline) continue;
                ++made;
                const Mask& open = outline->open;
                ASSERT_EQ(open.size(), size_t(height));
                EXPECT_TRUE(ReachesExits(open));
                // A multiple of three lets buses of three leave full, with no passenger left over.
                EXPECT_EQ(outline->OpenCount() % 3, 0);
                for (const auto& row : open) {
                    EXPECT_TRUE(std::ranges::equal(row, std::vector(row.rbegin(), row.rend()))) << outline->style;
                }
            }
        }
    }
    // Seven widths, nine heights and four attempts make 252 tries, of which more than 189, three
    // quarters, must succeed.
    EXPECT_GT(made, 7 * 9 * 3);
}

/// A board of any size coloured for a designed win, shaped first by those mechanics; false when that failed.
bool Designed(Draft& draft, const Knobs& knobs, Random& random, const std::vector<const Mechanic*>& shapers = {}) {
    const std::optional<Outline> outline = MakeOutline(random.Range(3, 10), random.Range(3, 11), random);
    if (!outline) return false;
    draft.level = LayoutFrom(*outline);
    // The grid of taken cells gets the same rows and columns as the outline, all of them free. It
    // must be in place before the shapers run, since they receive the whole draft.
    draft.taken.assign(outline->open.size(), std::vector<bool>(outline->open[0].size()));
    // Shapers change the layout, so they come before the order of taps. A false return leaves the
    // draft partly built; callers try again with the same one, and the level and the taken cells
    // are then made anew from another outline.
    for (const Mechanic* shaper : shapers) {
        if (!shaper->Shape(draft, random)) return false;
    }
    MakeOrder(draft, knobs.spread, random);
    // The number of buses depends on the length of the order, and the colouring needs both, so
    // these three steps cannot change places.
    draft.level.busConfigs = MakeBuses(int(draft.order.size()), random.Range(2, 11), random);
    return Colour(draft, knobs, random);
}

TEST(LevelToolTest, ColoursMakeTheDesignedOrderWinWithinItsPeak) {
    Random random(5);
    for (int trial = 0; trial < 40; ++trial) {
        Draft draft{.bench = 5};
        const Knobs knobs{.delay = random.Value(), .peak = random.Range(0, 5), .far = random.Value(), .spread = 0.5};
        ASSERT_TRUE(Designed(draft, knobs, random)) << "trial " << trial;

        // The order is replayed in a new Game, so the design is judged by the rules of play and
        // not by its own bookkeeping. A refused tap fails at once.
        Game game(draft.level, draft.bench);
        for (const Vec2Int at : draft.order) ASSERT_TRUE(game.Tap(at));
        EXPECT_EQ(game.Current(), Game::State::Won);
        // The peak is the limit given to the colouring, which may be tighter than the five places
        // on the bench: with a peak of 0 nobody may ever have to wait.
        EXPECT_LE(game.Stops().Peak(), knobs.peak);
    }
}

TEST(LevelToolTest, AChainedPassengerWaitsForTwoNeighboursToLeave) {
    TestLevel level({"RRR"}, "R");
    level.PassengerAt(1, 0).isChained = true;
    Game game(level, 5);
    EXPECT_EQ(game.FreeCells(), (std::vector<Vec2Int>{{0, 0}, {2, 0}}));
    // A tap on a passenger who cannot go returns false, and the expectations that follow rely on
    // its changing nothing.
    EXPECT_FALSE(game.Tap({1, 0}));
    ASSERT_TRUE(game.Tap({0, 0}));
    EXPECT_EQ(game.FreeCells(), (std::vector<Vec2Int>{{2, 0}}));
    ASSERT_TRUE(game.Tap({2, 0}));
    ASSERT_TRUE(game.Tap({1, 0}));
    EXPECT_EQ(game.Current(), Game::State::Won);
}

// The colour removal takes passengers to no bus before the first tap, and the board reacts as to their leaving.
TEST(LevelToolTest, PassengersTakenAwayOpenWhatTheyHeldAsIfTheyHadLeft) {
    TestLevel chained({"RRR"}, "R");
    chained.PassengerAt(1, 0).isChained = true;
    Game loosened(chained, 5);
    loosened.Take({{0, 0}});
    EXPECT_EQ(loosened.FreeCells(), (std::vector<Vec2Int>{{2, 0}})) << "one chain of two is gone";
    ASSERT_TRUE(loosened.Tap({2, 0}));
    EXPECT_EQ(loosened.FreeCells(), (std::vector<Vec2Int>{{1, 0}}));
    EXPECT_EQ(loosened.Stops().Boardings().size(), 1u) << "the one taken away took no seat";

    TestLevel pinned({"R...", "RRRR", "R..."}, "R R");
    // The rod starts at (1, 0) and covers three cells to the right. Its holder stands just behind
    // the start, at (0, 0), so the first row is closed until that passenger is gone.
    pinned.CellAt(1, 0).PinObstacleData = {RotationEnum::Right, 3};
    Game pulled(pinned, 5);
    pulled.Take({{0, 0}});
    EXPECT_EQ(pulled.FreeCells(), (std::vector<Vec2Int>{{0, 1}, {1, 1}, {2, 1}, {3, 1}}))
        << "its holder pulled the rod";
}

// A green in front of a red, the red bus first: one waiting place is too few, two are enough.
TEST(LevelToolTest, TheSearchFindsAWinWhereThereIsOneAndElseSaysThatThereIsNone) {
    const TestLevel level({"G", "R"}, "R1 G1");
    // The green has to leave first and wait, because the red bus is in front. That fills a bench
    // of one and ends the game before the red can board.
    const Search none = SearchWinningTaps(level, 1);
    EXPECT_FALSE(none.taps.has_value());
    // This tells a proof that no win exists from a search that merely came back without one.
    EXPECT_TRUE(none.isExhausted);

    const Search found = SearchWinningTaps(level, 2);
    ASSERT_TRUE(found.taps.has_value());
    Game game(level, 2);
    // The taps are played out, so the search has to return a line that really wins, not just any
    // answer.
    for (const Vec2Int at : *found.taps) ASSERT_TRUE(game.Tap(at));
    EXPECT_EQ(game.Current(), Game::State::Won);
}

TEST(LevelToolTest, CloaksTurnWithEveryMove) {
    TestLevel level({"RRR"}, "R");
    level.PassengerAt(1, 0).curtainState = CurtainState::Closed;
    Game game(level, 5);
    // A shut cloak keeps its passenger from going even in the front row. One move by anybody else
    // opens it, and the next would shut it again.
    EXPECT_EQ(game.FreeCells(), (std::vector<Vec2Int>{{0, 0}, {2, 0}}));
    ASSERT_TRUE(game.Tap({0, 0}));
    EXPECT_EQ(game.FreeCells(), (std::vector<Vec2Int>{{1, 0}, {2, 0}}));
}

TEST(LevelToolTest, CloaksOpenByThemselvesOnlyWhenNobodyElseIsLeftOnTheGrid) {
    TestLevel level({"RRR"}, "R");
    level.PassengerAt(1, 0).curtainState = CurtainState::Open;
    Game game(level, 5);
    // The move shuts the open cloak. It stays shut because the passenger at (2, 0) can still go,
    // and the next tap turns it open again.
    ASSERT_TRUE(game.Tap({0, 0}));
    EXPECT_EQ(game.FreeCells(), (std::vector<Vec2Int>{{2, 0}})) << "the other one left lets the next move turn it";
    ASSERT_TRUE(game.Tap({2, 0}));
    EXPECT_EQ(game.FreeCells(), (std::vector<Vec2Int>{{1, 0}}));

    TestLevel last({"RR"}, "R2");
    last.PassengerAt(1, 0).curtainState = CurtainState::Open;
    Game alone(last, 5);
    // Here the same turn would leave a shut cloak as the only passenger, so it opens again within
    // the move.
    ASSERT_TRUE(alone.Tap({0, 0}));
    EXPECT_EQ(alone.FreeCells(), (std::vector<Vec2Int>{{1, 0}})) << "the last one left on the board opens";

    TestLevel held({"RRG"}, "R2 G");
    held.PassengerAt(1, 0).isChained = true;
    held.PassengerAt(2, 0).curtainState = CurtainState::Open;
    Game stuck(held, 5);
    // After this tap the chained passenger has lost only one neighbour and the cloak has just
    // shut, so nobody could go. The cloak gives way although it is not the last one on the board.
    ASSERT_TRUE(stuck.Tap({0, 0}));
    EXPECT_EQ(stuck.FreeCells(), (std::vector<Vec2Int>{{2, 0}})) << "a shut cloak that leaves nobody a way to go opens";
}

TEST(LevelToolTest, ABombCountsTheMovesMadeWhileItCouldGo) {
    TestLevel level({"RRRRRR", "RRR..."}, "R R R");
    level.PassengerAt(0, 1).bombTimer = 2;
    Game game(level, 5);
    // The bomb at (0, 1) is still boxed in by (0, 0) and (1, 1), so this move does not count
    // either.
    ASSERT_TRUE(game.Tap({1, 0}));
    ASSERT_TRUE(game.Tap({0, 0})) << "its way opens now, so this move does not count";
    // This is the first move that counts and takes the timer from 2 to 1. The tap on (3, 0) takes
    // it to 0 and loses the game.
    ASSERT_TRUE(game.Tap({2, 0}));
    EXPECT_EQ(game.Current(), Game::State::Playing);
    ASSERT_TRUE(game.Tap({3, 0}));
    EXPECT_EQ(game.Current(), Game::State::Lost);
}

TEST(LevelToolTest, IceCracksWithEachMoveWhileItHasAWayOut) {
    TestLevel level({"RRRRRRRRR"}, "R R R");
    level.PassengerAt(0, 0).isFrozen = true;
    Game game(level, 5);
    // The frozen passenger stands in the front row and so has a way out from the start. It is
    // still held after three moves and free after the fourth; the long row supplies enough others
    // to tap.
    for (int x = 1; x <= 4; ++x) {
        EXPECT_EQ(std::ranges::count(game.FreeCells(), Vec2Int{0, 0}), 0) << "after " << x - 1 << " moves";
        ASSERT_TRUE(game.Tap({x, 0}));
    }
    EXPECT_EQ(std::ranges::count(game.FreeCells(), Vec2Int{0, 0}), 1);
}

TEST(LevelToolTest, APinOpensItsCellsWhenItsHolderLeaves) {
    TestLevel level({"R...", "RRRR", "R..."}, "R R");
    // This is the board on which Take removed the holder earlier. Here the holder leaves by a tap,
    // and the rod must go in the same way.
    level.CellAt(1, 0).PinObstacleData = {RotationEnum::Right, 3};
    Game game(level, 5);
    EXPECT_EQ(game.FreeCells(), (std::vector<Vec2Int>{{0, 0}})) << "the rod bars the way";
    ASSERT_TRUE(game.Tap({0, 0}));
    EXPECT_EQ(game.FreeCells(), (std::vector<Vec2Int>{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
}

TEST(LevelToolTest, AGlassTunnelLetsItsQueueOutAtTheEndOfItsRun) {
    TestLevel level({".R", ".R", ".R", "RR"}, "R R");
    // From (0, 3) the tube runs two cells up, through (0, 2) to (0, 1), where its passengers can
    // be tapped.
    CellConfig& tube = level.Queue(0, 3, "RRR");
    tube.isGlassTunnel = true;
    tube.glassTunnelLength = 2;
    Game game(level, 5);
    for (int next = 0; next < 3; ++next) {
        // A Source names the cell where the passenger is stored and the place in its queue. The
        // cell stays (0, 3) while the index goes 0, 1, 2, although each passenger is tapped at (0,
        // 1).
        EXPECT_EQ(game.SourceAt({0, 1}), (Source{{0, 3}, next}));
        EXPECT_EQ(std::ranges::count(game.FreeCells(), Vec2Int{0, 1}), 1);
        EXPECT_FALSE(game.Tap({0, 2})) << "nobody crosses the inside of the tube";
        ASSERT_TRUE(game.Tap({0, 1}));
    }
    EXPECT_FALSE(game.Tap({0, 1})) << "the queue is empty";
}

TEST(LevelToolTest, ABlockSlidesAfterEveryMoveUntilItLeavesTheBoard) {
    TestLevel level({"RRR", "R.R", "R.R", "R.R"}, "R R R");
    level.CellAt(1, 3).isMovingObstacle = true;
    Game game(level, 5);
    // The block starts at (1, 3) and slides up the empty middle column until the passenger at (1,
    // 0) stops it at (1, 1). There it cuts off (0, 2), whose other way leads through the passenger
    // at (0, 1).
    ASSERT_TRUE(game.Tap({0, 0}));
    // It slid up to the passenger in the first row, and now bars the way of those behind.
    EXPECT_EQ(std::ranges::count(game.FreeCells(), Vec2Int{0, 2}), 0);
    ASSERT_TRUE(game.Tap({1, 0}));
    // Then off the board, and gone.
    const std::vector<Vec2Int> free = game.FreeCells();
    // With the block gone the middle column is open to the front, so both sides of the two rear
    // rows can leave through it.
    for (const Vec2Int at : {Vec2Int{0, 2}, Vec2Int{2, 2}, Vec2Int{0, 3}, Vec2Int{2, 3}}) {
        EXPECT_EQ(std::ranges::count(free, at), 1) << at.x << ", " << at.y;
    }
}

TEST(LevelToolTest, HandsHeldMakeOneGroupThatLeavesTogether) {
    TestLevel level({"RRR", "GGG"}, "R G");
    // The link is written on both passengers, each pointing at the other.
    level.PassengerAt(0, 1).connectionDirections = {RotationEnum::Right};
    level.PassengerAt(1, 1).connectionDirections = {RotationEnum::Left};
    Game game(level, 5);
    EXPECT_EQ(game.FreeCells(), (std::vector<Vec2Int>{{0, 0}, {1, 0}, {2, 0}}));
    ASSERT_TRUE(game.Tap({0, 0}));
    // Only (0, 1) has an open way, through the cell just left. Its partner at (1, 1) is still
    // blocked by (1, 0) but counts as free through the group.
    EXPECT_EQ(game.FreeCells(), (std::vector<Vec2Int>{{1, 0}, {2, 0}, {0, 1}, {1, 1}})) << "one who can go takes both";
    ASSERT_TRUE(game.Tap({1, 1}));
    // One tap moves two. Both greens wait, because the red bus in front still has two seats open.
    EXPECT_EQ(game.Stops().BenchCount(), 2u);
    EXPECT_EQ(std::ranges::count(game.FreeCells(), Vec2Int{0, 1}), 0) << "both have left";
}

TEST(LevelToolTest, AChainOpensWhenItsKeyLeaves) {
    TestLevel level({"R...", "RRRR", "RR.."}, "R R");
    level.CellAt(1, 0).ChainObstacleData = {ChainObstacleColor::Gold, RotationEnum::Right, 3};
    level.PassengerAt(0, 1).keyData.Color = ChainObstacleColor::Gold;
    Game game(level, 5);
    // This passenger stands where a pin's holder would, yet leaving does not open the chain; only
    // the key at (0, 1) does.
    ASSERT_TRUE(game.Tap({0, 0}));
    EXPECT_EQ(game.FreeCells(), (std::vector<Vec2Int>{{0, 1}})) << "the chain bars the way";
    ASSERT_TRUE(game.Tap({0, 1}));
    // The last row gives only (0, 2), behind the cell that the key has left. Its neighbour at (1,
    // 2) still has the second row in front of it.
    EXPECT_EQ(game.FreeCells(), (std::vector<Vec2Int>{{1, 1}, {2, 1}, {3, 1}, {0, 2}}));
}

TEST(LevelToolTest, AStanchionsTapeIsLetGoWhenItsHolderLeaves) {
    TestLevel level({"R.R", "RRR", "RRR"}, "R R R");
    CellConfig& post = level.Queue(1, 2, "R");
    post.isStanchion = true;
    // The holder is stored in the post's cell at (1, 2) but stands two cells further up, at (1,
    // 0). Taps and colours belong to that place, while the source still names the post.
    post.passengers[0].stanchionData = {.stanchionDirection = RotationEnum::Up, .stanchionLength = 2};
    Game game(level, 5);
    EXPECT_EQ(game.SourceAt({1, 0}), (Source{{1, 2}, 0})) << "the holder stands at the tape's end";
    EXPECT_EQ(game.FreeCells(), (std::vector<Vec2Int>{{0, 0}, {1, 0}, {2, 0}}));
    ASSERT_TRUE(game.Tap({1, 0}));
    // The passenger at (1, 1) was behind the holder and under the tape. Both are gone with one
    // tap, so it is free now.
    EXPECT_EQ(game.FreeCells(), (std::vector<Vec2Int>{{0, 0}, {2, 0}, {1, 1}})) << "the tape is gone";
    EXPECT_FALSE(game.Tap({1, 2})) << "nobody stands on the post";
}

TEST(LevelToolTest, ALockedAreaOpensWhenEnoughOfItsColourHaveLeft) {
    TestLevel level({"RGR", "GGG", "RRR"}, "R G R");
    // The data sits on the left cell of the area, which stretches three cells to the right and is
    // one row high.
    level.CellAt(0, 2).LockedAreaData = {
        .Color = ColorEnum::Red, .Count = 2, .HorizontalLength = 3, .VerticalLength = 1};
    EXPECT_EQ(LockedCells(level.CellAt(0, 2).LockedAreaData, {0, 2}), (std::vector<Vec2Int>{{0, 2}, {1, 2}, {2, 2}}));
    Game game(level, 5);
    ASSERT_TRUE(game.Tap({0, 0}));
    // These two greens do not count towards the two reds. They clear the column in front of (1,
    // 2), so that from here on only the seal holds it back.
    ASSERT_TRUE(game.Tap({1, 0}));
    ASSERT_TRUE(game.Tap({1, 1}));
    EXPECT_EQ(std::ranges::count(game.FreeCells(), Vec2Int{1, 2}), 0) << "sealed while one more red is to leave";
    ASSERT_TRUE(game.Tap({2, 0}));
    EXPECT_EQ(std::ranges::count(game.FreeCells(), Vec2Int{1, 2}), 1);
}

TEST(LevelToolTest, ReservedSeatsAreKeptForReservedPassengers) {
    TestLevel level({"RRRRR", "GGG.."}, "R2r1 R3 G");
    level.PassengerAt(4, 0).isReserved = true;
    Game game(level, 5);
    ASSERT_TRUE(game.Tap({0, 0}));
    ASSERT_TRUE(game.Tap({1, 0}));
    // The first bus has two seats, one of them reserved. The first red takes the ordinary seat and
    // the second has to wait, though the bus is not full.
    EXPECT_EQ(game.Stops().BenchCount(), 1u) << "the last seat is reserved";
    ASSERT_TRUE(game.Tap({4, 0}));
    // The reserved passenger fills the first bus. The next one has three seats: one for the red
    // who waited and two for those tapped below, and the three greens then fill the last.
    EXPECT_EQ(game.Stops().BusIndex(), 1u);
    EXPECT_EQ(game.Stops().BenchCount(), 0u) << "the one who waited takes the next bus";
    for (const Vec2Int at : {Vec2Int{2, 0}, Vec2Int{3, 0}, Vec2Int{0, 1}, Vec2Int{1, 1}, Vec2Int{2, 1}}) {
        ASSERT_TRUE(game.Tap(at));
    }
    EXPECT_EQ(game.Current(), Game::State::Won);
}

TEST(LevelToolTest, ATunnelLetsItsQueueOutOntoTheCellInFront) {
    TestLevel level({".", "R", "."}, "R");
    // The queue replaces the single passenger at (0, 1), and the tunnel faces up, so (0, 0) is its
    // exit.
    CellConfig& tunnel = level.Queue(0, 1, "RRR");
    tunnel.isTunnel = true;
    tunnel.cellOrientation = RotationEnum::Up;
    Game game(level, 5);
    for (int next = 0; next < 3; ++next) {
        ASSERT_EQ(game.FreeCells(), (std::vector<Vec2Int>{{0, 0}}));
        // Each tap empties the exit and the next in the queue steps out within the same move, so
        // the cell stays tappable while the index rises from 0 to 2.
        EXPECT_EQ(game.SourceAt({0, 0}), (Source{{0, 1}, next}));
        ASSERT_TRUE(game.Tap({0, 0}));
    }
    EXPECT_EQ(game.Current(), Game::State::Won);
    EXPECT_FALSE(game.Tap({0, 1})) << "nobody stands on a tunnel";
}

TEST(LevelToolTest, ABridgeOpensWithItsPlanksButNeverItsRiver) {
    TestLevel level({"RRR", "...", "RRR"}, "R R");
    // The bridge covers one cell and its river one more on either side, which closes the whole
    // middle row.
    level.CellAt(1, 1).BridgeObstacleData = {.Color = BridgeObstacleColor::Dark,
                                             .HorizontalLength = 1,
                                             .VerticalLength = 1,
                                             .RiverLeftLength = 1,
                                             .RiverRightLength = 1};
    EXPECT_EQ(RiverCells(level.CellAt(1, 1).BridgeObstacleData, {1, 1}), (std::vector<Vec2Int>{{0, 1}, {2, 1}}));
    level.PassengerAt(0, 0).BridgeWoodData.Color = BridgeObstacleColor::Dark;
    level.PassengerAt(2, 0).BridgeWoodData.Color = BridgeObstacleColor::Dark;
    Game game(level, 5);
    ASSERT_TRUE(game.Tap({0, 0}));
    // The middle passenger carries no plank, so leaving brings the bridge no closer to opening.
    ASSERT_TRUE(game.Tap({1, 0}));
    EXPECT_EQ(game.FreeCells(), (std::vector<Vec2Int>{{2, 0}})) << "one plank of two";
    ASSERT_TRUE(game.Tap({2, 0}));
    // The rear passengers at (0, 2) and (2, 2) still face the river, and their only neighbour is
    // the one at (1, 2), so they have to wait for it.
    EXPECT_EQ(game.FreeCells(), (std::vector<Vec2Int>{{1, 2}})) << "over the bridge, not the river";
}

TEST(LevelToolTest, AConveyorTurnsWithEveryTapAndToAnExitWhenOnlyItCouldMove) {
    // A ring of four whose exit is its front left cell, and cyans beside it to tap.
    TestLevel level({"RGC", "BYC", "..C"}, "C R B Y G");
    // The order of the cells is the way the belt runs: (0, 0), (1, 0), (1, 1), (0, 1) and back to
    // the first. Passengers on it can leave only at the exit.
    level.CellAt(0, 0).ConveyorObstacleData = {.Cells = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, .ExitCells = {{0, 0}}};
    Game game(level, 5);
    EXPECT_EQ(game.FreeCells(), (std::vector<Vec2Int>{{0, 0}, {2, 0}})) << "the belt bars the way";
    for (const Vec2Int at : {Vec2Int{2, 0}, Vec2Int{2, 1}, Vec2Int{2, 2}}) ASSERT_TRUE(game.Tap(at));
    const auto colors = [&] {
        std::string text;
        for (const Vec2Int at : {Vec2Int{0, 0}, Vec2Int{1, 0}, Vec2Int{1, 1}, Vec2Int{0, 1}})
            text += LetterOfColor(game.ColorAt(at));
        return text;
    };
    // Read along the belt the colours start as RGYB. Each tap moves everyone one cell on: BRGY,
    // YBRG, then GYBR, which puts the green at the exit.
    EXPECT_EQ(colors(), "GYBR") << "three cells on";
    // The green has travelled, but its source is still the cell where it started.
    EXPECT_EQ(game.SourceAt({0, 0}), (Source{{1, 0}, 0}));
    // The green leaves a gap at the exit with the red just behind it, so one step brings the red
    // there.
    ASSERT_TRUE(game.Tap({0, 0})) << "the green leaves; only the belt is left, and its nearest comes to the exit";
    EXPECT_EQ(game.FreeCells(), (std::vector<Vec2Int>{{0, 0}}));
    EXPECT_EQ(game.ColorAt({0, 0}), ColorEnum::Red);
}

TEST(LevelToolTest, PassengersTakenAtOnceOpenWhatTheyHeldWithoutMakingAMove) {
    // A chained red, an open cloak, a pin over the cell in front of the last red, held by the green before it, and a
    // tunnel that has put out a green and queues a green and a red.
    TestLevel level({"GRGGR.", "RRR.RR", "...R.."}, "R R R G");
    level.PassengerAt(1, 0).isChained = true;
    level.PassengerAt(4, 0).curtainState = CurtainState::Open;
    level.CellAt(3, 1).PinObstacleData = {RotationEnum::Down, 1};
    CellConfig& tunnel = level.Queue(5, 1, "GGR");
    tunnel.isTunnel = true;
    tunnel.cellOrientation = RotationEnum::Up;
    Game game(level, 5);
    // The tunnel puts out its first green when the game is set up, so two of its three are still
    // queued.
    ASSERT_EQ(game.ColorAt({5, 0}), ColorEnum::Green);
    ASSERT_EQ(std::ranges::count(game.FreeCells(), Vec2Int{3, 2}), 0);
    ASSERT_EQ(game.QueuedAt({5, 1}), (std::vector<int>{int(ColorEnum::Green), int(ColorEnum::Red)}));
    // Asking for a colour that the queue does not hold returns false. A colour that it does hold
    // removes one passenger from inside and leaves the one at the exit alone.
    EXPECT_FALSE(game.TakeQueued({5, 1}, int(ColorEnum::Yellow)));
    ASSERT_TRUE(game.TakeQueued({5, 1}, int(ColorEnum::Green)));
    EXPECT_EQ(game.QueuedAt({5, 1}), (std::vector<int>{int(ColorEnum::Red)}));

    // One call removes the chained red's left neighbour, the pin's holder and the green in front
    // of the tunnel, so three mechanics must react to it together.
    game.Take({{0, 0}, {3, 0}, {5, 0}});
    EXPECT_EQ(game.ColorAt({5, 0}), ColorEnum::Red) << "the tunnel puts out its next";
    EXPECT_TRUE(game.QueuedAt({5, 1}).empty());
    const std::vector<Vec2Int> free = game.FreeCells();
    EXPECT_EQ(std::ranges::count(free, Vec2Int{1, 0}), 0) << "one chain of two is loose";
    EXPECT_EQ(std::ranges::count(free, Vec2Int{4, 0}), 1) << "no cloak turns: nobody moved";
    EXPECT_EQ(std::ranges::count(free, Vec2Int{3, 2}), 1) << "the pin's holder is gone";
    EXPECT_EQ(game.Stops().BusIndex(), 0u);
    EXPECT_EQ(game.Stops().BenchCount(), 0u) << "nobody taken boards or waits";
    ASSERT_TRUE(game.Tap({2, 0}));
    // The chained red also has a neighbour at (1, 1), who is still there. Two departures are
    // enough to free it, whoever else stays.
    EXPECT_EQ(std::ranges::count(game.FreeCells(), Vec2Int{1, 0}), 1);
}

TEST(LevelToolTest, PassengersTakenAtOnceTurnTheBeltOneStep) {
    TestLevel level({"RGC", "BYC", "..C"}, "C R B Y");
    level.CellAt(0, 0).ConveyorObstacleData = {.Cells = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, .ExitCells = {{0, 0}}};
    Game game(level, 5);
    game.Take({{1, 0}, {2, 0}});
    std::vector<ColorEnum> belt;
    for (const Vec2Int at : {Vec2Int{0, 0}, Vec2Int{1, 0}, Vec2Int{1, 1}, Vec2Int{0, 1}})
        belt.push_back(game.ColorAt(at));
    using enum ColorEnum;
    // Without the green the belt reads red, gap, yellow, blue. One step makes it blue, red, gap,
    // yellow: the gap travels along, and two passengers taken in one call count as a single turn.
    EXPECT_EQ(belt, (std::vector<ColorEnum>{Blue, Red, None, Yellow})) << "one step for the two taken";
}

TEST(LevelToolTest, IvySpreadsOverItsColourAndCracksWithEachTapWhileItHasAWayOut) {
    TestLevel level({"RGGGGG", "RRGBBB"}, "G G R B");
    level.PassengerAt(0, 0).spreadingTimer = 1;
    Game game(level, 5);
    // The timer of 1 runs out with this tap, and the ivy reaches the reds that touch each other:
    // (0, 0), (0, 1) and (1, 1). The tap that spreads it does not crack it.
    ASSERT_TRUE(game.Tap({1, 0}));
    EXPECT_EQ(game.FreeCells(), (std::vector<Vec2Int>{{2, 0}, {3, 0}, {4, 0}, {5, 0}})) << "the reds are entangled";
    for (const Vec2Int at : {Vec2Int{2, 0}, Vec2Int{3, 0}}) ASSERT_TRUE(game.Tap(at));
    EXPECT_EQ(std::ranges::count(game.FreeCells(), Vec2Int{0, 0}), 0) << "cracked twice of three";
    // This third tap after the spread frees the two that had a way out: (0, 0) in the front row
    // and (1, 1) behind the gap at (1, 0). The red at (0, 1) stands behind both.
    ASSERT_TRUE(game.Tap({4, 0}));
    const std::vector<Vec2Int> free = game.FreeCells();
    EXPECT_EQ(std::ranges::count(free, Vec2Int{0, 0}), 1);
    EXPECT_EQ(std::ranges::count(free, Vec2Int{1, 1}), 1);
    EXPECT_EQ(std::ranges::count(free, Vec2Int{0, 1}), 0) << "boxed in, so never cracked";
}

TEST(LevelToolTest, IvyFallsAwayWhenNothingElseIsLeft) {
    TestLevel level({"RGGG", "RRRR", "R..."}, "G R R");
    level.PassengerAt(0, 0).spreadingTimer = 2;
    Game game(level, 5);
    ASSERT_TRUE(game.Tap({1, 0}));
    ASSERT_TRUE(game.Tap({2, 0}));
    EXPECT_EQ(game.FreeCells(), (std::vector<Vec2Int>{{3, 0}})) << "every red is entangled, the spreader too";
    ASSERT_TRUE(game.Tap({3, 0}));
    // Only one tap followed the spread, too few for three cracks. The ivy is gone because without
    // the greens nobody was left who could move.
    EXPECT_EQ(game.FreeCells(), (std::vector<Vec2Int>{{0, 0}, {1, 1}, {2, 1}, {3, 1}}));
}

TEST(LevelToolTest, MechanicsKeepTheDesignedWinAndTheirCellsApart) {
    Random random(21);
    const Mechanic& tunnel = *FindMechanic("Tunnels");
    const Mechanic& pin = *FindMechanic("Pin");
    const Mechanic& area = *FindMechanic("Locked Area");
    const Mechanic& chain = *FindMechanic("Chain");
    const Mechanic& stanchion = *FindMechanic("Stanchion");
    const Mechanic& glass = *FindMechanic("Glass Tunnel");
    const Mechanic& block = *FindMechanic("Slinky");
    const Mechanic& secret = *FindMechanic("Secret Passenger");
    // The names given to FindMechanic are those the tool lists. The variables are called after the
    // marks counted further down, such as isMovingObstacle and isChained.
    const Mechanic& chained = *FindMechanic("Rope Passenger");
    const Mechanic& reserved = *FindMechanic("Reserved Passenger");
    const std::array others{FindMechanic("Holding Passenger"),
                            FindMechanic("Cloak Passenger"),
                            FindMechanic("Bomb Passenger"),
                            FindMechanic("Ice Passenger"),
                            &area,
                            &chain};
    // These totals run over all trials and are compared with lower bounds at the end. Without them
    // a mechanic that was never placed would pass unnoticed.
    int tunnels = 0, pins = 0, chainObstacles = 0, areas = 0, posts = 0, tubes = 0, blocks = 0, others_marked = 0;
    int secrets = 0, chains = 0, reservations = 0, holders = 0, unusable = 0;
    for (int trial = 0; trial < 42; ++trial) {
        Draft draft{.bench = 5};
        const Knobs knobs{.delay = 0.5, .peak = 3, .far = 0.5, .spread = 0.5};
        // Two of the layout's mechanics at a time, so that each is met often and with each of the others.
        const std::array shapers{&tunnel, &pin, &chain, &area, &stanchion, &glass, &block};
        // Trial 0 pairs the first and fourth shapers, trial 4 the fifth and first. The offset of
        // three never gives the same one twice, and over 42 trials each of the seven pairs comes
        // up six times.
        const std::vector<const Mechanic*> two{shapers[size_t(trial) % 7], shapers[size_t(trial + 3) % 7]};
        // When the two cannot be fitted, the trial goes on with a plain board, which must succeed.
        if (!Designed(draft, knobs, random, two)) ASSERT_TRUE(Designed(draft, knobs, random));
        // The free cells are noted before any mark is set, since the marks themselves change who
        // can go. The check on secret passengers below needs the cells that were open in the
        // unmarked design.
        const std::vector<Vec2Int> free = Game(draft.level, draft.bench).FreeCells();
        // A mechanic that finds no passenger to mark says so; the designed win must hold either way.
        for (const Mechanic* marker : {&secret, &chained, &reserved}) marker->Mark(draft, random);
        // One that has shaped the layout and then finds nobody to carry its key or colour leaves the draft unusable,
        // as the maker would find it.
        bool isUsable = true;
        for (const Mechanic* other : others) {
            const bool marked = other->Mark(draft, random);
            others_marked += marked;
            // Read again after each marking, because marking adds mechanics to the level. A failed
            // one matters only if the level already holds it, as with a chain that found no key.
            const std::vector<std::string> held = MechanicsIn(draft.level);
            isUsable = isUsable && (marked || std::ranges::find(held, other->Name()) == held.end());
        }
        if (!isUsable) {
            ++unusable;
            continue;
        }
        const size_t last = draft.order.size();
        for (size_t tap = last - 4; tap < last; ++tap) {
            const Vec2Int at = draft.order[tap];
            const PassengerConfig* top = draft.level.GetCellConfig(at.x, at.y)->TopPassengerInfo();
            // The order of the two tests matters. A passenger who steps out of a tunnel is tapped
            // on a cell that holds nobody in the layout, so top may be read only for those who
            // stand there from the start.
            EXPECT_FALSE(draft.StandsFromTheStart(tap) && top->isFrozen) << "never frozen among the last";
        }
        for (int y = 0; y < draft.level.gridY; ++y) {
            for (int x = 0; x < draft.level.gridX; ++x) {
                const CellConfig& cell = *draft.level.GetCellConfig(x, y);
                pins += cell.IsPinObstacle();
                chainObstacles += cell.IsChainObstacle();
                posts += cell.IsStanchion();
                tubes += cell.IsGlassTunnel();
                blocks += cell.isMovingObstacle;
                if (cell.IsLockedArea()) {
                    ++areas;
                    EXPECT_TRUE(IsRealColor(cell.LockedAreaData.Color));
                    EXPECT_GT(cell.LockedAreaData.Count, 0);
                }
                if (cell.IsTunnel()) {
                    ++tunnels;
                    // A tunnel uses up its own cell and its exit, so its queue must give back two
                    // more than a multiple of three. On a board of 30 open cells a queue of 5
                    // makes 30 - 2 + 5 = 33 passengers.
                    EXPECT_EQ(cell.PassengerCount() % 3, 2) << "the queue keeps the buses full";
                    const Vec2Int front = Vec2Int{x, y} + GridStep(cell.cellOrientation);
                    EXPECT_FALSE(draft.level.GetCellConfig(front.x, front.y)->HasPassengers());
                    for (const PassengerConfig& queued : cell.passengers)
                        EXPECT_FALSE(queued.isSecret || queued.isChained);
                    // A tunnel's cell is done here, since the counts and the limit of one mark
                    // below concern passengers who stand on the grid.
                    continue;
                }
                const PassengerConfig* top = cell.TopPassengerInfo();
                if (!top) continue;
                secrets += top->isSecret;
                chains += top->isChained;
                reservations += top->isReserved;
                // The flags add up as 0 or 1, so the sum is the number of different marks on one
                // passenger.
                const int marks = top->isSecret + top->isChained + top->isReserved + top->HasCurtain() +
                                  top->HasBomb() + top->isFrozen + top->HasConnections();
                holders += top->HasConnections();
                EXPECT_LE(marks, 1) << "one mark to a passenger";
                if (top->isSecret) EXPECT_EQ(std::ranges::find(free, Vec2Int{x, y}), free.end());
            }
        }
        EXPECT_TRUE(LevelMetaData(draft.level).IsWinnable()) << "keys for the chains, seats for the passengers";
        Game game(draft.level, draft.bench);
        // The same order is tapped after all the shaping and marking, so a mechanic that broke the
        // design would show up as a refused tap or a game not won.
        for (const Vec2Int at : draft.order) ASSERT_TRUE(game.Tap(at));
        EXPECT_EQ(game.Current(), Game::State::Won);
    }
    EXPECT_GT(tunnels, 3);
    EXPECT_GT(pins, 3);
    EXPECT_GT(areas, 2);
    EXPECT_GT(chainObstacles, 3);
    EXPECT_GT(posts, 3);
    EXPECT_GT(tubes, 3);
    EXPECT_GT(blocks, 3);
    EXPECT_LT(unusable, 10);
    EXPECT_GT(secrets, 16);
    EXPECT_GT(holders, 8);
    EXPECT_GT(chains, 16);
    EXPECT_GT(reservations, 16);
    EXPECT_GT(others_marked, 40);
}

/// The model that rates levels must end every run as the real board does.
class ModelAgreesWithTheGameTest : public BoardTest, public testing::WithParamInterface<uint64_t> {};

// Rebuilds a level from its letters and the colours of its buses, for example "R G B". Nothing
// else is carried over, neither capacities nor mechanics, so it suits ordinary levels only.
TestLevel AsTestLevel(const LevelConfig& level) {
    const std::vector<std::string> rows = LetterRows(level);
    std::string buses;
    for (const BusConfig& bus : level.busConfigs)
        buses += std::string(buses.empty() ? "" : " ") + LetterOfColor(bus.color);
    return TestLevel(rows, buses);
}

TEST_P(ModelAgreesWithTheGameTest, OnEveryRunOfTheSimplePlayer) {
    // A hard ordinary level of the opening, rated by a hundred runs, half or so of them lost.
    LevelPlan plan{.id = 1024, .level = 24, .bench = 5, .band = {0.2, 0.5, 0.35}};
    // Equal limits fix the board at six by six, and with the fixed seed each parameter plays the
    // same level.
    plan.minWidth = plan.maxWidth = 6;
    plan.minHeight = plan.maxHeight = 6;
    plan.colors = 6;
    plan.seed = 99;
    const std::optional<MadeLevel> made = MakeLevel(plan);
    ASSERT_TRUE(made);
    // If the win rate were outside the band, the runs could all end alike and their agreement
    // would show little.
    ASSERT_TRUE(plan.band.Holds(made->rating.winRate)) << "so that runs are won and lost";

    std::vector<Vec2Int> taps;
    // The parameter seeds the player, not the level. The taps it makes in the model are written to
    // the vector and then repeated on the real board.
    const Game::State end = SimplePlayer::Play(made->level, plan.bench, GetParam(), &taps);
    levelNumber = plan.level;
    Play(AsTestLevel(made->level));
    Send(taps);
    // The board must have reached an end: a game still being played is neither of the two words
    // and fails too.
    EXPECT_EQ(State(), end == Game::State::Won ? "won" : "lost") << Grid() << " | " << Bench();
}

// Range leaves out its end, so the seeds are 0 to 7.
INSTANTIATE_TEST_SUITE_P(Run, ModelAgreesWithTheGameTest, testing::Range(uint64_t(0), uint64_t(8)));

/// The model must also end runs on boards with the mechanics whose turns and spreads it foresees.
class MechanicAgreesWithTheGameTest : public BoardTest,
                                      public testing::WithParamInterface<std::tuple<std::string_view, uint64_t>> {};

TEST_P(MechanicAgreesWithTheGameTest, OnEveryRunOfTheSimplePlayer) {
    const auto [name, seed] = GetParam();
    const Mechanic* mechanic = FindMechanic(name);
    ASSERT_TRUE(mechanic);
    // A board designed with the mechanic alone, as the maker designs one before rating it.
    Random random(7 + seed);
    Draft draft{.bench = BenchAt(mechanic->UnlockLevel())};
    const Knobs knobs{.delay = 0.5, .peak = 3, .far = 0.5, .spread = 0.5};
    bool isDesigned = false;
    for (int attempt = 0; attempt < 20 && !isDesigned; ++attempt) {
        // The order counts: marking needs a finished design, and the list is read once both are
        // done. It must hold this mechanic and nothing else, or the board is made again, up to
        // twenty times.
        isDesigned = Designed(draft, knobs, random, {mechanic}) && mechanic->Mark(draft, random) &&
                     MechanicsIn(draft.level) == std::vector<std::string>{std::string(name)};
    }
    // Stops here when no attempt worked, because the draft would then hold a half-finished board.
    ASSERT_TRUE(isDesigned);
    const LevelConfig& board = draft.level;

    std::vector<Vec2Int> taps;
    const Game::State end = SimplePlayer::Play(board, draft.bench, seed, &taps);
    levelNumber = mechanic->UnlockLevel();
    // The one-letter level only provides an object of the right type. Assigning through the base
    // class replaces its whole configuration, which keeps the bus capacities and the mechanics'
    // data that letters would lose.
    TestLevel level({"R"}, "R");
    static_cast<LevelConfig&>(level) = board;
    Play(level);
    Send(taps);
    EXPECT_EQ(State(), end == Game::State::Won ? "won" : "lost") << Grid() << " | " << Bench();
}

// Three mechanics with four seeds each give twelve runs, and the seed varies both the board and
// the player.
INSTANTIATE_TEST_SUITE_P(Run, MechanicAgreesWithTheGameTest,
                         testing::Combine(testing::Values("Bridge", "Conveyor", "Ivy"),
                                          testing::Range(uint64_t(0), uint64_t(4))));

}  // namespace
}  // namespace levels
