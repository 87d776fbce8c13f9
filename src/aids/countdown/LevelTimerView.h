#pragma once

#include "Prelude.h"

namespace game {

/// The countdown on the HUD.
/// TODO(countdown): nothing is shown yet. Its clock belongs at `kLevelTimerClock` (flow/hud/LevelHUDLayout.h).
class LevelTimerView : public Component {
public:
    void ChangeBG(const ui::BoxStyle& /*background*/) {}
};

}  // namespace game
