/*
 * Fills the typed lists of an event's parameters. Each Set overload passes its own list to Put and
 * returns the object, so calls can be chained. Keys are told apart within one list only: the same
 * key can stand as an integer and as a double.
 */
#include "core/sdk/Params.h"

namespace game {
namespace {

constexpr size_t kMaxValuesOfAType = 4;

template <class T>
void Put(Params::Values<T>& values, std::string_view key, T value) {
    if (values.size() >= kMaxValuesOfAType) {
        Log::Error("You cannot set more than 4 string values for event parameters.");
        return;
    }
    auto known = std::ranges::find(values, key, &std::pair<std::string, T>::first);
    if (known == values.end()) {
        values.emplace_back(key, std::move(value));
    } else {
        // The pair keeps its place in the list; only its value changes.
        known->second = std::move(value);
    }
}

}  // namespace

Params& Params::Set(std::string_view key, std::string_view value) {
    Put(stringVals, key, std::string(value));
    return *this;
}

Params& Params::Set(std::string_view key, int value) {
    Put(intVals, key, value);
    return *this;
}

Params& Params::Set(std::string_view key, double value) {
    Put(doubleVals, key, value);
    return *this;
}

Params& Params::CustomString(std::string data) {
    customData = std::move(data);
    return *this;
}

}  // namespace game
