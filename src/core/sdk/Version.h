#pragma once

#include "Prelude.h"

namespace game {

/// The version of the publisher's SDK bundle.
struct Version {
    static constexpr std::string_view SDK_VERSION = "2025.05.11";
};

}  // namespace game
