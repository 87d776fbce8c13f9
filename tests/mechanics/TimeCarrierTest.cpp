/*
 * Turns two passengers into time carriers by hand and listens on the hub's OnCarriedTimePicked for
 * the items they give up. The first walks twice and must hand over once; the second is made normal
 * before its walk and must hand over nothing.
 */
#include "board/gameplay/Level.h"
#include "board/passengers/Passenger.h"
#include "board/passengers/PassengerFactory.h"
#include "core/hub/GamePlayActions.h"
#include "mechanics/time_carrier/PassengerTimeCarrier.h"
#include "play/BoardTest.h"

namespace game {
namespace {

using TimeCarrierTest = BoardTest;

TEST_F(TimeCarrierTest, TheTimeIsHandedOverOnceWhenTheCarrierSetsOffAndIsLostOtherwise) {
    Play({{"RGR"}, "R G"});
    std::vector<Ref<Object>> handedOver;
    Hub().OnCarriedTimePicked.Add(Host(), [&](Ref<Object> item) { handedOver.push_back(item); });
    // As the extra-time power-up does at the start of a timed level.
    for (const int x : {0, 1}) {
        const Ref<Passenger> passenger = PassengerAt(x, 0);
        passenger->passengerConfig.hasExtraTime = true;
        passenger->ReplaceBehavior(PassengerType::TimeCarrier,
                                   PassengerFactory::GetPassengerBehaviour(PassengerType::TimeCarrier, passenger));
    }
    // The behaviours were swapped after the level was set up, so who can move is worked out again
    // before the first tap.
    Gameplay()->level->CheckIfCharactersCanMove();
    const Ref<PassengerTimeCarrier> carrier = PassengerAt(0, 0)->As<PassengerTimeCarrier>();
    ASSERT_TRUE(carrier);

    Send({{0, 0}});
    ASSERT_EQ(handedOver.size(), 1u);
    EXPECT_EQ(handedOver[0], carrier->ItemHolder());
    EXPECT_FALSE(handedOver[0]->IsActiveSelf()) << "it has flown off the head";

    // As when an undo brings it back onto the grid and it walks again.
    carrier->GetPassenger()->Reinitialize();
    carrier->StartMovingPath();
    EXPECT_EQ(handedOver.size(), 1u) << "a second walk has nothing to give";
    // The green at (1, 0) was the second carrier, so its walk would have made two entries had it
    // kept its time.
    PassengerAt(1, 0)->ChangePassengerType(PassengerType::Normal);
    Send({{1, 0}});
    EXPECT_EQ(handedOver.size(), 1u) << "replaced before it walked, it dropped its time";
}

}  // namespace
}  // namespace game
