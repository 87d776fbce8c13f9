#pragma once

#include "Prelude.h"

namespace game {

/// Coin amounts as the level-completed screen shows them.
struct CurrencyRenderer {
    /// Plain digits, and nothing for zero.
    static std::string FormatWithDotSeperator(int value) { return value == 0 ? "" : std::to_string(value); }
};

}  // namespace game
