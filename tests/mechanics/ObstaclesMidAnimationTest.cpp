/*
 * Interrupts each of six obstacles in mid-animation, by restarting or by leaving, and compares the
 * number of live objects once a fresh level has settled. A count that grows between like rounds
 * means something was left behind.
 */
#include "mechanics/ObstacleLevels.h"
#include "play/BoardTest.h"

namespace game {
namespace {

using ObstaclesMidAnimationTest = BoardTest;

TEST_F(ObstaclesMidAnimationTest, LeavingOrRestartingWhileAnObstacleMovesLeavesNothingBehind) {
    struct Case {
        std::string name;
        TestLevel level;
        /// The last of these is tapped without waiting for the board to come to rest.
        std::vector<Vec2Int> taps;
        // How long to wait after the last tap, so that the interruption falls within the movement.
        double seconds;
    };
    const Case cases[] = {
        {"locked area opening", levels::LockedArea(), {{0, 0}, {1, 0}, {2, 0}}, 1.2},
        {"block sliding", levels::MovingObstacle(), {{0, 0}}, 0.3},
        {"conveyor turning", levels::Conveyor(), {{2, 0}, {2, 1}}, 0.2},
        {"pin coming out", levels::Pin(), {{0, 0}}, 0.5},
        {"tunnel letting out", levels::Tunnel(), {{0, 0}}, 0.2},
        {"glass tunnel stepping up", levels::GlassTunnel(), {{0, 0}}, 0.2},
    };
    for (const Case& test : cases) {
        Provide({test.level});
        // The level is provided first, because both the first boot and the later restarts are to
        // play it.
        IsBooted() ? Restart() : Boot();
        std::vector<int> objects;
        // Rounds 0 and 2 restart, rounds 1 and 3 leave first. The first of each kind sets the
        // count that the second must match.
        for (const bool leaves : {false, true, false, true}) {
            StartLevel();
            Settle();
            // With a single tap in the list, this sends nothing.
            Send({test.taps.begin(), test.taps.end() - 1});
            TapCell(test.taps.back().x, test.taps.back().y);
            Wait(test.seconds);
            if (leaves) Gameplay()->OnExitGameplayRequested.Raise();
            StartLevel();
            Settle();
            objects.push_back(Stats().objects);
        }
        EXPECT_EQ(objects[2], objects[0]) << test.name;
        EXPECT_EQ(objects[3], objects[1]) << test.name;
        EXPECT_EQ(Stats().errors, 0) << test.name;
    }
}

}  // namespace
}  // namespace game
