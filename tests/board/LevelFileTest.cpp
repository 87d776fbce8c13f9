/*
 * Checks level files in both directions, and the faults that make a level unplayable. One test
 * reads a JSON text, queries the result and writes it back; another spoils copies of a sound level
 * and expects the same fault both from FindLevelFaults and from parsing the written text. The last
 * test edits passengers and cells in memory, without a file.
 */
#include "board/level/LevelFile.h"

#include <gmock/gmock.h>

#include "play/TestLevel.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(LevelFileTest, ReadsEveryKindOfFieldAndWritesItBack) {
    // The text must stand exactly as the writer would put it, with the same key order, no spaces
    // and defaults left out, because the last check compares it character for character. The empty
    // first bus is such a case: its values are all defaults.
    const std::string text =
        R"({"gridX":2,"gridY":1,"cellMatrix":[{"cellArray":[)"
        R"({"cellOrientation":3,"passengers":[{"color":0,"curtainState":2,"connectionDirections":[1],"bombTimer":4,)"
        R"("keyData":{"Color":1},"BridgeWoodData":{"Color":2}}],"isTunnel":true},)"
        R"({"ChainObstacleData":{"Color":4,"Length":3},"ConveyorObstacleData":{"Cells":[{"x":1}]},)"
        R"("PinObstacleData":{"Length":2}}]}],)"
        R"("busConfigs":[{},{"color":9,"passengerCapacity":4,"reservedCount":1}],"levelTime":90,"obstacles":[5]})";

    const LevelConfig level = ParseLevelFile(text);

    const PassengerConfig& passenger = *level.GetCellConfig(0, 0)->TopPassengerInfo();
    EXPECT_TRUE(passenger.HasBomb() && passenger.HasCurtain() && passenger.HasKey() && passenger.HasWoodKey());
    EXPECT_TRUE(passenger.HasConnection(RotationEnum::Right));
    const CellConfig& cell = *level.GetCellConfig(1, 0);
    EXPECT_TRUE(cell.IsChainObstacle() && cell.IsConveyorObstacle());
    // A pin record that holds only a length does not make the cell a pin obstacle, yet that length
    // must still survive the write below.
    EXPECT_FALSE(cell.IsPinObstacle() || cell.IsBridgeObstacle() || cell.IsLockedArea() || cell.IsEmpty());
    // The grid is two cells wide, so columns 0 and 1 exist. A step off either side gives null, not
    // a cell of another row.
    EXPECT_EQ(level.GetCellConfig(2, 0), nullptr);
    EXPECT_EQ(level.GetCellConfig(-1, 0), nullptr);
    // The bus without values counts with the default of three seats: 3 + 4 = 7. The reserved seat
    // of the second bus is not taken off.
    EXPECT_EQ(level.SeatCount(), 7);
    EXPECT_EQ(WriteLevelFile(level), text);
}

