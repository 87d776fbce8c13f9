#pragma once

#include "Prelude.h"

namespace game {

/// The block of a failure popup that shows what giving up costs the streak: the tier now and the one it falls to.
class WinStreakLosePopup : public Component {
public:
    void Initialize();

    Ref<ui::Text> currentTier;
    Ref<ui::Text> checkpointTier;
};

}  // namespace game
