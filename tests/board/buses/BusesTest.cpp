/*
 * Plays small levels to check when buses fill, leave, move up and may be removed. Passengers are
 * sent by grid cell, and the queue is then read back as text such as "R2/2 G0/2", seats taken over
 * seats in all.
 */
#include "board/buses/Bus.h"
#include "board/buses/BusesManager.h"
#include "core/hub/GamePlayActions.h"
#include "play/BoardTest.h"

namespace game {
namespace {

class BusesTest : public BoardTest {
protected:
    BusesManager& Manager() const { return *Gameplay()->busesManager; }
};

TEST_F(BusesTest, AFullBusWaitsOutAPauseAndLeavesOnlyOnce) {
    Play({{"RRGG"}, "R2 G2"});
    Send({{0, 0}});
    // The second red fills the bus, and the pause begins before it has driven off.
    TapCell(1, 0);
    Wait(0.3);
    Gameplay()->SetIsGameplayPaused(true);
    Wait(2);
    // Asking again during the pause must neither send the bus off nor queue a second departure,
    // which would show after the pause.
    Manager().CheckBuses(Gameplay()->lastBusCharacter);
    EXPECT_EQ(Buses(), "R2/2 G0/2");

    Gameplay()->SetIsGameplayPaused(false);
    Settle();
    EXPECT_EQ(Buses(), "G0/2");
}

TEST_F(BusesTest, TwoFullBusesAtTheStopLeaveOneAfterTheOther) {
    Play({{"GGRRBB"}, "R2 G2 B2"});
    Hub().OnBoosterDoubleBus.Raise();
    Settle();
    Send({{0, 0}, {1, 0}});
    // The green bus stands second at the stop and is full first, yet it waits behind the red one.
    EXPECT_EQ(Buses(), "R0/2 G2/2 B0/2");

    Send({{2, 0}, {3, 0}});
    EXPECT_EQ(Buses(), "B0/2");
    ASSERT_EQ(Manager().BusInGame().size(), 1u);
    // Once both have left, the blue bus must have moved up to the stop at x = 0.
    EXPECT_NEAR(Manager().BusInGame().front()->Position().x, 0, 1e-3f);
}

TEST_F(BusesTest, OnlyABusNotYetShownCanBeRemoved) {
    Play({{"GGRRBB"}, "R2 G2 B2"});
    // One bus is at the stop and one is visible in the queue, so only the third, blue, may go. The
    // next call finds none and returns -1.
    EXPECT_EQ(Manager().RemoveRandomBus(), int(ColorEnum::Blue));
    EXPECT_EQ(Manager().RemoveRandomBus(), -1);
    EXPECT_EQ(Manager().RemainingBuses(), 2);
}

TEST_F(BusesTest, TheQueueCanFollowTheEdgeOfTheScreen) {
    Config(R"({"adjust_bus_position_by_screen_width": true})");
    Play({{"RRRGGG"}, "R G"});
    // The point 1.8 units right of the waiting bus's centre must fall on the left screen edge,
    // within half a pixel.
    EXPECT_NEAR(Camera::Main()->WorldToScreen(Manager().BusInQueue()->Position() + kRight * 1.8f).x, 0, 0.5f);
}

}  // namespace
}  // namespace game
