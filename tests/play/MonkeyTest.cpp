#include "monkey/Monkey.h"
#include "support/TempFolder.h"

namespace game {
namespace {

// A short run of the careless player, with the game killed now and then: nothing may end a step in an exception,
// leave the player with no way back to the board, or lose what the last frame had stored.
TEST(Monkey, ARandomPlayerAndRandomKillsFindNoFault) {
    const TempFolder folder;
    for (const uint64_t seed : {1, 2}) {
        Monkey::Options options;
        options.seed = seed;
        options.actions = 1000;
        options.kills = 8;
        options.startLevels = {1, 5, 12};
        options.dataFolder = folder / std::to_string(seed);
        const Monkey::Report report = Monkey(options).Run();
        EXPECT_THAT(report.faults, testing::IsEmpty()) << "seed " << seed;
        EXPECT_EQ(report.kills, 8);
        EXPECT_GT(report.levelsWon + report.levelsLost, 0) << "the monkey never finished a level";
    }
}

}  // namespace
}  // namespace game
