#include <gtest/gtest.h>

#include "Colouring.h"
#include "Layouts.h"
#include "Maker.h"
#include "Rules.h"
#include "play/BoardTest.h"

namespace levels {
namespace {

TEST(LevelToolTest, OutlinesAreMirroredAndEveryCellReachesTheExits) {
    Random random(11);
    int made = 0;
    for (int width = 3; width <= 9; ++width) {
        for (int height = 2; height <= 10; ++height) {
            for (int attempt = 0; attempt < 4; ++attempt) {
                const std::optional<Outline> outline = MakeOutline(width, height, random);
                if (!outline) continue;
                ++made;
                const Mask& open = outline->open;
                ASSERT_EQ(open.size(), size_t(height));
                EXPECT_TRUE(ReachesExits(open));
                EXPECT_EQ(outline->OpenCount() % 3, 0);
                for (const auto& row : open) {
                    EXPECT_TRUE(std::ranges::equal(row, std::vector(row.rbegin(), row.rend()))) << outline->style;
                }
            }
        }
    }
    EXPECT_GT(made, 7 * 9 * 3);
}

TEST(LevelToolTest, ColoursMakeTheDesignedOrderWinWithinItsPeak) {
    Random random(5);
    for (int trial = 0; trial < 40; ++trial) {
        const std::optional<Outline> outline = MakeOutline(random.Range(3, 10), random.Range(3, 11), random);
        ASSERT_TRUE(outline);
        Draft draft{.level = LevelConfig::EmptyConfig(int(outline->open[0].size()), int(outline->open.size())),
                    .bench = 5};
        for (int y = 0; y < draft.level.gridY; ++y) {
            for (int x = 0; x < draft.level.gridX; ++x)
                draft.level.GetCellConfig(x, y)->SetDisabled(!outline->open[y][x]);
        }
        const Knobs knobs{.delay = random.Value(), .peak = random.Range(0, 5), .far = random.Value(), .spread = 0.5};
        draft.order = MakeOrder(draft.level, knobs.spread, random);
        draft.level.busConfigs = MakeBuses(int(draft.order.size()), random.Range(2, 11), random);
        ASSERT_TRUE(Colour(draft, knobs, random)) << "trial " << trial;

        Game game(draft.level, draft.bench);
        for (const Vec2Int at : draft.order) ASSERT_TRUE(game.Tap(at));
        EXPECT_EQ(game.Current(), Game::State::Won);
        EXPECT_LE(game.Stops().Peak(), knobs.peak);
    }
}

Draft Designed(Random& random) {
    const std::optional<Outline> outline = MakeOutline(random.Range(4, 10), random.Range(4, 11), random);
    Draft draft{.level = LevelConfig::EmptyConfig(int(outline->open[0].size()), int(outline->open.size())), .bench = 5};
    draft.taken.assign(outline->open.size(), std::vector<bool>(outline->open[0].size()));
    for (int y = 0; y < draft.level.gridY; ++y) {
        for (int x = 0; x < draft.level.gridX; ++x) draft.level.GetCellConfig(x, y)->SetDisabled(!outline->open[y][x]);
    }
    const Knobs knobs{.delay = 0.5, .peak = 3, .far = 0.5, .spread = 0.5};
    draft.order = MakeOrder(draft.level, knobs.spread, random);
    draft.level.busConfigs = MakeBuses(int(draft.order.size()), 6, random);
    EXPECT_TRUE(Colour(draft, knobs, random));
    return draft;
}

TEST(LevelToolTest, AChainedPassengerWaitsForTwoNeighboursToLeave) {
    TestLevel level({"RRR"}, "R");
    level.PassengerAt(1, 0).isChained = true;
    Game game(level, 5);
    EXPECT_EQ(game.FreeCells(), (std::vector<Vec2Int>{{0, 0}, {2, 0}}));
    EXPECT_FALSE(game.Tap({1, 0}));
    ASSERT_TRUE(game.Tap({0, 0}));
    EXPECT_EQ(game.FreeCells(), (std::vector<Vec2Int>{{2, 0}}));
    ASSERT_TRUE(game.Tap({2, 0}));
    ASSERT_TRUE(game.Tap({1, 0}));
    EXPECT_EQ(game.Current(), Game::State::Won);
}

TEST(LevelToolTest, MarkedPassengersKeepTheDesignedWin) {
    Random random(21);
    const Mechanic& secret = *FindMechanic("Secret Passenger");
    const Mechanic& chained = *FindMechanic("Rope Passenger");
    for (int trial = 0; trial < 20; ++trial) {
        Draft draft = Designed(random);
        const std::vector<Vec2Int> free = Game(draft.level, draft.bench).FreeCells();
        ASSERT_TRUE(secret.Mark(draft, random));
        ASSERT_TRUE(chained.Mark(draft, random));
        int secrets = 0, chains = 0;
        for (int y = 0; y < draft.level.gridY; ++y) {
            for (int x = 0; x < draft.level.gridX; ++x) {
                const PassengerConfig* top = draft.level.GetCellConfig(x, y)->TopPassengerInfo();
                if (!top) continue;
                secrets += top->isSecret;
                chains += top->isChained;
                EXPECT_FALSE(top->isSecret && top->isChained) << "one mark to a passenger";
                if (top->isSecret) EXPECT_EQ(std::ranges::find(free, Vec2Int{x, y}), free.end());
            }
        }
        EXPECT_GT(secrets, 0);
        EXPECT_GT(chains, 0);
        Game game(draft.level, draft.bench);
        for (const Vec2Int at : draft.order) ASSERT_TRUE(game.Tap(at));
        EXPECT_EQ(game.Current(), Game::State::Won);
    }
}

/// The model that rates levels must end every run as the real board does.
class ModelAgreesWithTheGameTest : public BoardTest, public testing::WithParamInterface<uint64_t> {};

TestLevel AsTestLevel(const LevelConfig& level) {
    std::vector<std::string> rows;
    for (const CellArrayConfig& row : level.cellMatrix) {
        std::string letters;
        for (const CellConfig& cell : row.cellArray) {
            letters += cell.IsCellDisabled()  ? '#'
                       : cell.HasPassengers() ? LetterOfColor(cell.passengers[0].color)
                                              : '.';
        }
        rows.push_back(letters);
    }
    std::string buses;
    for (const BusConfig& bus : level.busConfigs)
        buses += std::string(buses.empty() ? "" : " ") + LetterOfColor(bus.color);
    return TestLevel(rows, buses);
}

TEST_P(ModelAgreesWithTheGameTest, OnEveryRunOfTheSimplePlayer) {
    // A hard ordinary level of the opening, rated by a hundred runs, half or so of them lost.
    LevelPlan plan{.id = 1024, .level = 24, .bench = 5, .band = {0.2, 0.5, 0.35}};
    plan.minWidth = plan.maxWidth = 6;
    plan.minHeight = plan.maxHeight = 6;
    plan.colors = 6;
    plan.seed = 99;
    const std::optional<MadeLevel> made = MakeLevel(plan);
    ASSERT_TRUE(made);
    ASSERT_TRUE(plan.band.Holds(made->rating.winRate)) << "so that runs are won and lost";

    std::vector<Vec2Int> taps;
    const Game::State end = SimplePlayer::Play(made->level, plan.bench, GetParam(), &taps);
    levelNumber = plan.level;
    Play(AsTestLevel(made->level));
    Send(taps);
    EXPECT_EQ(State(), end == Game::State::Won ? "won" : "lost") << Grid() << " | " << Bench();
}

INSTANTIATE_TEST_SUITE_P(Run, ModelAgreesWithTheGameTest, testing::Range(uint64_t(0), uint64_t(8)));

}  // namespace
}  // namespace levels
