#pragma once

#include "Prelude.h"

namespace game {

/// Tells the attribution service when the player's lifetime ad revenue passes a milestone.
class LTVTracker : public Component {
private:
    void Start() override;
    void Check();

    /// The revenue at the end of the last check.
    float previousLTV_ = 0;
};

}  // namespace game
