/*
 * Checks two rules of the weekly board: how players are ranked, and which prize a place earns.
 * `Board` builds the input from id and score pairs and `Ranks` flattens the result into strings,
 * so a ranking case is one table row. The prize test gives `WeeklyPrize` a config and a place
 * counted from 0, first with the default config and then with tiers of its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "social/leaderboard/WeeklyLeaderBoardController.h"
#include "social/leaderboard/WeeklyLeaderboardConfig.h"

namespace game {
namespace {

/// "id:score" for each player, in the order given.
std::vector<BoardPlayer> Board(const std::vector<std::pair<std::string, int>>& players) {
    std::vector<BoardPlayer> board;
    for (const auto& [id, score] : players) board.push_back({.socialId = id, .score = score});
    return board;
}

/// "rank id" for each ranked player.
std::vector<std::string> Ranks(const std::vector<BoardPlayerRank>& ranked) {
    std::vector<std::string> out;
    for (const auto& entry : ranked) out.push_back(fmt::format("{} {}", entry.rank, entry.boardPlayer.socialId));
    return out;
}

// In the second case t, u and v take the first three places by score, x follows with 7, and the
// players at 5 come as me, b, z although z was received first. In the first case me stays second
// among the tens, because the own row's precedence starts below the top three.
TEST(WeeklyBoard, RanksTheTopThreeAsReceivedAndTheRestWithTheOwnRowFirstAmongEqualScores) {
    const struct {
        const char* what;
        std::vector<std::pair<std::string, int>> board;
        std::vector<std::string> ranks;
    } cases[] = {
        {"ties at the top keep the order received",
         {{"c", 10}, {"me", 10}, {"a", 10}, {"d", 9}},
         {"1 c", "2 me", "3 a", "4 d"}},
        {"below the top the own row leads its score, then the others by id",
         {{"t", 30}, {"u", 20}, {"v", 15}, {"z", 5}, {"b", 5}, {"me", 5}, {"x", 7}},
         {"1 t", "2 u", "3 v", "4 x", "5 me", "6 b", "7 z"}},
        {"an unsorted board is sorted by score first", {{"a", 1}, {"b", 3}, {"c", 2}}, {"1 b", "2 c", "3 a"}},
        {"a short board", {{"a", 4}}, {"1 a"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Ranks(RankWeeklyBoard(Board(c.board), "me")), c.ranks) << c.what;
}

TEST(WeeklyBoard, PaysOnlyKindsThatTheGameKnowsAndNothingForAPlaceWithoutATier) {
    const WeeklyLeaderboardConfig defaults;
    const auto first = WeeklyPrize(defaults, 0);
    // The fatal form, since the next lines dereference the optional; the size check guards
    // `Rewards[0]` in the same way.
    ASSERT_TRUE(first);
    EXPECT_EQ(first->ChestType, "Tier2");
    ASSERT_EQ(first->Rewards.size(), 1u) << "the built-in \"Lives\" names no reward and is left out";
    EXPECT_EQ(first->Rewards[0].ID, "Coin");
    EXPECT_EQ(first->Rewards[0].Amount, 500);
    EXPECT_TRUE(WeeklyPrize(defaults, 1));
    EXPECT_FALSE(WeeklyPrize(defaults, 2)) << "the built-in list has no third tier";
    EXPECT_FALSE(WeeklyPrize(defaults, -1)) << "a player absent from the board";

    WeeklyLeaderboardConfig config;
    // Place 0 has no kind that pays; place 1 has three that do, under an unknown chest.
    config.RewardList = {
        {.ChestType = "None", .Rewards = {{"Lives", 5}, {"Gems", 3}}},
        {.ChestType = "Tier9", .Rewards = {{"Coin", 100}, {"UndoBooster", 2}, {"UnlimitedLives", 30}}}};
    EXPECT_FALSE(WeeklyPrize(config, 0)) << "a tier of unknown kinds pays nothing, so it is no prize";
    const auto second = WeeklyPrize(config, 1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->ChestType, "None") << "an unknown chest shows its rewards loose";
    EXPECT_EQ(second->Rewards.size(), 3u);
}

}  // namespace
}  // namespace game
