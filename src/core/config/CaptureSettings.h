#pragma once
// What the capture tools for recording videos change in how the board plays. The tools (devtools/capture) fill it in,
// and only with the developer gate open; a game without them plays with the defaults.

#include "Prelude.h"

namespace game {

struct CaptureSettings {
    /// The camera set by hand is in force: the board leaves the camera where it is at each level start.
    bool customCamera = false;
    /// A passenger that boards no bus walks back to its cell, while that is free, rather than to the bench. The tools
    /// keep it equal to their stored switch.
    bool bypassWaitingSlot = false;
};

/// This game's settings.
inline CaptureSettings& Capture() {
    return PerGame<CaptureSettings>();
}

/// Marks an object whose meshes the green screen paints, with all below it.
class GreenScreenTarget : public Component {};

}  // namespace game
