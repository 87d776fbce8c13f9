/*
 * Translates order lists between text and items: commas part the levels, and the grammar decides
 * how a level's stages and time limit are written.
 */
#include "board/progression/OrderList.h"

#include <fmt/ranges.h>

#include "core/util/Text.h"

namespace game {

namespace {

int ParseNumber(std::string_view text) {
    const std::optional<int> number = ParseInt(text);
    if (!number) throw std::invalid_argument(fmt::format("\"{}\" is not an integer", text));
    return *number;
}

OrderItem ParseItem(std::string_view piece, OrderGrammar grammar) {
    OrderItem item;
    const bool isTimed = grammar == OrderGrammar::Timed;
    // "100_101.120" gives 120 seconds and the ids 100 and 101. The seconds must be cut off first,
    // since the rest is parsed as integers.
    if (isTimed && piece.find('.') != piece.npos) {
        item.seconds = ParseNumber(piece.substr(piece.rfind('.') + 1));
        piece = piece.substr(0, piece.find('.'));
    }
    for (const auto& id : Split(piece, isTimed ? '_' : '+')) item.ids.push_back(ParseNumber(id));
    return item;
}

}  // namespace

OrderItems ParseOrder(std::string_view text, OrderGrammar grammar) {
    OrderItems items;
    if (Trim(text).empty()) return items;
    for (const auto& piece : Split(text, ',')) items.push_back(ParseItem(piece, grammar));
    return items;
}

std::string WriteOrder(const std::vector<int>& ids) {
    return fmt::to_string(fmt::join(ids, ","));
}

std::vector<int> FirstIds(const OrderItems& items) {
    std::vector<int> ids;
    // Relies on each item having an id, as `front` on an empty list is undefined.
    for (const OrderItem& item : items) ids.push_back(item.ids.front());
    return ids;
}

}  // namespace game
