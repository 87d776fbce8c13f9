#include "board/buses/Bus.h"
#include "board/buses/BusesManager.h"
#include "board/gameplay/CharactersManager.h"
#include "board/gameplay/Level.h"
#include "board/passengers/Passenger.h"
#include "board/passengers/PassengerVisuals.h"
#include "board/slots/Slot.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "flow/completion/LevelCompletedPopupView.h"
#include "mechanics/chained/PassengerChained.h"
#include "mechanics/curtain/PassengerCurtain.h"
#include "mechanics/frozen/PassengerFrozen.h"
#include "mechanics/holding/PassengerHolding.h"
#include "mechanics/secret/PassengerSecret.h"
#include "mechanics/vip/PassengerVIP.h"
#include "play/BoardTest.h"
#include "shop/vip/VIPMediator.h"

namespace game {
namespace {

using SpecialPassengersTest = BoardTest;

void Hold(PassengerConfig& passenger, std::vector<RotationEnum> sides) {
    passenger.connectionDirections = std::move(sides);
}

/// One of each kind, most of them in the two rows nearest the exit, where the first taps set them going.
TestLevel EveryKind() {
    TestLevel level({"RGYBRG", "GBRYBY", "YBBGRB", "RGYRGY"}, "R G3r1 Y B R G Y B");
    level.PassengerAt(0, 0).isVip = true;
    level.PassengerAt(2, 0).isFrozen = level.PassengerAt(3, 1).isFrozen = true;
    level.PassengerAt(4, 0).curtainState = CurtainState::Open;
    level.PassengerAt(4, 1).curtainState = CurtainState::Closed;
    level.PassengerAt(0, 1).isReserved = true;
    level.PassengerAt(1, 1).isChained = true;
    level.PassengerAt(2, 1).isSecret = true;
    Hold(level.PassengerAt(1, 2), {RotationEnum::Right});
    Hold(level.PassengerAt(2, 2), {RotationEnum::Left});
    return level;
}

TEST_F(SpecialPassengersTest, AReservedPassengerWaitsForAReservedSeatAndNeverShines) {
    TestLevel level({"RRRRRR"}, "R R3r1");
    level.PassengerAt(0, 0).isReserved = true;
    Play(level);
    const Ref<Passenger> reserved = PassengerAt(0, 0);
    EXPECT_EQ(reserved->characterVisuals->figure->gloss, 0);

    Send({{0, 0}});
    EXPECT_EQ(Bench(), "R....") << "the first bus keeps no seat";
    EXPECT_EQ(Buses(), "R0/3 R0/3");
    Send({{1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(Bench(), ".....") << "the second bus keeps a seat for it";
    EXPECT_EQ(Buses(), "R1/3");
    Send({{4, 0}, {5, 0}});
    EXPECT_EQ(State(), "won");
    EXPECT_EQ(reserved->characterVisuals->figure->gloss, 0);
}

TEST_F(SpecialPassengersTest, ASecretPassengerShowsItsColourOnlyOnceItCanMove) {
    TestLevel level({"G.G", "R#R"}, "G2 R2");
    level.PassengerAt(0, 1).isSecret = level.PassengerAt(2, 1).isSecret = true;
    Play(level);
    const auto colorAt = [&](int x) { return PassengerAt(x, 1)->characterVisuals->figure->color; };
    const Color disguise = colorAt(0);
    EXPECT_EQ(colorAt(2), disguise);
    EXPECT_EQ(Grid(), "G.G r.r");

    Send({{0, 0}});
    EXPECT_EQ(Grid(), "..G R.r");
    EXPECT_FALSE(PassengerAt(0, 1)->As<PassengerSecret>()->IsSecret());
    EXPECT_TRUE(PassengerAt(2, 1)->As<PassengerSecret>()->IsSecret());
    EXPECT_NE(colorAt(0), disguise);
    EXPECT_EQ(colorAt(2), disguise);
    Send({{2, 0}, {0, 1}, {2, 1}});
    EXPECT_EQ(State(), "won");
}

TEST_F(SpecialPassengersTest, AChainedPassengerIsFreedByTwoNeighboursLeavingAndAnUndoBindsItAgain) {
    TestLevel level({"RRR", "RRR"}, "R R");
    level.PassengerAt(1, 1).isChained = true;
    Play(level);
    const auto chained = PassengerAt(1, 1)->As<PassengerChained>();
    ASSERT_TRUE(chained);

    Send({{1, 0}});
    EXPECT_EQ(chained->ChainsLeft(), 1);
    EXPECT_EQ(Grid(), "R.R rrr") << "a path, but still a chain";
    Send({{0, 0}});
    EXPECT_EQ(chained->ChainsLeft(), 1) << "not a neighbour";
    const Ref<Passenger> lastMover = PassengerAt(0, 1);
    Send({{0, 1}});
    EXPECT_EQ(chained->ChainsLeft(), 0);
    EXPECT_EQ(Grid(), "..R .Rr");

    lastMover->UndoCharactersUnchained();
    EXPECT_EQ(chained->ChainsLeft(), 1);
    lastMover->UndoCharactersUnchained();
    EXPECT_EQ(chained->ChainsLeft(), 1) << "the record is used up";

    // The movers go back to the pool with the level, and must not bind a stranger of the next attempt.
    StartLevel();
    Settle();
    const Ref<Passenger> mover = PassengerAt(1, 0);
    Send({{1, 0}});
    const auto next = PassengerAt(1, 1)->As<PassengerChained>();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->ChainsLeft(), 1);
    for (const Ref<Passenger>& passenger : Gameplay()->level->CharactersInLevel()) {
        if (passenger != mover) passenger->UndoCharactersUnchained();
    }
    EXPECT_EQ(next->ChainsLeft(), 1);
}

TEST_F(SpecialPassengersTest, ACurtainFlipsWithEveryMoveOnceAndOpensForGoodWhenTheBoardWouldStick) {
    TestLevel level({"RRRR", "RR.."}, "R3 R3");
    level.PassengerAt(1, 1).curtainState = CurtainState::Open;
    Play(level);
    const Ref<Passenger> passenger = PassengerAt(1, 1);
    const auto curtain = passenger->As<PassengerCurtain>();
    ASSERT_TRUE(curtain);
    // A glass tunnel sets its passengers up again at every step.
    passenger->Reinitialize();
    passenger->Reinitialize();
    EXPECT_EQ(curtain->State(), CurtainState::Open);
    Hub().OnTickMovePassenger.Raise(false, PassengerMoveReason::tap);
    EXPECT_EQ(curtain->State(), CurtainState::Closed);
    Hub().OnTickMovePassenger.Raise(false, PassengerMoveReason::tap);

    Send({{1, 0}});
    EXPECT_EQ(curtain->State(), CurtainState::Closed);
    EXPECT_EQ(Grid(), "R.RR rr..");
    Send({{1, 1}});
    EXPECT_EQ(Grid(), "R.RR rr..") << "shut, it refuses the tap";
    Hub().OnTickMovePassenger.Raise(true, PassengerMoveReason::tap);
    EXPECT_EQ(curtain->State(), CurtainState::Open) << "an undo flips it back";
    Hub().OnTickMovePassenger.Raise(true, PassengerMoveReason::tap);

    Send({{0, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(curtain->State(), CurtainState::Open);
    Send({{0, 1}});
    EXPECT_EQ(curtain->State(), CurtainState::None) << "only the shut curtain was left";
    EXPECT_EQ(Grid(), ".... .R..");
    Send({{1, 1}});
    EXPECT_EQ(State(), "won");
}

TEST_F(SpecialPassengersTest, ShutCloaksOpenWhenTheyLeaveNobodyAWayToGo) {
    // Once the first red has gone, the chained red waits for the cloak beside it, and the cloak, shut by that move,
    // for a move that nobody else can make.
    TestLevel level({"RRG"}, "R2 G");
    level.PassengerAt(1, 0).isChained = true;
    level.PassengerAt(2, 0).curtainState = CurtainState::Open;
    Play(level);
    const auto curtain = PassengerAt(2, 0)->As<PassengerCurtain>();
    ASSERT_TRUE(curtain);
    Send({{0, 0}});
    EXPECT_EQ(curtain->State(), CurtainState::None);
    Send({{2, 0}});
    Send({{1, 0}});
    EXPECT_EQ(State(), "won");
}

TEST_F(SpecialPassengersTest, FourTapsElsewhereThawAFrozenPassengerThatHasAWayOut) {
    TestLevel level({"RRRRRG", "#####G"}, "R R2 G2");
    level.PassengerAt(5, 0).isFrozen = true;
    level.PassengerAt(5, 1).isFrozen = true;
    Play(level);
    const auto open = PassengerAt(5, 0)->As<PassengerFrozen>();
    const auto shut = PassengerAt(5, 1)->As<PassengerFrozen>();
    ASSERT_TRUE(open && shut);
    EXPECT_TRUE(open->IsFrozenEnabled());
    EXPECT_EQ(open->IceShown(), 4);

    Send({{0, 0}, {1, 0}});
    EXPECT_EQ(open->IceTimer(), 2);
    EXPECT_EQ(open->IceShown(), 2);
    Gameplay()->level->UndoFreeze(PassengerAt(1, 0));
    EXPECT_EQ(open->IceTimer(), 3);
    EXPECT_EQ(shut->IceTimer(), 4) << "never woken, it keeps all its ice";
    EXPECT_FALSE(shut->IsFrozenEnabled());

    Send({{2, 0}, {3, 0}});
    EXPECT_EQ(open->IceTimer(), 1);
    Send({{4, 0}});
    EXPECT_EQ(Grid(), ".....G .....g");
    EXPECT_FALSE(open->IsFrozen());
    // Once the thawed one is sent, only ice is left on the board, and it all breaks at once.
    Send({{5, 0}});
    EXPECT_FALSE(shut->IsFrozen());
    EXPECT_EQ(Grid(), "...... .....G");
    Send({{5, 1}});
    EXPECT_EQ(State(), "won");
}

TEST_F(SpecialPassengersTest, HandHoldersWalkTogetherWithTheNeighboursTheyHoldOfAnyKind) {
    TestLevel level({"R.B", "GGB"}, "G2 B2 R");
    Hold(level.PassengerAt(0, 1), {RotationEnum::Right, RotationEnum::Up});
    Hold(level.PassengerAt(1, 1), {RotationEnum::Left, RotationEnum::Right});
    Play(level);
    std::vector<PassengerMoveReason> reasons;
    Hub().OnTickMovePassenger.Add(Host(), [&](bool, PassengerMoveReason reason) { reasons.push_back(reason); });
    const auto holder = PassengerAt(1, 1)->As<PassengerHolding>();
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->Partners(), (std::vector{PassengerAt(2, 1), PassengerAt(0, 1)})) << "the right hand first";
    EXPECT_EQ(Grid(), "R.B GGb") << "blocked, but its partner can go";

    // The plain blue is held too: it goes along, through the places that the pair leaves, and waits for its bus.
    Send({{0, 1}});
    EXPECT_EQ(Grid(), "R.B ...");
    EXPECT_EQ(reasons, (std::vector{PassengerMoveReason::holding_hands, PassengerMoveReason::holding_hands,
                                    PassengerMoveReason::tap}));
    Send({{2, 0}, {0, 0}});
    EXPECT_EQ(State(), "won");
}

// The green holds the red that stands on the ring's exit at the start. The ring carries the red on and the blue onto
// the exit: the blue was never held, so the green leaves alone, and the ring then turns the two of them to its exit.
TEST_F(SpecialPassengersTest, WhoeverAConveyorBringsBesideAHolderIsNoPartner) {
    TestLevel level({"BRGO", "...."}, "O2 G2 B2 R2");
    level.CellAt(0, 0).ConveyorObstacleData = {.Cells = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, .ExitCells = {{1, 0}}};
    Hold(level.PassengerAt(2, 0), {RotationEnum::Left});
    Play(level);
    Send({{3, 0}});
    ASSERT_EQ(Grid(), ".BG. .r..");

    Send({{2, 0}});
    EXPECT_EQ(Bench(), "G....");
    EXPECT_EQ(Grid(), "bR.. ....");
}

TEST_F(SpecialPassengersTest, APartnerPulledAlongFlipsTheCurtainsOnlyWhenSetSo) {
    for (const auto& [byTapOnly, after] : {std::pair{false, CurtainState::Closed}, {true, CurtainState::Open}}) {
        if (IsBooted()) ShutDown();
        Config(fmt::format(R"({{"cloak_passenger_move_reason_by_tap": {}}})", byTapOnly));
        TestLevel level({"GGR"}, "G2 R");
        Hold(level.PassengerAt(0, 0), {RotationEnum::Right});
        Hold(level.PassengerAt(1, 0), {RotationEnum::Left});
        level.PassengerAt(2, 0).curtainState = CurtainState::Closed;
        Play(level);
        TapCell(0, 0);
        // Before the pair reaches the bus, which leaves only a shut curtain and so opens it for good.
        EXPECT_EQ(PassengerAt(2, 0)->As<PassengerCurtain>()->State(), after) << byTapOnly;
    }
}

TEST_F(SpecialPassengersTest, TheBusThatTakesTheVipAwayAnnouncesIt) {
    TestLevel level({"RRRG"}, "R G1");
    level.PassengerAt(1, 0).isVip = true;
    Play(level);
    const auto vip = PassengerAt(1, 0)->As<PassengerVIP>();
    ASSERT_TRUE(vip);
    EXPECT_TRUE(vip->Sparkle()->SceneObject()->IsActive());
    int announced = 0;
    Gameplay()->OnVIPPassengerLeft.Add(Host(), [&] { ++announced; });

    Send({{0, 0}, {1, 0}});
    EXPECT_TRUE(Gameplay()->busesManager->BusInGame().at(0)->HasVIP());
    Send({{2, 0}});
    EXPECT_EQ(announced, 1);
    // The offer for the VIP's fare holds the board until it is answered.
    TapButton("BaseRewardButton");
    // Once the fare's coins have flown and the offer has gone.
    ASSERT_TRUE(WaitUntil([&] { return !Service<VIPMediator>()->offerView->SceneObject()->IsActiveSelf(); }));
    Send({{3, 0}});
    EXPECT_EQ(State(), "won");
}

TEST_F(SpecialPassengersTest, RestartingOrLeavingInTheMiddleOfEveryKindsAnimationLeavesNothingBehind) {
    Play(EveryKind());
    const auto interrupt = [&](const std::function<void()>& leave) {
        StartLevel();
        Settle();
        // Breaks a chain, flips both curtains and cracks the ice, then walks the VIP off and wakes the second ice.
        Send({{1, 0}});
        TapCell(0, 0);
        Step(2);
        TapCell(3, 0);
        Step(3);
        leave();
        Wait(2);
        return Scene::Current().ObjectCount();
    };
    const auto restart = [&] { StartLevel(); };
    const auto quit = [&] {
        // The level is left only once the last of them has reached the bench; the other animations still run.
        ASSERT_TRUE(WaitUntil([&] { return Gameplay()->charactersManager->NumberOfMovingCharacters() == 0; }));
        TapButton("GameplaySettingsButton");
        TapButton("ExitGameButton");
        TapButton("LeaveButton");
    };
    const int objects = interrupt(restart);
    EXPECT_EQ(interrupt(restart), objects);
    const int afterQuitting = interrupt(quit);
    EXPECT_EQ(State(), "lost") << "quitting counts as a loss";
    EXPECT_EQ(interrupt(quit), afterQuitting);
    EXPECT_EQ(interrupt(restart), objects);
}

}  // namespace
}  // namespace game
