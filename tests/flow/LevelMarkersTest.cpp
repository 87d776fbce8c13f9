/*
 * Checks two records that are kept as text in the preferences: golden levels, each followed by a
 * comma, and tries as level,count pairs joined by bars. Both tests write through the markers and
 * compare the stored text, then plant damaged text to see how it is read.
 */
#include "board/progression/LevelTryAmountMarker.h"
#include "flow/launchpad/GoldenLevelMarker.h"
#include "play/PlayTest.h"

namespace game {

namespace {

using LevelMarkersTest = SceneTest;

TEST_F(LevelMarkersTest, GoldenLevelsAreWholeNumbersInMarkingOrder) {
    EXPECT_TRUE(GoldenLevelMarker::GetGoldenLevels().empty());
    // With just 12 marked, 1 and 2 must not match as parts of its digits.
    GoldenLevelMarker::MarkLevelAsGolden(12);
    EXPECT_FALSE(GoldenLevelMarker::IsLevelGolden(1));
    EXPECT_FALSE(GoldenLevelMarker::IsLevelGolden(2));

    for (const int level : {2, 1, 2}) GoldenLevelMarker::MarkLevelAsGolden(level);
    EXPECT_EQ(Prefs().GetString("GoldenLevels"), "12,2,1,");
    GoldenLevelMarker::UnmarkLevelAsGolden(2);
    EXPECT_EQ(Prefs().GetString("GoldenLevels"), "12,1,");

    Prefs().SetString("GoldenLevels", "3,,x,4,");
    EXPECT_EQ(GoldenLevelMarker::GetGoldenLevels(), (std::vector{3, 0, 0, 4}));
}

TEST_F(LevelMarkersTest, AttemptsAreCountedInPlaceAndDamagedEntriesReadAsNone) {
    for (const int level : {3, 4, 3}) LevelTryAmountMarker::IncrementLevelTryAmount(level);
    EXPECT_EQ(Prefs().GetString("LevelTryAmounts"), "3,2|4,1");

    // Level 7 must not be found inside 17, and a count that is missing or no number reads as 0, so
    // the next try of 9 makes 1.
    Prefs().SetString("LevelTryAmounts", "17,5|8,many||9");
    for (const int level : {7, 8, 9}) EXPECT_EQ(LevelTryAmountMarker::GetLevelTryAmount(level), 0) << level;
    LevelTryAmountMarker::IncrementLevelTryAmount(9);
    EXPECT_EQ(LevelTryAmountMarker::GetLevelTryAmount(9), 1);
    EXPECT_EQ(LevelTryAmountMarker::GetLevelTryAmount(17), 5);
}

}  // namespace

}  // namespace game
