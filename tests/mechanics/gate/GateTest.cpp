/*
 * Registers the gate as an extra obstacle and follows it from level text to a won board. The first
 * test checks that the text survives reading and writing, then opens the gate by two departures.
 * The second takes a departure back with the undo booster. The last covers what the module
 * supplies besides play: the file fault, the cheat row, the unlock picture and the introduction
 * card.
 */
#include <gmock/gmock.h>

#include "aids/tutorials/MechanicTutorialController.h"
#include "board/gameplay/Level.h"
#include "board/level/LevelFile.h"
#include "core/registry/ServiceLocator.h"
#include "devtools/cheats/CheatLevelSelectionByFeatureController.h"
#include "flow/completion/UnlockProgressBarConfig.h"
#include "mechanics/gate/Gate.h"
#include "play/BoardTest.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Two reds in front, and three blues behind whose middle one the gate shuts in until two passengers have left.
constexpr std::string_view kGateLevel =
    R"({"gridX":3,"gridY":2,"cellMatrix":[)"
    R"({"cellArray":[{"passengers":[{"color":4}]},{},{"passengers":[{"color":4}]}]},)"
    R"({"cellArray":[{"passengers":[{"color":5}]},{"passengers":[{"color":5}],"obstacleFields":{"Gate":{"Count":2}}},)"
    R"({"passengers":[{"color":5}]}]}],)"
    R"("busConfigs":[{"color":4,"passengerCapacity":2},{"color":5}]})";

/// An obstacle added by its folder and one registration, played from a level file through the real board.
class GateTest : public BoardTest {
protected:
    /// Boots on the level of that file.
    void PlayFile(std::string_view text) {
        // The one-cell level is only a shell: its LevelConfig part is replaced whole by the parsed
        // file.
        TestLevel level({"."}, "R");
        static_cast<LevelConfig&>(level) = ParseLevelFile(text);
        Play(level);
    }
    Ref<Gate> TheGate() const { return Gameplay()->level->Obstacles<Gate>().at(0); }

    // A member of the fixture, so the module is registered before each test's body parses a level
    // or boots.
    ExtraObstacle gate{GateModule()};
};

TEST_F(GateTest, ItShutsItsCellUntilTwoHaveLeftAndTheLevelIsWon) {
    const LevelConfig file = ParseLevelFile(kGateLevel);
    EXPECT_EQ(WriteLevelFile(file), kGateLevel) << "its fields are kept as the file has them";
    EXPECT_FALSE(file.GetCellConfig(1, 1)->IsEmpty());

    PlayFile(kGateLevel);
    EXPECT_EQ(Grid(), "R.R bbb") << "the gated blue cannot go, and it walls in the others";
    EXPECT_EQ(TheGate()->Remaining(), 2);

    // One departure leaves 2 - 1 = 1 to go. The left blue now has a free cell in front, while the
    // right one still has a red before it and the shut gate beside it.
    Send({{0, 0}});
    EXPECT_EQ(Grid(), "..R Bbb");
    EXPECT_FALSE(TheGate()->IsOpen());
    Send({{2, 0}});
    EXPECT_TRUE(TheGate()->IsOpen());
    EXPECT_EQ(Grid(), "... BBB");

    Send({{0, 1}, {1, 1}, {2, 1}});
    EXPECT_EQ(State(), "won");
}

TEST_F(GateTest, AnUndoneMoveIsCountedBack) {
    levelNumber = 5;
    introduceBoosters = true;
    TestLevel level({"R.R", "GGG"}, "G R2");
    level.CellAt(1, 1).obstacleFields["Gate"] = Json::Parse(R"({"Count": 2})");
    Play(level);
    // The claim button is tapped only if it is there, so the test does not depend on that offer
    // showing.
    if (CanTap("ClaimBoosterButton")) TapButton("ClaimBoosterButton");
    Settle();

    Send({{0, 0}});
    EXPECT_EQ(Bench(), "R....") << "the green bus is first";
    EXPECT_EQ(TheGate()->Remaining(), 1);
    TapButton("UndoBoosterButton");
    Settle();
    EXPECT_EQ(Grid(), "R.R ggg");
    // This is the line that proves the count back. Had the red stayed in the counted list, its
    // second departure would be ignored as a duplicate, and the sends below would end the same
    // way.
    EXPECT_EQ(TheGate()->Remaining(), 2) << "the red that came back counts no more";

    Send({{0, 0}});
    EXPECT_FALSE(TheGate()->IsOpen());
    Send({{2, 0}});
    EXPECT_TRUE(TheGate()->IsOpen());
    Send({{0, 1}, {1, 1}, {2, 1}});
    EXPECT_EQ(State(), "won");
}

TEST_F(GateTest, ItsFileFaultsItsCardItsUnlockPictureAndItsDevelopersRowAreItsOwn) {
    std::string noCount(kGateLevel);
    // The 9 is the length of the replaced text, quotes and colon included; the rest of the file
    // stays valid, so the count alone is at fault.
    noCount.replace(noCount.find(R"("Count":2)"), 9, R"("Count":0)");
    EXPECT_THAT([&] { ParseLevelFile(noCount); },
                ThrowsMessage<LevelFileError>(HasSubstr("cell (1, 1): a gate that counts no passenger")));

    const std::vector<std::string>& features = CheatLevelSelectionByFeatureController::Features();
    // The total includes the gate's own row, so it changes whenever the game gains or loses a
    // feature row.
    ASSERT_EQ(features.size(), 18u);
    EXPECT_EQ(features.back(), "Gate") << "after the game's own rows";
    EXPECT_TRUE(CheatLevelSelectionByFeatureController::LevelFilter(ParseLevelFile(kGateLevel), "Gate"));
    EXPECT_FALSE(CheatLevelSelectionByFeatureController::LevelFilter(TestLevel({"R"}, "R"), "Gate"));

    EXPECT_TRUE(std::ranges::any_of(UnlockProgressBarData(), [](const auto& details) { return details.key == "Gate"; }))
        << "its picture on the unlock bar";
    // The checks above run without a booted game; the card is asked of a service, so booting comes
    // first.
    Boot();
    EXPECT_TRUE(Service<MechanicTutorialController>()->GetTutorialView("Gate")) << "its introduction card";
}

}  // namespace
}  // namespace game
