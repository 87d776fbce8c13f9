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

TEST_F(FirstLevelTutorialTest, TheFingerLooksPressedWhileItGoesDownAndLiftedWhileItComesBackUp) {
    Boot();
    Settle();
    const Ref<TutorialController> tutorial = Service<TutorialController>();
    ASSERT_TRUE(tutorial->holderTutorialTapCar->IsActive());
    const Ref<Object> finger = tutorial->finger;
    std::vector<std::string> looks;
    float last = finger->LocalScale().x;
    for (int frame = 0; frame < 180; ++frame) {
        const std::string look = tutorial->fingerImage->sprite;
        Step();
        const float scale = finger->LocalScale().x;
        const std::string now = tutorial->fingerImage->sprite;
        if (now != look) {
            looks.push_back(now);
            // The picture changes at the end of each half: pressed down for the lifted look, back up for the pressed.
            EXPECT_NEAR(scale, now == "finger" ? 0.9f : 1.f, 0.02f) << "frame " << frame;
        } else if (looks.size() >= 2 && scale != last) {
            EXPECT_EQ(now, scale < last ? "finger_tap" : "finger") << "frame " << frame;
        }
        last = scale;
    }
    ASSERT_GE(looks.size(), 5u) << "a press a second";
    for (size_t i = 1; i < looks.size(); ++i) EXPECT_NE(looks[i], looks[i - 1]);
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
