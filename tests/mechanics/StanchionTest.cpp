#include "board/gameplay/Level.h"
#include "board/passengers/Passenger.h"
#include "board/slots/Slot.h"
#include "mechanics/stanchion/PassengerStanchion.h"
#include "mechanics/stanchion/Stanchion.h"
#include "play/BoardTest.h"

namespace game {
namespace {

using StanchionTest = BoardTest;

TEST_F(StanchionTest, EachTapeIsLetGoByItsOwnHolderOrByThePickBooster) {
    // One post, two tapes: three cells to the right, held on (3, 0), and two cells down, held on (0, 2).
    TestLevel level({"R...", ".GG#", "...#"}, "R B G2");
    CellConfig& post = level.Queue(0, 0, "RB");
    post.isStanchion = true;
    post.passengers[0].stanchionData = {.stanchionDirection = RotationEnum::Right, .stanchionLength = 3};
    post.passengers[1].stanchionData = {.stanchionDirection = RotationEnum::Down, .stanchionLength = 2};
    Play(level);
    const Ref<Passenger> right = PassengerAt(3, 0);
    const Ref<Passenger> down = PassengerAt(0, 2);
    ASSERT_TRUE(right && down);
    EXPECT_EQ(Board()["cells"].AsArray().size(), 4u);
    EXPECT_TRUE(right->passengerConfig.stanchionData.leftHand) << "its left hand points back at the post";
    EXPECT_FALSE(down->passengerConfig.stanchionData.leftHand);
    EXPECT_EQ(Grid(), "...R .gg. b...");

    // The tape's cells are free within the tap that sends its holder.
    TapCell(3, 0);
    EXPECT_EQ(Grid(), ".... .GG. b...");
    EXPECT_FALSE(right->As<PassengerStanchion>()->IsHolding());
    EXPECT_TRUE(down->As<PassengerStanchion>()->IsHolding());

    // The other holder is walled in by its own tape, until a booster lifts it out.
    const Ref<Level> stage = Gameplay()->level;
    const auto isWalkable = [&](int x, int y) { return std::ranges::count(stage->Slots(), SlotAt(x, y)) == 1; };
    EXPECT_FALSE(isWalkable(0, 1));
    stage->CheckObstaclesPickPassenger(down);
    EXPECT_TRUE(isWalkable(0, 1));
    EXPECT_FALSE(down->As<PassengerStanchion>()->IsHolding());
}

// Each holder looks from the post towards its cell and turns sideways to the tape, so that the hand that holds it is
// the one on the post's side, whichever of the eight ways the tape runs.
TEST_F(StanchionTest, EveryHolderStandsSidewaysToItsTapeWithTheHoldingHandTowardsThePost) {
    TestLevel level({".....", ".....", ".....", ".....", "....."}, "R1 G1 B1 Y1 P1 O1 L1 W1");
    CellConfig& post = level.Queue(2, 2, "RGBYPOLW");
    post.isStanchion = true;
    for (int way = 0; way < 8; ++way) {
        post.passengers[size_t(way)].stanchionData = {.stanchionDirection = RotationEnum(way), .stanchionLength = 2};
    }
    Play(level);
    const Vec3 postAt = Gameplay()->level->Obstacles<Stanchion>().at(0)->Position();
    int holders = 0;
    for (const auto [x, y] : {std::pair{2, 0}, {4, 2}, {2, 4}, {0, 2}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}) {
        const Ref<Passenger> holder = PassengerAt(x, y);
        SCOPED_TRACE(fmt::format("the holder on ({}, {})", x, y));
        ASSERT_TRUE(holder);
        Vec3 toPost = postAt - holder->Position();
        toPost.y = 0;
        toPost = glm::normalize(toPost);
        const Quat turn = holder->model->Rotation();
        EXPECT_NEAR(glm::dot(turn * Vec3(0, 0, 1), toPost), 0, 1e-3) << "sideways to the tape";
        const float postSide = glm::dot(turn * Vec3(1, 0, 0), toPost);
        EXPECT_NEAR(std::abs(postSide), 1, 1e-3);
        EXPECT_EQ(postSide < 0, holder->passengerConfig.stanchionData.leftHand)
            << "the holding hand on the post's side";
        ++holders;
    }
    EXPECT_EQ(holders, 8);
}

TEST_F(StanchionTest, AReplayHoldsEveryTapeAgain) {
    TestLevel level({"R..", "GG."}, "B G2");
    CellConfig& post = level.Queue(0, 0, "B");
    post.isStanchion = true;
    post.passengers[0].stanchionData = {.stanchionDirection = RotationEnum::Right, .stanchionLength = 2};
    Play(level);
    EXPECT_EQ(Grid(), "..B gg.");
    Send({{2, 0}});
    EXPECT_EQ(Grid(), "... gG.");

    StartLevel();
    Settle();
    EXPECT_EQ(Grid(), "..B gg.");
}

}  // namespace
}  // namespace game
