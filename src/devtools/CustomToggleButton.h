#pragma once

#include "Prelude.h"

namespace game {

enum class CustomToggleType : int {
    HideUI,
    GreenScreen,
    HandEnabled,
    PassengerCloning,
    BypassWaitingSlot,
    PassengerQueueMarch,
};

/// A switch of the video capture tools.
/// TODO(devtools): none can be turned.
class CustomToggleButton {
public:
    static bool GetToggleState(CustomToggleType /*type*/, bool defaultValue) { return defaultValue; }
};

}  // namespace game
