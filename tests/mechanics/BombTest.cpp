/*
 * Follows a bomb that loses a count with each move of another passenger and ends the level at
 * zero, after which coins or a free undo let play go on. Most moves are real taps through Send.
 * Where a test needs a tick without a walk, it raises OnTickMovePassenger on the hub itself, and
 * the bomb's counter answers to both in the same way.
 */
#include "board/gameplay/Level.h"
#include "board/passengers/Passenger.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/wallet/IWalletAPI.h"
#include "mechanics/bomb/PassengerBomb.h"
#include "play/BoardTest.h"

namespace game {
namespace {

Ref<PassengerBomb> BombOf(const Ref<Passenger>& passenger) {
    return passenger->As<PassengerBomb>();
}

class BombTest : public BoardTest {
protected:
    /// A red bomb of `moves` behind three greens and a red, with `coins` to carry on.
    Ref<PassengerBomb> PlayABombOf(int moves, int coins) {
        // The doubled braces are fmt's escapes for single ones, so 90 coins give {"starting_coin":
        // 90}. The configuration is set before Play starts the level.
        Config(fmt::format(R"({{"starting_coin": {}}})", coins));
        TestLevel level({"RGGGR"}, "G R2");
        level.PassengerAt(0, 0).bombTimer = moves;
        Play(level);
        return BombOf(PassengerAt(0, 0));
    }
};

TEST_F(BombTest, AFreeBombGoesOffOnTheThirdOtherMoveAndCarryingOnCostsNinety) {
    const Ref<PassengerBomb> bomb = PlayABombOf(3, 90);
    ASSERT_TRUE(bomb);
    std::vector<Ref<PassengerBomb>> exploded;
    Hub().OnBombExplode.Add(Host(), [&](Ref<PassengerBomb> which) { exploded.push_back(which); });

    // The greens leave from left to right: the tap on cell 1 brings the counter from 3 to 2, the
    // one on cell 2 brings it to 1, and the third green below brings it to 0.
    for (const int expected : {2, 1}) {
        Send({{expected == 2 ? 1 : 2, 0}});
        EXPECT_EQ(bomb->Counter(), expected);
    }
    // At a count of 1 nothing may have been raised yet; the event belongs to the move that reaches
    // zero, and comes once.
    EXPECT_TRUE(exploded.empty());
    Send({{3, 0}});
    EXPECT_EQ(bomb->Counter(), 0);
    ASSERT_EQ(exploded.size(), 1u);
    EXPECT_EQ(exploded[0], bomb);
    EXPECT_EQ(State(), "lost");
    const Json::Array failures = EventsNamed("level_failed");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]["params"]["reason"], "bomb");

    // The purse holds 90, so a price of 91 is refused. The refusal must take nothing, or the
    // request for 90 that follows could not be met and leave exactly 0.
    EXPECT_FALSE(Gameplay()->HandleUndoRequest(91, bomb, false));
    EXPECT_TRUE(Gameplay()->HandleUndoRequest(90, bomb, false));
    EXPECT_EQ(Service<IWalletAPI>()->GetBalance(Currency::Coins), 0);
    EXPECT_EQ(State(), "playing");
    EXPECT_FALSE(bomb->IsCountdown()) << "a plain passenger now";
    EXPECT_EQ(Grid(), "R...R") << "it is back in sight, and free";
    // One more tick shows that the bomb is really out of play: the counter stays at 0 and the
    // level is not lost a second time.
    Hub().OnTickMovePassenger.Raise(false, PassengerMoveReason::tap);
    EXPECT_EQ(bomb->Counter(), 0);
    EXPECT_EQ(State(), "playing");
}

// A blast that comes while the quick shop holds the board is owed until the shop closes, then offered as any other,
// where it was dropped and the board played on without the passenger who went up.
TEST_F(BombTest, ABlastWhileTheQuickShopHoldsTheBoardComesOnceItCloses) {
    // With no undo booster in stock, a tap on its button brings up the offer to buy one instead of
    // taking a move back.
    options.preferences["COUNTER_UNDO_BOOSTER"] = 0;
    levelNumber = 5;
    const Ref<PassengerBomb> bomb = PlayABombOf(1, 90);
    Wait(1);
    TapButton("UndoBoosterButton");
    ASSERT_TRUE(CanTap("BuyUndoButton"));
    // The bomb's last tick comes while the shop holds the board.
    Hub().OnTickMovePassenger.Raise(false, PassengerMoveReason::tap);
    // The counter reaches zero at once even though the board is held; only the loss that follows
    // from it waits.
    ASSERT_EQ(bomb->Counter(), 0);
    Wait(1.5);
    EXPECT_EQ(State(), "playing") << "the shop is open";
    EXPECT_FALSE(Sees("Boom!"));

    TapButton("CloseButton");
    WaitForText("Boom!", 3);
    EXPECT_EQ(State(), "lost");
    // The delayed blast is reported as one failure, not once for the tick and again for the
    // closing of the shop.
    EXPECT_EQ(EventsNamed("level_failed").size(), 1u);
}

