// The order lists arrive as remote text. Any text is either refused with `std::invalid_argument` or read into a list
// that writes back to the same list.

#include <cstdlib>

#include "board/progression/OrderList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace game;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const OrderGrammar grammar : {OrderGrammar::Plain, OrderGrammar::Timed}) {
        OrderItems items;
        try {
            items = ParseOrder(text, grammar);
        } catch (const std::invalid_argument&) {
            continue;
        }
        for (const OrderItem& item : items) {
            if (item.ids.empty()) std::abort();
        }
        const std::vector<int> firsts = FirstIds(items);
        if (ParseOrder(WriteOrder(firsts), grammar) != ParseOrder(WriteOrder(firsts), OrderGrammar::Plain))
            std::abort();
        if (FirstIds(ParseOrder(WriteOrder(firsts), grammar)) != firsts) std::abort();
    }
    return 0;
}
