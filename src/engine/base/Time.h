#pragma once

#include "engine/base/Standard.h"

namespace engine {

/// The clocks of the running game. The wall clock belongs to the platform.
class Time {
public:
    /// The length of this frame in game seconds.
    static float Delta();
    /// Game seconds since boot; constant within a frame.
    static double Now();
    /// Real seconds since boot, which unlike game time also count stalls and pauses.
    static double Real();
    static int64_t Frame();

    /// Begins a frame. Only the runtime calls this.
    static void Advance(float gameSeconds, double realSeconds);
};

}  // namespace engine
