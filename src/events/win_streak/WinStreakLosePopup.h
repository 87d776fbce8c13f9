#pragma once

#include "Prelude.h"

namespace game {

/// The block of a failure popup that shows what giving up costs the streak.
/// TODO(win streak): always switched off.
class WinStreakLosePopup : public Component {
public:
    void Initialize() {}
};

}  // namespace game
