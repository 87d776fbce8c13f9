#include "board/environment/WallRenderer.h"
#include "board/environment/WallView.h"
#include "board/gameplay/Level.h"
#include "board/passengers/Passenger.h"
#include "board/slots/Slot.h"
#include "core/registry/ServiceLocator.h"
#include "mechanics/ObstacleLevels.h"
#include "mechanics/conveyor/ConveyorObstacle.h"
#include "mechanics/locked_area/LockedArea.h"
#include "play/BoardTest.h"

namespace game {
namespace {

class LockedAreaTest : public BoardTest {
protected:
    Ref<LockedArea> Area() const { return Gameplay()->level->Obstacles<LockedArea>().at(0); }
    std::string Count() const { return Area()->looks.counter->GetText(); }
};

TEST_F(LockedAreaTest, ThreeRedsLeavingOpenTheDoorsAndTheGreensJoinTheBoard) {
    Play(levels::LockedArea());
    EXPECT_EQ(Grid(), "RRR ggg");
    EXPECT_EQ(Count(), "3");
    EXPECT_LT(PassengerAt(0, 1)->Position().y, -3) << "sunk into the pit";

    Send({{0, 0}, {1, 0}});
    EXPECT_EQ(Count(), "1");
    EXPECT_EQ(Grid(), "..R ggg");

    Send({{2, 0}});
    EXPECT_TRUE(Area()->IsOpened());
    EXPECT_EQ(Grid(), "... GGG");
    EXPECT_NEAR(PassengerAt(0, 1)->Position().y, 0, 1e-4);
    EXPECT_EQ(PassengerAt(0, 1)->SceneObject()->Parent(), Gameplay()->level->charsParent) << "everything is given back";
    Send({{0, 1}, {1, 1}, {2, 1}});
    EXPECT_EQ(State(), "won");
}

TEST_F(LockedAreaTest, APassengerCountsOnceUntilAnUndoGivesItsCountBack) {
    Play(levels::LockedArea());
    const Ref<Passenger> red = PassengerAt(0, 0);
    const Ref<Passenger> green = PassengerAt(0, 1);
    struct Step {
        std::function<void()> act;
        int count;
    };
    const Step steps[] = {
        {[&] { Area()->CharacterMoved(red); }, 2},         {[&] { Area()->CharacterMoved(red); }, 2},
        {[&] { Area()->CharacterMoved(green); }, 2},       {[&] { Area()->UndoPassenger(green, nullptr); }, 2},
        {[&] { Area()->UndoPassenger(red, nullptr); }, 3}, {[&] { Area()->OnPassengerPicked(red); }, 2},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(Area()->CurrentCount(), step.count);
        EXPECT_EQ(Count(), std::to_string(step.count));
    }
}

TEST_F(LockedAreaTest, OnceTheDoorsHaveStartedToOpenAnUndoLeavesThemOpen) {
    Play(levels::LockedArea());
    const Ref<Passenger> last = PassengerAt(2, 0);
    Send({{0, 0}, {1, 0}});
    TapCell(2, 0);
    Area()->UndoPassenger(last, nullptr);
    EXPECT_EQ(Area()->CurrentCount(), 1);
    Settle();
    EXPECT_TRUE(Area()->IsOpened());
    EXPECT_EQ(Grid(), "... GGG");
}

TEST_F(LockedAreaTest, AConveyorUnderTheDoorsStandsStillAndKeepsItsBeltClosedWhenTheyOpen) {
    TestLevel level({".GR", "..R"}, "R2 G");
    level.CellAt(0, 0).ConveyorObstacleData = {.Cells = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, .ExitCells = {{0, 0}}};
    level.CellAt(0, 1).LockedAreaData = {
        .Color = ColorEnum::Red, .Count = 2, .HorizontalLength = 2, .VerticalLength = 2};
    Play(level);
    const Ref<ConveyorObstacle> belt = Gameplay()->level->Obstacles<ConveyorObstacle>().at(0);
    EXPECT_FALSE(belt->CanRotate());

    Send({{2, 0}});
    EXPECT_EQ(Grid(), ".g. ..R") << "no turn under the doors";
    Send({{2, 1}});
    EXPECT_TRUE(belt->CanRotate());
    EXPECT_TRUE(Gameplay()->level->GetSlotByGridIndex({0, 1})) << "the exit joins the board";
    EXPECT_FALSE(Gameplay()->level->GetSlotByGridIndex({1, 1})) << "the belt stays nobody's way";
    EXPECT_EQ(Grid(), "G.. ...") << "with only the belt left, it brings the green to its exit";
    Send({{0, 0}});
    EXPECT_EQ(State(), "won");
}

TEST_F(LockedAreaTest, HandHoldersUnderTheDoorsTakeEachOtherAlongOnceTheyOpen) {
    TestLevel level = levels::LockedArea();
    level.PassengerAt(0, 1).connectionDirections = {RotationEnum::Right};
    level.PassengerAt(1, 1).connectionDirections = {RotationEnum::Left};
    Play(level);
    Send({{0, 0}, {1, 0}, {2, 0}});
    ASSERT_TRUE(Area()->IsOpened());
    Send({{0, 1}});
    EXPECT_EQ(Grid(), "... ..G");
    Send({{2, 1}});
    EXPECT_EQ(State(), "won");
}

TEST_F(LockedAreaTest, TheWallOfADisabledCellUnderTheDoorsSinksAndComesBack) {
    TestLevel level = levels::LockedArea();
    level.CellAt(1, 1).SetDisabled(true);
    level.CellAt(1, 1).passengers.clear();
    level.busConfigs.back().passengerCapacity = 2;
    Play(level);
    const Ref<WallView> wall = Service<WallRenderer>()->TryGetWallViewWithCoordinates({1, 1});
    ASSERT_TRUE(wall);
    EXPECT_LT(wall->Position().y, -3) << "sunk with the area";
    EXPECT_TRUE(wall->SceneObject()->FindInParents<LockedArea>());

    Send({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_GT(wall->Position().y, -1);
    EXPECT_FALSE(wall->SceneObject()->FindInParents<LockedArea>()) << "given back to the walls";
    Send({{0, 1}, {2, 1}});
    EXPECT_EQ(State(), "won");
}

}  // namespace
}  // namespace game
