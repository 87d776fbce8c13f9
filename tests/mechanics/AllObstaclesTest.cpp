/*
 * Plays one board that holds all six obstacles and checks after four taps that the moves which set
 * off one did not stop another. The block and the tube are fetched before the moves and read again
 * afterwards, so the same objects are followed throughout.
 */
#include "board/gameplay/Level.h"
#include "mechanics/ObstacleLevels.h"
#include "mechanics/conveyor/ConveyorObstacle.h"
#include "mechanics/glass_tunnel/GlassTunnel.h"
#include "mechanics/locked_area/LockedArea.h"
#include "mechanics/moving_obstacle/MovingObstacle.h"
#include "mechanics/pin/PinObstacle.h"
#include "mechanics/tunnel/Tunnel.h"
#include "play/BoardTest.h"

namespace game {
namespace {

using AllObstaclesTest = BoardTest;

TEST_F(AllObstaclesTest, SixObstaclesShareOneBoard) {
    Play(levels::AllSix());
    const Ref<Level> level = Gameplay()->level;
    const auto block = level->Obstacles<MovingObstacle>().at(0);
    const auto tube = level->Obstacles<GlassTunnel>().at(0);
    // Each queue of three has already put one passenger out at its mouth: OGO leaves 2 in the
    // tunnel, YBC leaves 2 in the tube.
    EXPECT_EQ(level->Obstacles<Tunnel>().at(0)->PassengersLeft(), 2);
    EXPECT_EQ(tube->GetPassengerCountInTunnel(), 2);

    // The holder of the pin, then three yellows: one beside the pin, the tube's and one beside the belt.
    Send({{0, 0}, {4, 0}, {0, 1}, {3, 1}});
    EXPECT_TRUE(level->Obstacles<PinObstacle>().at(0)->IsRemoved());
    // The door counts three yellows, and the one from the tube is among them.
    EXPECT_TRUE(level->Obstacles<LockedArea>().at(0)->IsOpened());
    EXPECT_EQ(tube->GetPassengerCountInTunnel(), 1);
    EXPECT_EQ(block->CurrentPosition(), Vec2Int(6, 5)) << "up to the pinks";
    EXPECT_FALSE(level->GetSlotByGridIndex({6, 5}));
    EXPECT_EQ(Grid().substr(0, 8), ".....GG ") << "the greens under the door are free";
}

}  // namespace
}  // namespace game