TEST_F(BombTest, TheFreeUndoOfABombCostsNothingAndRunsTheCountdownAgain) {
    // The purse of 40 is below the 90 that carrying on costs in the paid case, and it has to be
    // still 40 at the end.
    const Ref<PassengerBomb> bomb = PlayABombOf(1, 40);
    std::vector<bool> paused;
    Hub().OnTimerPaused.Add(Host(), [&](bool isPaused) { paused.push_back(isPaused); });
    Send({{1, 0}});
    ASSERT_EQ(State(), "lost");

    Gameplay()->UndoBombExplodeAndContinue(bomb);
    EXPECT_EQ(Service<IWalletAPI>()->GetBalance(Currency::Coins), 40);
    EXPECT_EQ(State(), "playing");
    EXPECT_FALSE(bomb->IsCountdown());
    // Several pause events may have been recorded, so the last one tells whether the timer is
    // running; the check for an empty list keeps back() valid.
    ASSERT_FALSE(paused.empty());
    EXPECT_FALSE(paused.back()) << "the countdown runs again";
}

TEST_F(BombTest, ABombCountsOnlyWhileItCouldBeSentAndLeavesWithItsPassenger) {
    // The blue bomb at (0, 1) can only leave through (0, 0), because the # beside it blocks the
    // other way. Sending (1, 0) therefore does not free it, while sending (0, 0) does.
    TestLevel level({"GGR", "B#."}, "G2 B R");
    level.PassengerAt(0, 1).bombTimer = 3;
    Play(level);
    const Ref<PassengerBomb> bomb = BombOf(PassengerAt(0, 1));
    EXPECT_FALSE(bomb->IsArmed());

    Send({{1, 0}});
    EXPECT_EQ(bomb->Counter(), 3) << "greyed, it does not count";
    Send({{0, 0}});
    EXPECT_TRUE(bomb->IsArmed());
    EXPECT_EQ(bomb->Counter(), 3) << "the move that frees it is not counted";
    Send({{2, 0}});
    EXPECT_EQ(bomb->Counter(), 2);

    // The undo booster's hooks: another's move given back, then the bomb's own walk taken back.
    const Ref<Level> stage = Gameplay()->level;
    // The counter stands at 2, so the first call gives one move back and makes it 3. The second
    // would make it 4 but is held at the starting value.
    stage->UndoCharactersBombInSlots(PassengerAt(2, 0));
    EXPECT_EQ(bomb->Counter(), 3);
    stage->UndoCharactersBombInSlots(PassengerAt(2, 0));
    EXPECT_EQ(bomb->Counter(), 3) << "never above its start";

    // The passenger is fetched before the tap, while it still carries the bomb, so that it can be
    // asked afterwards whether it got on.
    const Ref<Passenger> carrier = bomb->GetPassenger();
    Send({{0, 1}});
    EXPECT_TRUE(carrier->isInBus);
    EXPECT_FALSE(bomb->IsArmed()) << "it took its bomb along";
    EXPECT_EQ(State(), "playing");
}

TEST_F(BombTest, HandHoldersSentTogetherCountAsOneMove) {
    TestLevel level({"RGG"}, "R G2");
    level.PassengerAt(0, 0).bombTimer = 3;
    Play(level);
    const Ref<PassengerBomb> bomb = BombOf(PassengerAt(0, 0));

    // Two ticks of one frame, as a group of hand-holding passengers raises them.
    Step(2);
    Hub().OnTickMovePassenger.Raise(false, PassengerMoveReason::holding_hands);
    Hub().OnTickMovePassenger.Raise(false, PassengerMoveReason::holding_hands);
    EXPECT_EQ(bomb->Counter(), 2);
    // The first argument marks a tick that comes from an undo.
    Hub().OnTickMovePassenger.Raise(true, PassengerMoveReason::tap);
    EXPECT_EQ(bomb->Counter(), 2) << "an undo's tick is not a move";
    // Settling lets frames pass, so the next tick no longer falls together with the earlier pair
    // and counts as a move of its own, from 2 to 1.
    Settle();
    Hub().OnTickMovePassenger.Raise(false, PassengerMoveReason::tap);
    EXPECT_EQ(bomb->Counter(), 1);
}

}  // namespace
}  // namespace game
