/*
 * Checks an area that holds its cells in a pit behind doors until enough passengers of one colour
 * have left. Moves go in through Send, which lets the board come to rest, or through TapCell,
 * which leaves the opening in progress so that its middle can be observed. The area's counter
 * drives the opening, after which passengers, walls, belts and bridges under the doors return to
 * the board and to their former parents. The later cases put other mechanics under the doors and
 * check what each does while closed, during the rise and afterwards.
 */
#include "board/environment/WallRenderer.h"
#include "board/environment/WallView.h"
#include "board/gameplay/Level.h"
#include "board/passengers/Passenger.h"
#include "board/passengers/PassengerModel.h"
#include "board/passengers/PassengerVisuals.h"
#include "board/slots/Slot.h"
#include "core/registry/ServiceLocator.h"
#include "mechanics/ObstacleLevels.h"
#include "mechanics/bridge/Bridge.h"
#include "mechanics/conveyor/ConveyorObstacle.h"
#include "mechanics/locked_area/LockedArea.h"
#include "play/BoardTest.h"

namespace game {
namespace {

class LockedAreaTest : public BoardTest {
protected:
    Ref<LockedArea> Area() const { return Gameplay()->level->Obstacles<LockedArea>().at(0); }
    std::string Count() const { return Area()->looks.counter->GetText(); }
    /// The floor that rises with the platform, or none.
    Ref<MeshRenderer> PlatformFloor() const {
        const Ref<Object> floor = Area()->SceneObject()->FindChild("PlatformFloor");
        return floor ? floor->Find<MeshRenderer>() : nullptr;
    }
};

TEST_F(LockedAreaTest, ThreeRedsLeavingOpenTheDoorsAndTheGreensJoinTheBoard) {
    Play(levels::LockedArea());
    EXPECT_EQ(Grid(), "RRR ggg");
    EXPECT_EQ(Count(), "3");
    // Board level is y = 0, so a height below -3 tells a sunk object from one that merely sways or
    // settles.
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
    // The steps share one area, so their order matters. The red takes the count from 3 to 2 and is
    // ignored the second time; the green has the wrong colour, so neither its move nor its undo
    // changes anything. Undoing the red restores 3, which also makes it countable again, and
    // picking it up brings 2 just as a move does.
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
    // TapCell rather than Send, because the undo has to arrive while the doors are still opening.
    // The count goes 1, 0 and back to 1, yet the opening runs to its end.
    TapCell(2, 0);
    Area()->UndoPassenger(last, nullptr);
    EXPECT_EQ(Area()->CurrentCount(), 1);
    Settle();
    EXPECT_TRUE(Area()->IsOpened());
    EXPECT_EQ(Grid(), "... GGG");
}

TEST_F(LockedAreaTest, AConveyorUnderTheDoorsStandsStillAndKeepsItsBeltClosedWhenTheyOpen) {
    TestLevel level({".GR", "..R"}, "R2 G");
    // The belt is the 2 by 2 square in the left two columns, with its exit at (0, 0). The area set
    // on (0, 1) covers the same four cells, so the green at (1, 0) is both on the belt and under
    // the doors.
    level.CellAt(0, 0).ConveyorObstacleData = {.Cells = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, .ExitCells = {{0, 0}}};
    level.CellAt(0, 1).LockedAreaData = {
        .Color = ColorEnum::Red, .Count = 2, .HorizontalLength = 2, .VerticalLength = 2};
    Play(level);
    const Ref<ConveyorObstacle> belt = Gameplay()->level->Obstacles<ConveyorObstacle>().at(0);
    EXPECT_FALSE(belt->CanRotate());

    Send({{2, 0}});
    // The green is still at (1, 0): a belt that turned under the doors would have carried it to
    // another cell.
    EXPECT_EQ(Grid(), ".g. ..R") << "no turn under the doors";
    Send({{2, 1}});
    EXPECT_TRUE(belt->CanRotate());
    // Slot lookups take a row one higher than the level's cells, so {0, 1} is the exit cell (0, 0)
    // and {1, 1} is the belt cell (1, 0).
    EXPECT_TRUE(Gameplay()->level->GetSlotByGridIndex({0, 1})) << "the exit joins the board";
    EXPECT_FALSE(Gameplay()->level->GetSlotByGridIndex({1, 1})) << "the belt stays nobody's way";
    EXPECT_EQ(Grid(), "G.. ...") << "with only the belt left, it brings the green to its exit";
    Send({{0, 0}});
    EXPECT_EQ(State(), "won");
}

TEST_F(LockedAreaTest, HandHoldersUnderTheDoorsTakeEachOtherAlongOnceTheyOpen) {
    TestLevel level = levels::LockedArea();
    // A hold is written on both partners, each pointing at the other; the green at (2, 1) stays
    // single.
    level.PassengerAt(0, 1).connectionDirections = {RotationEnum::Right};
    level.PassengerAt(1, 1).connectionDirections = {RotationEnum::Left};
    Play(level);
    Send({{0, 0}, {1, 0}, {2, 0}});
    ASSERT_TRUE(Area()->IsOpened());
    Send({{0, 1}});
    // One tap on (0, 1) empties (1, 1) as well, which leaves just the unconnected green.
    EXPECT_EQ(Grid(), "... ..G");
    Send({{2, 1}});
    EXPECT_EQ(State(), "won");
}

// Under the doors, hand-holders are greyed like everybody there, their hands out to the neighbours that the level
// gives them, at their full size.
TEST_F(LockedAreaTest, HandHoldersUnderTheDoorsAreGreyedWithTheirHandsOut) {
    TestLevel level = levels::LockedArea();
    level.PassengerAt(0, 1).connectionDirections = {RotationEnum::Right};
    level.PassengerAt(1, 1).connectionDirections = {RotationEnum::Left};
    Play(level);
    for (const int x : {0, 1}) {
        SCOPED_TRACE(x);
        const Ref<Passenger> holder = PassengerAt(x, 1);
        EXPECT_FALSE(holder->characterVisuals->IsAvailable());
        EXPECT_FALSE(holder->CanMove());
        // The dozing mesh is the one the single neighbour gets, so the comparison proves that
        // holders are exempt from it although they are just as unavailable.
        EXPECT_NE(holder->characterVisuals->StaticMesh(), figure::Dozing()) << "the hands reach out";
        EXPECT_EQ(holder->model->LocalScale(), Vec3(1)) << "not switched off";
    }
    EXPECT_EQ(PassengerAt(2, 1)->characterVisuals->StaticMesh(), figure::Dozing()) << "a neighbour without hands";
}

// The platform's floor shows from the opening's start in the pit's dark, takes the board's light as it rises, and
// goes once the cells are back; each passenger counted still shows after the doors have begun to open.
TEST_F(LockedAreaTest, TheFloorRisesIntoTheLightAndEveryCountedPassengerShows) {
    TestLevel level({"RRRR", "GGGG"}, "R4 G4");
    level.CellAt(0, 1).LockedAreaData = {
        .Color = ColorEnum::Red, .Count = 2, .Direction = RotationEnum::Up, .HorizontalLength = 4, .VerticalLength = 1};
    Play(level);
    const Ref<MeshRenderer> floor = PlatformFloor();
    ASSERT_TRUE(floor);
    const Color start = Area()->looks.floorStart, end = Area()->looks.floorEnd;
    // With equal colours the later wait for a change could never succeed, and the check for the
    // start colour would prove nothing.
    ASSERT_NE(start, end);
    Send({{0, 0}});
    // This second red brings the count to zero. It is tapped without settling, since the floor is
    // active only while the opening runs.
    TapCell(1, 0);
    ASSERT_TRUE(Area()->IsOpened());
    EXPECT_TRUE(floor->SceneObject()->IsActive());
    EXPECT_EQ(floor->color, start);
    const Ref<ParticleSystem> sparkle = Area()->SceneObject()->FindChild("Sparkle")->Find<ParticleSystem>();
    // The burst for the second red has to end first, or the check after the next tap would pass on
    // that old burst.
    ASSERT_TRUE(WaitUntil([&] { return !sparkle->IsPlaying(); }));
    // The third red comes after the count of 2 is used up, and still has to set off the sparkle.
    TapCell(2, 0);
    Step();
    EXPECT_TRUE(sparkle->IsPlaying()) << "counted after the doors began to open";
    EXPECT_TRUE(sparkle->SceneObject()->IsActive());
    ASSERT_TRUE(WaitUntil([&] { return floor->color != start; }, 2)) << "it lightens as it rises";
    Settle();
    EXPECT_FALSE(floor->SceneObject()->IsActive());
    EXPECT_EQ(floor->color, end);
}

// A bridge under the doors goes down with them, but its river, which reaches beyond them, stays cut into the board;
// at the opening the river comes up with its bridge, and no floor covers it.
TEST_F(LockedAreaTest, ABridgeUnderTheDoorsKeepsItsRiverCutIntoTheBoard) {
    TestLevel level = RiverLevel();
    level.CellAt(1, 1).LockedAreaData = {.Color = ColorEnum::Orange,
                                         .Count = 1,
                                         .Direction = RotationEnum::Up,
                                         .HorizontalLength = 1,
                                         .VerticalLength = 1};
    Play(level);
    const Ref<Bridge> bridge = Gameplay()->level->Obstacles<Bridge>().at(0);
    EXPECT_LT(bridge->Position().y, -3) << "the bridge went down";
    // The cut's height is remembered before the doors open, because it is compared both with the
    // dip during the opening and with the height it returns to.
    const float board = bridge->mask->Position().y;
    EXPECT_GT(board, -1) << "its river's cut stays at the board";

    TapCell(3, 0);
    ASSERT_TRUE(Area()->IsOpened());
    const Ref<MeshRenderer> floor = PlatformFloor();
    // PlatformFloor returns null when the area has no such child, so a missing floor and an
    // inactive one both pass.
    EXPECT_FALSE(floor && floor->SceneObject()->IsActive()) << "no floor over the river";
    // The cut stayed up while the doors were closed, so it first has to drop to its bridge before
    // the two can rise together.
    ASSERT_TRUE(WaitUntil([&] { return bridge->mask->Position().y < board - 1; }, 2)) << "down with the bridge";
    Settle();
    EXPECT_NEAR(bridge->Position().y, 0, 1e-3);
    EXPECT_NEAR(bridge->mask->Position().y, board, 1e-3);
}

TEST_F(LockedAreaTest, TheWallOfADisabledCellUnderTheDoorsSinksAndComesBack) {
    TestLevel level = levels::LockedArea();
    level.CellAt(1, 1).SetDisabled(true);
    // A disabled cell holds nobody, so the green set there by the level is removed. That leaves
    // two greens, and the last bus is cut to 2 seats to match; with a seat unfilled the level
    // could not be won.
    level.CellAt(1, 1).passengers.clear();
    level.busConfigs.back().passengerCapacity = 2;
    Play(level);
    // Walls are looked up by the level's own cell coordinates, without the extra row that slot
    // lookups use.
    const Ref<WallView> wall = Service<WallRenderer>()->TryGetWallViewWithCoordinates({1, 1});
    ASSERT_TRUE(wall);
    EXPECT_LT(wall->Position().y, -3) << "sunk with the area";
    EXPECT_TRUE(wall->SceneObject()->FindInParents<LockedArea>());

    Send({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_GT(wall->Position().y, -1);
    // While closed, the wall hangs below the area in the object tree so that it sinks along with
    // it. Afterwards it must be detached again, not just raised.
    EXPECT_FALSE(wall->SceneObject()->FindInParents<LockedArea>()) << "given back to the walls";
    Send({{0, 1}, {2, 1}});
    EXPECT_EQ(State(), "won");
}

}  // namespace
}  // namespace game
