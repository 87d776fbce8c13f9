#pragma once

#include "Prelude.h"

namespace game {

/// Tells the crash reporter which version of each ad network's adapter this build holds.
class AdNetworkVersionReporter {
public:
    static void Report();
};

}  // namespace game
