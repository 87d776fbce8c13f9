/*
 * Builds small boards from text and checks what the game makes of them: the kinds of passengers,
 * the rows hidden by configuration, the colours of a replay, and the objects and models that
 * remain after a change of board. Configuration and preferences are set before Play, which brings
 * up the board. Later boards in the same run go through StartLevel, so that leftovers of the
 * earlier ones can show.
 */
#include "board/gameplay/Level.h"
#include "board/passengers/Passenger.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "board/slots/Slot.h"
#include "core/registry/ServiceLocator.h"
#include "play/BoardTest.h"

namespace game {
namespace {

using LevelConstructionTest = BoardTest;

TEST_F(LevelConstructionTest, TheFirstMatchingMarkDecidesAPassengersKind) {
    TestLevel level({"RRRRRR"}, "R R");
    // Most cells carry two marks, to show which one wins. The whole passenger is replaced, so the
    // colour has to be given again.
    level.PassengerAt(0, 0) = {.color = ColorEnum::Red, .isSecret = true, .isReserved = true};
    level.PassengerAt(1, 0) = {.color = ColorEnum::Red, .isSecret = true, .bombTimer = 9};
    level.PassengerAt(2, 0) = {.color = ColorEnum::Red, .isChained = true, .bombTimer = 9};
    level.PassengerAt(3, 0) = {.color = ColorEnum::Red, .isVip = true, .isFrozen = true};
    level.PassengerAt(4, 0) = {.color = ColorEnum::Red, .hasExtraTime = true};
    level.Queue(5, 0, "RGB");
    Play(level);

    using enum PassengerType;
    std::vector<PassengerType> kinds;
    for (const Ref<Passenger>& passenger : Gameplay()->level->Characters()) kinds.push_back(passenger->Type());
    // Reserved beats secret, secret beats a bomb, and VIP beats frozen. A chain does not decide
    // the kind, so the chained bomb is a Bomb. Extra time and a queue leave it Normal.
    EXPECT_THAT(kinds, testing::ElementsAre(Reserved, Secret, Bomb, VIP, Normal, Normal));
}

TEST_F(LevelConstructionTest, SecretRowsHideThePlainPassengersFarthestFromTheExit) {
    struct Case {
        int percentage;
        int rows;
        int hidden;
    };
    // Halves do not all round the same way: 30% of 5 is 1.5 and hides 1, 50% of 5 is 2.5 and hides
    // 2, but 50% of 7 is 3.5 and hides 4. 30% of 9 is 2.7 and hides 3, which are rows 6, 7 and 8.
    for (const Case test : {Case{30, 5, 1}, {30, 9, 3}, {50, 5, 2}, {50, 7, 4}}) {
        // Later cases end the running game first, so that the next Play starts with the new
        // percentage.
        if (IsBooted()) ShutDown();
        // Doubled braces come out of fmt as single ones; only the lone pair takes the percentage.
        Config(fmt::format(
            R"({{"secret_stickman_config": {{"IsActive": true, "SecretPercentage": {}, "LevelIDs": "1,9001"}}}})",
            test.percentage));
        TestLevel level(std::vector<std::string>(test.rows, "RR"), "R R R R R R");
        // A VIP in the last row, which is hidden in every case, shows that a passenger with a kind
        // of its own keeps it.
        level.PassengerAt(1, test.rows - 1).isVip = true;
        Play(level);

        for (int y = 0; y < test.rows; ++y) {
            EXPECT_EQ(PassengerAt(0, y)->IsTypeOf(PassengerType::Secret), y >= test.rows - test.hidden)
                << test.percentage << "% of " << test.rows << ", row " << y;
        }
        EXPECT_EQ(PassengerAt(1, test.rows - 1)->Type(), PassengerType::VIP);
    }
}

TEST_F(LevelConstructionTest, AReplayShiftsTheColoursOfItsOwnCopy) {
    Config(R"({"color_change_on_fail": true})");
    options.preferences["level_try_count_2"] = 3;
    Play({{"YYWW"}, "Y2 W2"});
    // Yellow turns to O and W to L on the grid and the buses alike, so passengers still match
    // their buses.
    EXPECT_EQ(Grid(), "OOLL");
    EXPECT_EQ(Buses(), "O0/2 L0/2");
    // The stored level keeps its yellow. Had the shift been written into it, the next replay would
    // start from colours already shifted.
    EXPECT_EQ(Service<ILevelBasedGameplayAPI>()->CurrentLevelConfig()->busConfigs.at(0).color, ColorEnum::Yellow);
}

TEST_F(LevelConstructionTest, ASmallBoardAfterABigOneKeepsNoMoreThanItDidFirst) {
    const TestLevel small({"RRR"}, "R");
    const TestLevel big(std::vector<std::string>(8, "RRRGGG"), "R R R R R R R R G G G G G G G G");
    const auto start = [&](const TestLevel& level) {
        // Each start gets a fresh copy, so nothing done to one board reaches the next start of the
        // same level.
        Gameplay()->StartLevel({std::make_shared<LevelConfig>(level)}, levelNumber);
        Settle();
    };
    Play(small);
    // Once more, so that whatever the first start of all makes is there before the count.
    start(small);
    const int objects = Stats().objects;

    // What the big board's passengers, buses, cells and walls leave in the pools would otherwise stay for the run.
    start(big);
    start(small);
    EXPECT_EQ(Grid(), "RRR");
    EXPECT_EQ(Stats().objects, objects);
}

TEST_F(LevelConstructionTest, AMechanicsModelsAreLetGoOfOnceNoBoardShowsThemAndBuiltAgainWhenOneDoes) {
    TestLevel frozen({"RRR"}, "R");
    frozen.PassengerAt(1, 0).isFrozen = true;
    const TestLevel plain({"RRR"}, "R");
    // A weak pointer lets the test watch the mesh without keeping it alive. It is empty when no
    // ice is found.
    const auto iceMesh = []() -> std::weak_ptr<const Mesh> {
        const Ref<Object> ice = FindNamed(Scene::Current().Root(), "Ice");
        return ice ? ice->Find<MeshRenderer>()->mesh : nullptr;
    };
    const auto start = [&](const TestLevel& level) {
        Gameplay()->StartLevel({std::make_shared<LevelConfig>(level)}, levelNumber);
        Settle();
    };
    Play(frozen);
    const std::weak_ptr<const Mesh> first = iceMesh();
    // Without this, a board that never showed ice would pass the expired check below.
    ASSERT_FALSE(first.expired());

    // The next board still shows ice, so it shares the same model.
    start(frozen);
    EXPECT_EQ(iceMesh().lock(), first.lock());
    // The last board is torn down after the next is built, so its models go when the board after that is.
    start(plain);
    start(plain);
    EXPECT_TRUE(first.expired());

    // The first mesh is gone by now, so the ice found here must have a newly built one.
    start(frozen);
    EXPECT_FALSE(iceMesh().expired());
}

}  // namespace
}  // namespace game
