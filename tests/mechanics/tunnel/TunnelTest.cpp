/*
 * Checks a tunnel that lets its queue out one by one onto the cell in front of it. A newcomer
 * takes that cell as soon as it is made, which keeps the next one inside, and the counter shows
 * those still waiting. RemoveCharacterFromSlot puts the newcomer back, and CheckIfTunnelsAreFree
 * lets one out again if the front is empty.
 */
#include "board/gameplay/Level.h"
#include "board/passengers/Passenger.h"
#include "board/slots/Slot.h"
#include "mechanics/ObstacleLevels.h"
#include "mechanics/tunnel/Tunnel.h"
#include "play/BoardTest.h"

namespace game {
namespace {

class TunnelTest : public BoardTest {
protected:
    Ref<Tunnel> TheTunnel() const { return Gameplay()->level->Obstacles<Tunnel>().at(0); }
    std::string Count() const { return TheTunnel()->textCharactersLeft->GetText(); }
};

TEST_F(TunnelTest, LetsItsQueueOutOneAtATimeOntoTheFreeCellInFront) {
    Play(levels::Tunnel());
    EXPECT_EQ(Grid(), "RG .g");
    EXPECT_EQ(Count(), "2");

    const Ref<Passenger> first = PassengerAt(0, 0);
    TapCell(0, 0);
    // Two frames let the tunnel react but not finish showing the newcomer, which already fills the
    // slot and can't be clicked yet.
    Step(2);
    const Ref<Passenger> second = PassengerAt(0, 0);
    ASSERT_TRUE(second && second != first) << "it stands there from the moment it is made";
    EXPECT_FALSE(SlotAt(0, 0)->CanClick()) << "while it appears";
    EXPECT_EQ(Count(), "1");

    Settle();
    EXPECT_EQ(Grid(), "RG .g");
    Send({{0, 0}});
    EXPECT_EQ(Grid(), "GG .g");
    EXPECT_EQ(Count(), "0");
    Send({{0, 0}, {1, 0}, {1, 1}});
    EXPECT_EQ(State(), "won");
}

TEST_F(TunnelTest, AnUndoTakesTheNewcomerBackAndAnOccupiedFrontLetsNobodyOut) {
    Play(levels::Tunnel());
    Send({{0, 0}});
    // The newcomer, the green beside it and the green in the second row; the one still queued is
    // not among the level's characters.
    ASSERT_EQ(Gameplay()->level->Characters().size(), 3u);

    for (int again = 0; again < 2; ++again) Gameplay()->level->CheckIfTunnelsAreFree(0.6f);
    EXPECT_EQ(Count(), "1") << "nobody more is let out while the front is taken";

    TheTunnel()->RemoveCharacterFromSlot();
    EXPECT_FALSE(PassengerAt(0, 0));
    EXPECT_EQ(Count(), "2");
    EXPECT_EQ(Gameplay()->level->Characters().size(), 2u);
    // The front is empty now, so a second call must leave the counter at 2 and not queue anybody
    // twice.
    TheTunnel()->RemoveCharacterFromSlot();
    EXPECT_EQ(Count(), "2") << "an empty front has nobody to take back";

    Gameplay()->level->CheckIfTunnelsAreFree(0.6f);
    Gameplay()->level->CheckIfCharactersCanMove();
    Settle();
    EXPECT_EQ(Grid(), "RG .g");
    EXPECT_EQ(Count(), "1");
}

TEST_F(TunnelTest, QueuedPassengersComeOutAsTheirKindsButNeverWithKeys) {
    struct Case {
        PassengerConfig record;
        PassengerType kind;
    };
    PassengerConfig holder{.color = ColorEnum::Red};
    holder.AddConnection(RotationEnum::Left);
    PassengerConfig key{.color = ColorEnum::Red, .keyData = {.Color = ChainObstacleColor::Gold}};
    // Copied from the key holder, so this record has both a key and a spreading timer: the key is
    // dropped while the spreading stays. In the last record, reserved takes precedence over
    // frozen.
    PassengerConfig spreadingKey = key;
    spreadingKey.spreadingTimer = 3;
    const Case cases[] = {
        // A hand-holder that comes out has nobody beside it to hold.
        {holder, PassengerType::Holding},
        {key, PassengerType::Normal},
        {spreadingKey, PassengerType::Spreading},
        {{.color = ColorEnum::Red, .isReserved = true, .isFrozen = true}, PassengerType::Reserved},
    };
    for (const Case& test : cases) {
        TestLevel level = levels::Tunnel();
        // The queue is just this record, and the tunnel lets its first passenger out when the
        // level starts, so it is the one found at (0, 0).
        level.CellAt(0, 1).passengers = {test.record};
        IsBooted() ? Gameplay()->StartLevel({level.Clone()}, levelNumber) : Play(level);
        Settle();
        ASSERT_TRUE(PassengerAt(0, 0));
        EXPECT_EQ(PassengerAt(0, 0)->Type(), test.kind);
    }
}

}  // namespace
}  // namespace game
