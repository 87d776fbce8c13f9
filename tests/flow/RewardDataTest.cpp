/*
 * Checks the helpers that turn reward kinds and amounts into text, names into kinds and coin
 * amounts into a picture index, without booting a scene.
 */
#include <gtest/gtest.h>

#include "flow/rewards/RewardData.h"

namespace game {
namespace {

using enum RewardUIType;

// Timed rewards count minutes: 150 is 2 * 60 + 30, hence "2h 30m", and a part that is zero is
// dropped, so 60 gives "1h".
TEST(RewardDataTest, EveryScreenWritesAnAmountTheSameWay) {
    const std::tuple<RewardUIType, int, const char*> amounts[] = {
        {UnlimitedLives, 59, "59m"},   {UnlimitedLives, 60, "1h"},
        {UnlimitedLives, 61, "1h 1m"}, {MultiplyRewards, 150, "2h 30m"},
        {UndoBooster, 1, "x1"},        {BoosterBundle4, 3, "x3"},
        {Coin, 1000, "1000"},          {ProfileFrame, 7, ""},
    };
    for (const auto& [type, amount, text] : amounts) EXPECT_EQ(AmountText(type, amount), text) << NameOf(type);
}

TEST(RewardDataTest, KindsAreReadByTheirExactNamesAndChestsAlsoKnowLives) {
    EXPECT_EQ(ReadRewardUIType("PickPassengerBooster"), PickPassengerBooster);
    EXPECT_EQ(ReadRewardUIType("coin"), std::nullopt);
    EXPECT_EQ(ReadRewardUIType("Lives"), std::nullopt);
    EXPECT_EQ(ReadChestContent("Lives"), UnlimitedLives);
    EXPECT_EQ(ReadChestContent("lives"), std::nullopt);
    EXPECT_EQ(ReadRewardUIChestType("Tier3"), RewardUIChestType::Tier3);
    EXPECT_EQ(ReadRewardUIChestType("tier3"), std::nullopt);
}

TEST(RewardDataTest, LargerAmountsShowLargerHeapsOfCoins) {
    const RewardsCoinSpritesConfig config;
    // The limits are inclusive: 50 still has picture 0 and 51 is the first with picture 1. The
    // index stops at the picture count less one, so 5000 gives 5 of six and 2 of three.
    const std::pair<int, int> pictures[] = {{1, 0}, {50, 0}, {51, 1}, {80, 1}, {250, 3}, {999, 5}, {5000, 5}};
    for (const auto& [amount, picture] : pictures) EXPECT_EQ(config.PictureFor(amount, 6), picture) << amount;
    EXPECT_EQ(config.PictureFor(5000, 3), 2) << "limited to the pictures there are";
}

}  // namespace
}  // namespace game
