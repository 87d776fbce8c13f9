/*
 * Sends passengers who carry keys and checks which chain each key breaks, and how long after the
 * tap the cells behind it come free. Key and chain are matched by colour alone, and a key without
 * a match leaves the board with its passenger unused.
 */
#include "board/gameplay/Level.h"
#include "board/passengers/Passenger.h"
#include "mechanics/chain/ChainObstacle.h"
#include "mechanics/chain/PassengerKey.h"
#include "play/BoardTest.h"

namespace game {
namespace {

using ChainTest = BoardTest;

TEST_F(ChainTest, TheChainOpensAMomentAfterItsKeyIsSent) {
    // The key passenger stands beside a chain of three cells, which shuts in the row behind it.
    TestLevel level({"O...", "#GGG"}, "G O");
    // The length includes the chain's own cell, so from (1, 0) to the right it covers x = 1, 2 and
    // 3. The # at (0, 1) closes the way round by the key passenger's cell.
    level.CellAt(1, 0).ChainObstacleData = {
        .Color = ChainObstacleColor::Pink, .Direction = RotationEnum::Right, .Length = 3};
    level.PassengerAt(0, 0).keyData.Color = ChainObstacleColor::Pink;
    Play(level);
    const Ref<ChainObstacle> chain = Gameplay()->level->GetChainObstacleWithColor(ChainObstacleColor::Pink);
    ASSERT_TRUE(chain);
    EXPECT_EQ(chain->BlockedSlots(), (std::vector{SlotAt(1, 0), SlotAt(2, 0), SlotAt(3, 0)}));
    EXPECT_EQ(Grid(), "O... .ggg");

    TapCell(0, 0);
    const double sentAt = Time::Now();
    // The wait is for a green that can move, not for the broken flag, so the time measured is the
    // one after which play can go on.
    ASSERT_TRUE(WaitUntil([&] { return PassengerAt(1, 1)->CanMove(); }));
    EXPECT_NEAR(Time::Now() - sentAt, 1.1, 0.05);
    EXPECT_TRUE(chain->IsBroken());
    Settle();
    EXPECT_EQ(Grid(), ".... .GGG");

    Send({{1, 1}, {2, 1}, {3, 1}});
    EXPECT_EQ(State(), "won");
}

TEST_F(ChainTest, AKeyGoesToTheFirstChainOfItsColourAndWithoutOneItIsOnlyPutAway) {
    TestLevel level({"OY..", "....", "...."}, "O Y");
    for (const int x : {2, 3}) {
        level.CellAt(x, 0).ChainObstacleData = {
            .Color = ChainObstacleColor::Blue, .Direction = RotationEnum::Down, .Length = 3};
    }
    level.PassengerAt(0, 0).keyData.Color = ChainObstacleColor::Blue;
    level.PassengerAt(1, 0).keyData.Color = ChainObstacleColor::Gold;
    Play(level);
    const auto chains = Gameplay()->level->Obstacles<ChainObstacle>();
    ASSERT_EQ(chains.size(), 2u);
    const Ref<PassengerKey> blue = PassengerAt(0, 0)->As<PassengerKey>();
    const Ref<PassengerKey> gold = PassengerAt(1, 0)->As<PassengerKey>();

    // The gold key goes first, while both blue chains are whole, so a chain found broken here
    // could only be its doing.
    Send({{1, 0}});
    EXPECT_FALSE(gold->IsUnlocked()) << "no chain took it";
    EXPECT_FALSE(chains[0]->IsBroken() || chains[1]->IsBroken());
    Send({{0, 0}});
    EXPECT_TRUE(blue->IsUnlocked());
    // Both chains match the blue key, but one key breaks one chain: the first in the level's list
    // goes and the second stays shut.
    EXPECT_TRUE(chains[0]->IsBroken());
    EXPECT_FALSE(chains[1]->IsBroken());
}

}  // namespace
}  // namespace game
