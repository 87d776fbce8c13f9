/*
 * Covers the lists of level ids that decide which level comes next: reading them from text, the
 * built-in lists, and merging a changed list into a loop that is already being played. The
 * built-in lists are pinned by length, beginning, ending and number of distinct ids, so an
 * accidental edit shows up without a full copy of them here.
 */
#include "board/progression/OrderList.h"

#include <gmock/gmock.h>

#include "board/progression/BuiltInOrders.h"
#include "board/progression/LoopFunnel.h"

namespace game {
namespace {

using Ids = std::vector<int>;

// Falls below ids.size() as soon as an id repeats, which the built-in orders may do.
size_t Distinct(const Ids& ids) {
    return std::set(ids.begin(), ids.end()).size();
}

TEST(OrderListTest, EachGrammarHasItsOwnSeparators) {
    // In the plain grammar a comma ends an item and a plus joins several ids into one; blanks are
    // ignored.
    EXPECT_EQ(ParseOrder("1, 2 ,6+7+8", OrderGrammar::Plain), (OrderItems{{{1}}, {{2}}, {{6, 7, 8}}}));
    // In the timed grammar an underscore joins ids and the part after the last dot becomes the
    // item's second value. Of three parts the middle one is dropped: 5.1.30 gives id 5 with 30.
    EXPECT_EQ(ParseOrder("10,100_101.120,5.1.30", OrderGrammar::Timed),
              (OrderItems{{{10}}, {{100, 101}, 120}, {{5}, 30}}));
    EXPECT_TRUE(ParseOrder("", OrderGrammar::Timed).empty());
    // Separators of the other grammar, empty items and a number too large for an int are all
    // refused with the same exception type.
    for (const char* text : {"1_2", "1.30", "1,,2", "1,", "x", "99999999999"}) {
        EXPECT_THROW(ParseOrder(text, OrderGrammar::Plain), std::invalid_argument) << text;
    }
    for (const char* text : {"1+2", "1.x", "1_", ".30"}) {
        EXPECT_THROW(ParseOrder(text, OrderGrammar::Timed), std::invalid_argument) << text;
    }
}

TEST(OrderListTest, TheBuiltInOrdersKeepTheirShape) {
    struct Shape {
        Ids ids;
        size_t length;
        std::string beginning;
        std::string ending;
    };
    const std::string finale = "1667,1668,1669,1670,1671,1672";
    const std::vector<Shape> shapes{
        {orders::Main(), 800, "1,2,3,4,5,6,7,61,501,10,73,600,", ""},
        {orders::NewLevels(), 250, "9300,9301,9302,9303,", ""},
        {orders::EndGameLoop(), 598, "9345,1306,1343,9383,9236,8237,", ""},
        {orders::Old(), 579, "1,2,3,4,5,6,7,38,600,10,73,42,", finale},
        {orders::New(), 579, "1,2,3,4,5,6,7,38,600,10,73,70,", finale},
        {orders::NewLoop(), 381, "1193,1209,1171,1011,1206,619,", finale},
    };
    Ids all;
    for (const Shape& shape : shapes) {
        EXPECT_EQ(shape.ids.size(), shape.length);
        EXPECT_THAT(WriteOrder(shape.ids), testing::StartsWith(shape.beginning));
        EXPECT_THAT(WriteOrder(shape.ids), testing::EndsWith(shape.ending));
        // File 1 starts the tutorial, so it must never come round again.
        EXPECT_GT(*std::min_element(shape.ids.begin() + 1, shape.ids.end()), 1);
        all.insert(all.end(), shape.ids.begin(), shape.ids.end());
    }
    // 800 entries with 797 distinct ids mean three repeats. Replacing an id by one already in the
    // list keeps the length but changes this count.
    EXPECT_EQ(Distinct(orders::Main()), 797u);
    EXPECT_EQ(Distinct(orders::Old()), 558u);
    EXPECT_EQ(std::ranges::max(orders::Old()), 1672);
    EXPECT_EQ(Distinct(all), 1047u);
}

TEST(OrderListTest, TheFunnelKeepsThePlayedLoopAndPutsNewLevelsNext) {
    EXPECT_EQ(FunnelLoop({3, 1, 2}, {1, 2, 3}, 1, true), (Ids{3, 1, 2}));
    // Position 3 keeps 5, 4, 3 as played, then come the unseen 9 and 10, then the unplayed rest 2,
    // 1.
    EXPECT_EQ(FunnelLoop({5, 4, 3, 2, 1}, {1, 2, 3, 4, 5, 9, 10}, 3, false), (Ids{5, 4, 3, 9, 10, 2, 1}));
    // A negative position keeps nothing in front, so 9 leads. Id 2 is missing from the new list
    // and drops out.
    EXPECT_EQ(FunnelLoop({3, 2, 1}, {1, 3, 9}, -1, false), (Ids{9, 3, 1}));
    // A position beyond the loop still lands inside it: with 7 on a loop of two, one id stays
    // ahead of the new 9.
    EXPECT_EQ(FunnelLoop({1, 2}, {1, 2, 9}, 7, false), (Ids{1, 9, 2}));
    EXPECT_THAT(FunnelLoop({1, 2}, {7, 8, 9}, 1, false), testing::UnorderedElementsAre(7, 8, 9));
}

}  // namespace
}  // namespace game
