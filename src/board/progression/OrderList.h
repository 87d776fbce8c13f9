#pragma once
// The lists that say which level files make up each level, and their text form.

#include "Prelude.h"

namespace game {

/// One level of an order list.
struct OrderItem {
    /// A level file for each stage; never empty.
    std::vector<int> ids;
    /// The time limit; 0 for none.
    int seconds = 0;

    bool operator==(const OrderItem&) const = default;
};

using OrderItems = std::vector<OrderItem>;

enum class OrderGrammar {
    /// "1,2,6+7+8"
    Plain,
    /// "10,100_101.120,7.45", with the seconds after the dot.
    Timed,
};

/// A blank text is an empty list. Throws `std::invalid_argument` for a piece that is not an integer.
OrderItems ParseOrder(std::string_view text, OrderGrammar grammar);
/// The text of a list of single stages without time limits, which is the same in both grammars.
std::string WriteOrder(const std::vector<int>& ids);
std::vector<int> FirstIds(const OrderItems& items);

}  // namespace game
