#pragma once

#include "Prelude.h"

namespace game {

/// The battle pass's screen.
/// TODO(battle pass): always switched off.
class BattlePassPanelController : public Component {
public:
    Event<> OnPremiumActivated;
};

}  // namespace game
