#pragma once

#include "Prelude.h"
#include "board/level/LevelConfig.h"

namespace game {

/// Puts a VIP passenger into some levels and makes an offer when it has left.
/// TODO(shop): always switched off.
class VIPMediator : public Component {
public:
    LevelStages ApplyVIP(const LevelStages& levelConfigs) const { return levelConfigs; }

    Event<> OnVIPOfferStarted;
    Event<bool> OnVIPOfferCompleted;
};

}  // namespace game