TEST(LevelFileTest, NamesWhatMakesALevelImpossible) {
    // Each entry pairs a part of the expected message with the edit that provokes it. An edit may
    // break one rule only, since the loop below accepts exactly one fault.
    const std::vector<std::pair<std::string, std::function<void(TestLevel&)>>> cases{
        {"rows do not match", [](TestLevel& level) { level.gridY = 3; }},
        {"rows do not match", [](TestLevel& level) { level.cellMatrix[1].cellArray.pop_back(); }},
        {"too small or too large", [](TestLevel& level) { level.gridX = 2'000'000'000; }},
        {"too small or too large", [](TestLevel& level) { level.gridY = -1; }},
        {"cell (1, 0): unknown colour 10", [](TestLevel& level) { level.PassengerAt(1, 0).color = ColorEnum(10); }},
        {"cell (1, 1): unknown colour -1", [](TestLevel& level) { level.CellAt(1, 1).AddPassenger({}); }},
        {"bus 0: unknown colour", [](TestLevel& level) { level.busConfigs[0].color = ColorEnum::None; }},
        {"no bus has -3 seats", [](TestLevel& level) { level.busConfigs[0].passengerCapacity = -3; }},
        {"there is no bus", [](TestLevel& level) { level.RemoveBus(0); }},
        {"there is no passenger", [](TestLevel& level) { level = TestLevel({".."}, "R"); }},
        {"field of view", [](TestLevel& level) { level.cameraPreset.cameraFov = 0; }},
        {"impossible pin", [](TestLevel& level) { level.CellAt(1, 1).PinObstacleData.Length = 1'000'000; }},
        {"conveyor leaves", [](TestLevel& level) { level.CellAt(1, 1).ConveyorObstacleData.Cells = {{2, 1}}; }},
    };
    // Three red passengers face one red bus, whose letter without a number stands for three seats.
    const TestLevel sound({"RR", "R."}, "R");
    EXPECT_THAT(FindLevelFaults(sound), ElementsAre());
    for (const auto& [fault, spoil] : cases) {
        TestLevel level = sound;
        spoil(level);
        // ElementsAre with a single matcher also fails on a second fault. A gridX of two billion,
        // for example, must be reported as a bad size and not as mismatched rows too.
        EXPECT_THAT(FindLevelFaults(level), ElementsAre(HasSubstr(fault)));
        // Writing has to accept a faulty level, so that the refusal comes from the parser.
        EXPECT_THAT([&] { ParseLevelFile(WriteLevelFile(level)); }, ThrowsMessage<LevelFileError>(HasSubstr(fault)));
    }
    // Broken syntax, a wrong root type, an empty object and a number given as a string must all
    // surface as LevelFileError, so a caller needs to catch just that type.
    for (const char* text : {"", "{", "[]", "null", "{}", R"({"gridX": "3"})"}) {
        EXPECT_THROW(ParseLevelFile(text), LevelFileError) << text;
    }
}

TEST(LevelFileTest, EditingKeepsWhatItShould) {
    PassengerConfig passenger{.color = ColorEnum::Red, .isSecret = true, .bombTimer = 3};
    passenger.keyData.Color = ChainObstacleColor::Gold;
    // Adding a direction twice keeps one entry, and toggling it twice leaves none, so only Left
    // remains for the check further down.
    passenger.AddConnection(RotationEnum::Left);
    passenger.AddConnection(RotationEnum::Left);
    passenger.ToggleConnection(RotationEnum::Up);
    passenger.ToggleConnection(RotationEnum::Up);

    const CellConfig filled = CellArrayConfig::Filled(2, {.passengers = {passenger}}).cellArray.at(1);
    // Red is written as 4. Colour and secrecy are carried into the filled cells, while bomb timer,
    // key and connection are not, and the omitted defaults make that visible.
    EXPECT_EQ(ToJson(filled.passengers.at(0), JsonDefaults::Omit), R"({"color":4,"isSecret":true})");

    // Connections are not among the unique attributes: they outlive this reset and need their own
    // call to go.
    passenger.ResetUniqueAttributes();
    EXPECT_FALSE(passenger.HasUniqueAttributes());
    EXPECT_THAT(passenger.connectionDirections, ElementsAre(RotationEnum::Left));
    passenger.RemoveAllConnections();
    EXPECT_TRUE(passenger.connectionDirections.empty());

    CellConfig stack{
        .passengers = {{.color = ColorEnum::Red}, {.color = ColorEnum::Green}, {.color = ColorEnum::Blue}}};
    // With three passengers the valid indices are 0 to 2, so these are the nearest ones outside
    // and must change nothing.
    for (const int outside : {-1, 3}) stack.RemovePassenger(outside);
    // Taking out the middle one shows that the rest close up in their old order.
    stack.RemovePassenger(1);
    ASSERT_EQ(stack.PassengerCount(), 2);
    EXPECT_EQ(stack.passengers[0].color, ColorEnum::Red);
    EXPECT_EQ(stack.passengers[1].color, ColorEnum::Blue);
    stack.RemovePassenger(0);
    stack.RemovePassenger(0);
    // The stack is already empty here, and one more removal has to be harmless.
    stack.RemovePassenger(0);
    EXPECT_EQ(stack.PassengerCount(), 0);
}

}  // namespace
}  // namespace game
