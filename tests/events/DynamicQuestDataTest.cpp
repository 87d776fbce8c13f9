/*
 * Checks how dynamic quest rewards are grouped for display, which quest types can be played, and
 * what the built-in quest configuration holds. The first two tests run tables of cases through the
 * quest code. Reward bundles are turned into short strings first, so that a case reads as one line
 * and a mismatch shows the whole result.
 */
#include <gtest/gtest.h>

#include "events/dynamic_quest/DynamicQuestData.h"
#include "platform/json/Records.h"

namespace game {
namespace {

// Writes a bundle as its chest type with its lines in brackets, such as "Tier1[Coin 300,
// UndoBooster 5]". Order is kept, and no bundles give an empty string.
std::string Written(const std::vector<RewardWrapperData>& bundles) {
    std::vector<std::string> parts;
    for (const RewardWrapperData& bundle : bundles) {
        std::vector<std::string> lines;
        for (const RewardData& line : bundle.Rewards) lines.push_back(fmt::format("{} {}", line.ID, line.Amount));
        parts.push_back(fmt::format("{}[{}]", bundle.ChestType, fmt::join(lines, ", ")));
    }
    return fmt::format("{}", fmt::join(parts, " "));
}

// A plain bundle has the chest type None and goes by its first line: picks also holds 9 coins, yet
// shows as PickPassengerBooster 2 alone. Plain bundles of one kind are added up where the first of
// them stood, so three times 100 coins is one line of 300. Coins inside a chest stay there and are
// not added to the plain ones.
TEST(DynamicQuestDataTest, ReachedTiersShowPlainRewardsMergedByKindAndEachChestWhereItWas) {
    const RewardWrapperData coins{"None", {{"Coin", 100}}};
    const RewardWrapperData chest{"Tier1", {{"Coin", 300}, {"UndoBooster", 5}}};
    const RewardWrapperData picks{"None", {{"PickPassengerBooster", 2}, {"Coin", 9}}};
    const struct {
        std::vector<RewardWrapperData> reached;
        const char* shown;
    } cases[] = {
        {{coins, chest}, "None[Coin 100] Tier1[Coin 300, UndoBooster 5]"},
        {{picks, {"None", {{"AddSlotBooster", 3}}}}, "None[PickPassengerBooster 2] None[AddSlotBooster 3]"},
        {{coins, coins, coins}, "None[Coin 300]"},
        // Merging leaves two bundles, so the chest from the fourth place goes last.
        {{coins, picks, coins, chest}, "None[Coin 200] None[PickPassengerBooster 2] Tier1[Coin 300, UndoBooster 5]"},
        {{chest, {"Tier2", {{"Lives", 5}}}}, "Tier1[Coin 300, UndoBooster 5] Tier2[UnlimitedLives 5]"},
        // A line that names no reward is left out, and a bundle of nothing but such lines goes.
        {{{"None", {{"Gems", 5}}}, {"Tier3", {{"Gems", 1}, {"Coin", 1}}}, {"Tier2", {{"Gems", 1}}}}, "Tier3[Coin 1]"},
        {{}, ""},
    };
    for (const auto& [reached, shown] : cases) EXPECT_EQ(Written(GroupQuestRewards(reached)), shown) << shown;
}

// The words after the first underscore are colours. One unknown colour makes the quest unplayable,
// but the known ones are still read: Red_Mauve gives red. Without any known colour the main colour
// falls back to Yellow and the words are empty.
TEST(DynamicQuestDataTest, AQuestIsPlayedOnlyWithAKnownTypeKnownColoursAndTiers) {
    const std::vector<DynamicQuestTierConfig> tiers{{5, {"None", {{"Coin", 1}}}}};
    const struct {
        const char* type;
        bool tiered;
        bool playable;
        ColorEnum color;
        const char* words;
    } cases[] = {
        {"CollectStickman_Red", true, true, ColorEnum::Red, "red"},
        {"CollectStickman_Red_LightBlue", true, true, ColorEnum::Red, "red/lightblue"},
        {"CollectStickman_Red", false, false, ColorEnum::Red, "red"},
        {"CollectStickman", true, false, ColorEnum::Yellow, ""},
        {"CollectStickman_Mauve", true, false, ColorEnum::Yellow, ""},
        {"CollectStickman_Red_Mauve", true, false, ColorEnum::Red, "red"},
        {"CollectBuses_Red", true, false, ColorEnum::Red, "red"},
        {"", true, false, ColorEnum::Yellow, ""},
    };
    for (const auto& [type, tiered, playable, color, words] : cases) {
        // An untiered case gets an empty tier list, which alone makes an otherwise good type
        // unplayable.
        const DynamicQuestData quest{"Q", type, 0, tiered ? tiers : std::vector<DynamicQuestTierConfig>()};
        EXPECT_EQ(quest.IsPlayable(), playable) << type;
        EXPECT_EQ(quest.MainColor(), color) << type;
        EXPECT_EQ(quest.ColorWords(), words) << type;
    }
}

TEST(DynamicQuestDataTest, TheCalendarNamesAQuestByItsSecondWordAndTheBuiltInLadderTakesThirty) {
    // Words after the second are ignored, and a name without a second word gives an empty ID.
    EXPECT_EQ(QuestIDOf("DynamicQuest_Red"), "Red");
    EXPECT_EQ(QuestIDOf("DynamicQuest_Red_Extra"), "Red");
    EXPECT_EQ(QuestIDOf("DynamicQuest"), "");

    // An empty JSON object sets no field, so the configuration keeps its built-in values.
    const DynamicQuestConfig config = FromJson<DynamicQuestConfig>("{}");
    const DynamicQuestData* red = config.Find("Red");
    ASSERT_NE(red, nullptr);
    // Quest IDs are matched with their capitals.
    EXPECT_EQ(config.Find("red"), nullptr);
    int total = 0;
    for (const DynamicQuestTierConfig& tier : red->TierDatas) total += tier.UnlockAmount;
    EXPECT_EQ(total, 30);
    EXPECT_EQ(red->TierCount(), 6);
    // Compares addresses: Tier hands out the element of the list itself and not a copy.
    EXPECT_EQ(red->Tier(99), &red->TierDatas.back()) << "clamped to the last tier";
    EXPECT_EQ(QuestRewardIcon("Lives"), RewardUIType::UnlimitedLives);
    // A name that is no known reward gets the coin icon instead of an error.
    EXPECT_EQ(QuestRewardIcon("Gems"), RewardUIType::Coin);
}

}  // namespace
}  // namespace game
