#include "aids/tutorials/TutorialController.h"
#include "board/gameplay/GameplayManager.h"
#include "play/BoardTest.h"

namespace game {
namespace {

using FirstLevelTutorialTest = BoardTest;

// The first level's passengers, in the order that the finger shows them.
const std::vector<Vec2Int> kFingerOrder{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};

TEST_F(FirstLevelTutorialTest, OnlyThePointedPassengerMovesAndFollowingTheFingerWins) {
    Boot();
    Settle();
    ASSERT_EQ(Board()["id"], 1);
    const Ref<TutorialController> tutorial = Service<TutorialController>();
    for (const Vec2Int cell : kFingerOrder) {
        EXPECT_TRUE(tutorial->holderTutorialTapCar->IsActive());
        const std::string before = Grid();
        // Taps on anyone else are refused.
        for (const Vec2Int other : kFingerOrder) {
            if (other != cell && PassengerAt(other.x, other.y)) TapCell(other.x, other.y);
        }
        Settle();
        EXPECT_EQ(Grid(), before);
        Send({cell});
    }
    EXPECT_EQ(State(), "won");
}

TEST_F(FirstLevelTutorialTest, AReplayStartsTheFingerAgain) {
    Boot();
    Settle();
    Send({kFingerOrder[0]});
    // The first level's settings offer no way out, so the exit is asked for directly; it opens the settings panel,
    // which stays over the home screen until closed.
    Gameplay()->HandleExitButtonTapped();
    TapButton("LeaveButton");
    Settle();
    TapButton("CloseButton");
    EXPECT_FALSE(Service<TutorialController>()->IsActive());
    StartLevel();
    Settle();
    ASSERT_EQ(Board()["id"], 1);
    TapCell(1, 0);
    Settle();
    EXPECT_EQ(Grid(), "Rrr bbb") << "only the first step's passenger may go";
    Send(kFingerOrder);
    EXPECT_EQ(State(), "won") << Grid() << " | " << Bench() << " | " << Buses();
    EXPECT_FALSE(Service<TutorialController>()->IsActive());
}

}  // namespace
}  // namespace game
