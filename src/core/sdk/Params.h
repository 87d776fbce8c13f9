#pragma once

#include "Prelude.h"

namespace game {

/// The typed parameters of an analytics event. Each list keeps the order in which its values were set.
struct Params {
    template <class T>
    using Values = std::vector<std::pair<std::string, T>>;

    static Params New() { return {}; }

    /// The back end takes four values of each type; a further one is logged and left out.
    Params& Set(std::string_view key, std::string_view value);
    Params& Set(std::string_view key, int value);
    Params& Set(std::string_view key, double value);
    Params& CustomString(std::string data);

    /// Calls `visit(key, value)` for the texts, then the integers, then the doubles.
    template <class Visitor>
    void ForEach(Visitor visit) const {
        for (const auto& [key, value] : stringVals) visit(key, value);
        for (const auto& [key, value] : intVals) visit(key, value);
        for (const auto& [key, value] : doubleVals) visit(key, value);
    }

    Values<std::string> stringVals;
    Values<int> intVals;
    Values<double> doubleVals;
    std::string customData;
};

}  // namespace game
