#pragma once

#include "Prelude.h"

namespace game {

/// A wait by the real-time clock, which unlike game time goes on through stalls and pauses.
inline Wait RealSeconds(double seconds) {
    // Frame lengths that add up to the wait exactly must not miss it by a rounding error.
    constexpr double kTolerance = 1e-6;
    return Until([end = Time::Real() + seconds - kTolerance] { return Time::Real() >= end; });
}

}  // namespace game
