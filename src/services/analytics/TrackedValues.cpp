/*
 * Turns enum values and flags into the words events carry, using the enum's number as an index, so
 * each table must keep its enum's order.
 */
#include "services/analytics/TrackedValues.h"

namespace game {
namespace {

// With four names, 3 is the last valid index; 4 or -1 gives the fallback.
std::string_view Pick(std::span<const char* const> names, int index, std::string_view otherwise) {
    return index >= 0 && index < std::ssize(names) ? names[index] : otherwise;
}

}  // namespace

std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

std::string NameOf(BoosterType type) {
    static constexpr std::array kNames{"undo", "addslots", "pickpassenger", "doublebus"};
    // The fallback number is a temporary, so it is copied into a string before the statement ends.
    return std::string(Pick(kNames, int(type), std::to_string(int(type))));
}

std::string NameOf(BusSkin skin) {
    static constexpr std::array kNames{"bus", "plane", "car", "oldtrain", "speedtrain", "truck"};
    return std::string(Pick(kNames, int(skin), std::to_string(int(skin))));
}

std::string_view TransactionType(BoosterType type) {
    static constexpr std::array kNames{"undo", "add_slots", "pick_passenger", "double_bus"};
    // The result is a view, so the fallback must also be lasting text: the first name.
    return Pick(kNames, int(type), kNames[0]);
}

}  // namespace game
