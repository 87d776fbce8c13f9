#include "core/util/Text.h"
#include "play/BoardTest.h"

namespace game {
namespace {

/// A winning order of taps for each level, a cell being its column and then its row.
constexpr std::array kSolutions{
    "00 10 20 01 11 21",
    "10 20 30 11 01 12 31 32 41",
    "00 40 11 21 20 31 01 22 41 23 32 12",
    "00 10 11 30 31 40 12 02 32 01 41 42 13 22 33",
    "10 00 10 10 10 20 01 10 21 02 22 12",
    "00 10 11 30 31 40 12 21 32 02 42 13 23 24 33 01 22 41",
    "30 31 32 22 20 21 11 41 23 13 42 52 12 02 33 53 03 43",
    "20 30 31 00 21 50 51 52 53 43 10 40 32 33 22 01 02 03 13 24 23",
    "10 50 11 22 23 21 01 13 51 61 41 42 20 43 40 53 03 24 54 44 14 62 02 63",
    "00 10 11 20 12 21 01 22 02",
    "50 10 11 51 52 62 21 41 22 23 33 24 44 60 61 32 53 13 42 00 01 12 43 02",
    "10 50 11 21 01 02 51 61 62 30 31 32 63 53 54 43 42 33 23 34 22 20 45 44 03 13 14 24 25 04 40 41 64",
};

class OpeningLevelsTest : public BoardTest, public testing::WithParamInterface<int> {};

TEST_P(OpeningLevelsTest, CanBeWon) {
    options.preferences["LEVEL"] = GetParam();
    Boot();
    if (GetParam() > 1) StartLevel();
    Settle();
    // A booster that becomes usable is introduced first, as a new player sees it.
    if (CanTap("ClaimBoosterButton")) TapButton("ClaimBoosterButton");
    for (const std::string& cell : Split(kSolutions.at(GetParam() - 1), ' ')) Send({{cell[0] - '0', cell[1] - '0'}});
    EXPECT_EQ(State(), "won") << Grid() << " | " << Bench();
}

INSTANTIATE_TEST_SUITE_P(Level, OpeningLevelsTest, testing::Range(1, int(kSolutions.size()) + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game
