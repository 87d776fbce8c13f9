/*
 * Plays small boards to check how many bench places are usable and when extra ones go away. Places
 * are opened through the slots manager or the booster event, passengers are sent to fill them, and
 * TotalSlots, Bench and State show the result. A bus such as R2 has two seats, a plain R three.
 */
#include "board/slots/SlotWaiting.h"
#include "board/slots/SlotsManager.h"
#include "core/hub/GamePlayActions.h"
#include "play/BoardTest.h"

namespace game {
namespace {

class BenchPlayTest : public BoardTest {
protected:
    Ref<SlotsManager> Slots() const { return Gameplay()->slotsManager; }
};

TEST_F(BenchPlayTest, TheOuterPlacesOpenWithThePlayersLevel) {
    struct Case {
        int level;
        int stored;
        int usable;
    };
    Config(R"({"Slot_Unlock_1": 3, "Slot_Unlock_2": 4})");
    // Five places are open from the start. With -1 stored the level decides, so level 3 gives 6
    // and level 4 gives 7; a stored 1 or 2 opens that many outer places even at level 2.
    for (const Case test : {Case{2, -1, 5}, {3, -1, 6}, {4, -1, 7}, {2, 1, 6}, {2, 2, 7}}) {
        // The stored value is read from the options at a start, so a running game has to be shut
        // down first.
        if (IsBooted()) ShutDown();
        levelNumber = test.level;
        options.preferences["SLOTS_UNLOCKED"] = test.stored;
        Play({{"RRR"}, "R"});
        Wait(2);
        EXPECT_EQ(Slots()->TotalSlots(), test.usable) << "level " << test.level;
        EXPECT_EQ(Sees("LVL 3"), test.usable < 6);
        EXPECT_EQ(Sees("LVL 4"), test.usable < 7);
    }
}

TEST_F(BenchPlayTest, ExtraPlacesRunOutAtNineAndLastOneLevel) {
    Play({{"RRR"}, "R"});
    // The power-up's place is forgotten with its level; if it were not, the last extra place would be out of reach.
    Slots()->EnableSlotPowerUp({});
    Settle();
    EXPECT_EQ(Slots()->TotalSlots(), 6);
    Hub().OnBoosterAddSlots.Raise();
    EXPECT_EQ(Slots()->TotalSlots(), 9);

    StartLevel();
    EXPECT_EQ(Slots()->TotalSlots(), 5);
    // Each booster adds three places: 5 + 3 + 3 + 3 = 14, and then the nine extra ones are used
    // up.
    for (const int usable : {8, 11, 14}) {
        EXPECT_TRUE(Slots()->CanActivateExtraSlots());
        Hub().OnBoosterAddSlots.Raise();
        EXPECT_EQ(Slots()->TotalSlots(), usable);
    }
    EXPECT_FALSE(Slots()->CanActivateExtraSlots());
}

TEST_F(BenchPlayTest, ThePowerUpPlaceServesOnePassenger) {
    Play({{"BBBYYGRR", "YG......"}, "R2 G2 B Y"});
    const float firstX = Slots()->Slots().at(1)->Position().x;
    Slots()->EnableSlotPowerUp({});
    Settle();
    Hub().OnBoosterAddSlots.Raise();
    EXPECT_LT(Slots()->Slots().at(1)->Position().x, firstX);

    // Three blues and two yellows fill the usual places, which leaves the power-up's place to the
    // green.
    Send({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    EXPECT_TRUE(Slots()->slotPowerUp->characterInTop);
    const int places = Slots()->TotalSlots();
    // The reds fill their bus, the green bus takes its passenger off the bench, and the place goes
    // with it. The row moves back although the booster's places remain.
    Send({{6, 0}, {7, 0}});
    EXPECT_EQ(Slots()->TotalSlots(), places - 1);
    EXPECT_FLOAT_EQ(Slots()->Slots().at(1)->Position().x, firstX);
}

TEST_F(BenchPlayTest, ThePowerUpPlaceGoesWithItsPassengerAndCanLeaveTheBenchFull) {
    Play({{"BBBYYGRR", "YG......"}, "R2 G2 B Y"});
    Slots()->EnableSlotPowerUp({});
    Settle();
    Send({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {6, 0}});
    TapCell(7, 0);
    ASSERT_TRUE(WaitUntil([&] { return Buses().starts_with("R2/2"); }));
    // The green takes the power-up's place, the last one; the green bus behind the full red one saves the bench, and
    // takes it away, place and all.
    TapCell(5, 0);
    Settle();
    // Five usual places are left, held by blues and yellows whom the green bus cannot take, hence
    // the loss.
    EXPECT_EQ(Bench(), "BBBYY");
    EXPECT_EQ(State(), "lost");
}

TEST_F(BenchPlayTest, ASingleUsePlaceBreaksAndCanLeaveTheBenchFull) {
    Config(R"({"single_use_booster_extratile_is_active": true, "single_use_booster_extratile_count": 2})");
    Play({{"BBBYYGGRR", "YG......."}, "R2 G B Y"});
    Hub().OnBoosterAddSlots.Raise();
    Send({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {7, 0}, {8, 0}});
    // 5 places + 2 from the booster - 1 broken = 6: the green used one, the other is still unused.
    EXPECT_EQ(Bench(), "BBBYY.");

    // The last one breaks as the next green bus takes its passenger.
    Gameplay()->StartLevel({TestLevel({"BBBYYGRR", "YG......"}, "R2 G2 B Y").Clone()}, levelNumber);
    Settle();
    // One extra place this time, so nothing is spare once it breaks.
    Slots()->EnableNextExtraSlots(1);
    Send({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {6, 0}});
    TapCell(7, 0);
    // The red bus must be full but not gone when the green is tapped, so that the green has to use
    // the bench.
    ASSERT_TRUE(WaitUntil([&] { return Buses().starts_with("R2/2"); }));
    TapCell(5, 0);
    Settle();
    EXPECT_EQ(Bench(), "BBBYY");
    EXPECT_EQ(State(), "lost");
}

}  // namespace
}  // namespace game
