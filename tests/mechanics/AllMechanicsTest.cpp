#include "board/gameplay/CharactersManager.h"
#include "board/gameplay/Level.h"
#include "board/passengers/Passenger.h"
#include "board/passengers/PassengerFactory.h"
#include "mechanics/bridge/Bridge.h"
#include "play/BoardTest.h"

namespace game {
namespace {

class AllMechanicsTest : public BoardTest {
protected:
    /// A full board with every mechanic of this folder: a bridge over a river on the left, plank and key carriers in
    /// front, a chain in the middle, a bomb, a spreading passenger and, on the right, a stanchion.
    static TestLevel Showcase() {
        TestLevel level({"OOOOPBRYGL",  //
                         "....G.GYC.",  //
                         "....C.BYK.",  //
                         "BRPKY.GBR.",  //
                         "GLRYOCKPLB",  //
                         "RYBGLPCRGO",  //
                         "PCGRBYOLKG",  //
                         "YOKLGRBCPY",  //
                         "CGLOPKYGBR",  //
                         "LKYCRGPOYC"},
                        "O4 P G R Y B L C K");
        level.CellAt(1, 2).BridgeObstacleData = {.Color = BridgeObstacleColor::Dark,
                                                 .Direction = BridgeRotationEnum::Up,
                                                 .HorizontalLength = 2,
                                                 .VerticalLength = 2,
                                                 .RiverLeftLength = 1,
                                                 .RiverRightLength = 1};
        for (int x = 0; x < 4; ++x) level.PassengerAt(x, 0).BridgeWoodData.Color = BridgeObstacleColor::Dark;
        level.CellAt(5, 1).ChainObstacleData = {
            .Color = ChainObstacleColor::Pink, .Direction = RotationEnum::Down, .Length = 3};
        level.PassengerAt(4, 0).keyData.Color = ChainObstacleColor::Pink;
        level.PassengerAt(5, 0).bombTimer = 9;
        level.PassengerAt(6, 0).spreadingTimer = 4;
        CellConfig& post = level.Queue(9, 3, "W");
        post.isStanchion = true;
        post.passengers[0].stanchionData = {.stanchionDirection = RotationEnum::Up, .stanchionLength = 3};
        return level;
    }

    /// As the extra-time power-up does at the start of a timed level.
    void GiveExtraTime(int x, int y) const {
        const Ref<Passenger> passenger = PassengerAt(x, y);
        passenger->passengerConfig.hasExtraTime = true;
        passenger->ReplaceBehavior(PassengerType::TimeCarrier,
                                   PassengerFactory::GetPassengerBehaviour(PassengerType::TimeCarrier, passenger));
    }

    /// Sets every mechanic going at once: a plank and a key in flight, a tape let go, the time handed over and the
    /// spreading passenger's blast.
    void StartEveryAnimation() {
        GiveExtraTime(7, 0);
        Gameplay()->level->CheckIfCharactersCanMove();
        for (const Vec2Int cell : {Vec2Int{0, 0}, {4, 0}, {9, 0}, {7, 0}, {8, 0}}) {
            TapCell(cell.x, cell.y);
            Step(2);
        }
    }
};

TEST_F(AllMechanicsTest, RestartingOrLeavingDuringTheAnimationsLeavesNothingBehind) {
    Play(Showcase());
    // Once through to the end, so that the pools hold every effect that the mechanics use.
    StartEveryAnimation();
    Settle();
    StartLevel();
    Settle();
    const int objects = Stats().objects;

    for (int round = 0; round < 2; ++round) {
        StartEveryAnimation();
        StartLevel();
        Settle();
        EXPECT_EQ(Stats().objects, objects) << "restarted, round " << round;
    }

    // Leaving for the home screen once nobody walks on the grid any more, while the key and planks still fly.
    StartEveryAnimation();
    ASSERT_TRUE(WaitUntil([&] { return Gameplay()->charactersManager->NumberOfMovingCharacters() == 0; }));
    ASSERT_FALSE(Gameplay()->IsQuiet());
    Leave();
    EXPECT_NE(State(), "playing");
    StartLevel();
    Settle();
    EXPECT_EQ(Stats().objects, objects) << "left, then started again";

    StartEveryAnimation();
    Restart();
    EXPECT_EQ(Stats().errors, 0);
}

}  // namespace
}  // namespace game
