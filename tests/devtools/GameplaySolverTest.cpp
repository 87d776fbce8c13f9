/*
 * Checks the level solver against the real game and on small hand-made boards, then the sample
 * components that sit beside it. For shipped levels, the solver works from each stage's config
 * alone and its moves are then sent to the running board, so solver and game have to agree on the
 * rules. The small boards pin down the refusal of unwinnable levels and the shape of the tree of
 * reachable passengers.
 */
#include "art/Kit.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/time/PersistentTimerController.h"
#include "core/time/PersistentTimerView.h"
#include "core/wallet/IWalletAPI.h"
#include "devtools/cheats/GameplaySolver.h"
#include "devtools/cheats/Samples.h"
#include "play/BoardTest.h"

namespace game {
namespace {

class GameplaySolverPlayTest : public BoardTest, public testing::WithParamInterface<int> {};

// The moves are played on the real board, stage after stage, as a player would tap them.
TEST_P(GameplaySolverPlayTest, ItsMovesWinTheShippedLevel) {
    // Preferences are filled in before Boot, so the game launches at the wanted level with the
    // four booster tutorials already marked.
    options.preferences["LEVEL"] = GetParam();
    for (int booster = 0; booster < 4; ++booster) options.preferences[fmt::format("TUTORIAL_BOOSTER_{}", booster)] = 1;
    Boot();
    StartLevel();
    Settle();
    const LevelStages stages = Service<ILevelBasedGameplayAPI>()->CurrentBaseLevelConfig();
    ASSERT_FALSE(stages.empty());
    for (const auto& stage : stages) {
        GameplaySolution solution;
        // A stage is solved from its starting layout and its moves are played out before the next
        // stage is solved, so they run in the order in which the board presents the stages.
        ASSERT_TRUE(GameplaySolver::Solve(*stage, solution)) << "file " << stage->ID;
        ASSERT_FALSE(solution.Moves.empty());
        for (const GameplayMove& move : solution.Moves) Send({move.Grid});
    }
    EXPECT_EQ(State(), "won") << Grid() << " | " << Bench();
    // Winning stores the next level, for example 4 after level 3.
    EXPECT_EQ(Get("LEVEL").AsInt(), GetParam() + 1);
}

// Each test is named after its level, so a failure on level 40 ends in "/40".
INSTANTIATE_TEST_SUITE_P(Level, GameplaySolverPlayTest, testing::Values(3, 40, 130, 250, 310),
                         testing::PrintToStringParamName());

TEST(GameplaySolverTest, GivesNoMovesWhereNoWinExists) {
    struct Case {
        const char* what;
        TestLevel level;
    };
    // In the second case the single column lets passengers out front first. The red bus is
    // waiting, five greens fill the five places, and the sixth has nowhere to go, so red is never
    // freed.
    const std::vector<Case> cases{
        {"no bus takes green", TestLevel({"RG"}, "R2")},
        {"six in the way of red, and five places", TestLevel({"G", "G", "G", "G", "G", "G", "R"}, "R1 G6")},
    };
    for (const Case& c : cases) {
        // Starts with a leftover move, so an empty list afterwards proves that a failed Solve
        // clears the result.
        GameplaySolution solution{.Moves = {{{9, 9}}}};
        EXPECT_FALSE(GameplaySolver::Solve(c.level, solution)) << c.what;
        EXPECT_TRUE(solution.Moves.empty()) << c.what;
    }
}

TEST(GameplaySolverTest, TheTreeHoldsEachCellReachedFromTheExitsOnce) {
    // The 'B' at the back stands behind a wall and the empty cell, so no passenger is beside it.
    const GameplayTree tree(TestLevel({"RRG", "GRR", "#.R", "B.."}, "R G"));
    // The root's neighbours are the three passengers of the front row. The seven nodes are three
    // in each of the first two rows and the one at (2, 2); the root is not counted.
    EXPECT_EQ(tree.Root().Neighbors.size(), 3);
    EXPECT_EQ(tree.Nodes().size(), 7);
    EXPECT_EQ(tree.Find({0, 3}), nullptr);
    ASSERT_NE(tree.Find({1, 1}), nullptr);
    // Its neighbours are the cells in front, to the left and to the right; the cell behind is
    // empty and gets no node.
    EXPECT_EQ(tree.Find({1, 1})->Neighbors.size(), 3);
    EXPECT_EQ(tree.Find({2, 2})->Neighbors.size(), 1);
    EXPECT_EQ(tree.Find({2, 0})->Color, ColorEnum::Green);

    // Nodes are compared by id, which is y * 100 + x, and colour plays no part. So (3, 2) gives
    // 203, and (103, 1) gives 203 too: ids are distinct only while x stays below 100.
    EXPECT_EQ(GameplayNode({3, 2}, ColorEnum::Red), GameplayNode({3, 2}, ColorEnum::Green));
    EXPECT_EQ(GameplayNode({103, 1}, ColorEnum::Red), GameplayNode({3, 2}, ColorEnum::Red));
    EXPECT_NE(GameplayNode({2, 3}, ColorEnum::Red), GameplayNode({3, 2}, ColorEnum::Red));
    EXPECT_EQ(GameplayNode::GetIdFromPosition({3, 2}), 203);
}

using SamplesTest = SceneTest;

TEST_F(SamplesTest, TheDemoLogsTheRemappedNumber) {
    Object::Create("Demo")->Add<DemoExtensionsManager>();
    Step();
    EXPECT_EQ(Logged("OLD VALUE: 0.3 - NEW VALUE: 23"), 1);
}

using SampleButtonsTest = BoardTest;

TEST_F(SampleButtonsTest, TheWalletSampleIsRefusedWhatTheBalanceLacksAndTheTimerSampleLogsEachPeriod) {
    Boot();
    const auto wallet = Service<IWalletAPI>();
    const int start = wallet->GetBalance(Currency::Coins);
    const auto tester = Object::Create("Wallet")->Add<WalletTester>();
    tester->HandleEarnTapped();
    EXPECT_EQ(wallet->GetBalance(Currency::Coins), start + 100);
    tester->HandleSpendTapped();
    EXPECT_EQ(wallet->GetBalance(Currency::Coins), start);
    // One coin more than the balance, the smallest spend that must be refused.
    tester->SpendAmount = start + 1;
    tester->HandleSpendTapped();
    EXPECT_EQ(wallet->GetBalance(Currency::Coins), start);

    const auto label = kit::Label(kit::Canvas("Canvas", 0), "", 40);
    const auto sample = label.Add<TimerSample>();
    sample->timerController = label.Add<PersistentTimerController>();
    // A period of one second: the wait of 1.5 seconds sees it end once, and the second completion
    // comes only after StartTimer is called.
    sample->timerController->data = {"sample_timer", 1};
    sample->timerController->view = label.Add<PersistentTimerView>();
    sample->timerController->view->timerTexts = {label};
    sample->ResetTimer();
    Wait(1.5);
    EXPECT_EQ(Logged("TIMER COMPLETED"), 1);
    sample->StartTimer();
    Wait(1);
    EXPECT_EQ(Logged("TIMER COMPLETED"), 2);
}

}  // namespace
}  // namespace game
