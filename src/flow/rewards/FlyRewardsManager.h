#pragma once

#include "Prelude.h"

namespace game {

enum class FlyRewardType { Coin };

/// Flies the icons of granted rewards to their counters on the HUD.
/// TODO(rewards): they arrive at once, unseen.
class FlyRewardsManager : public Component {
public:
    void FlyReward(Ref<Object> /*source*/, FlyRewardType /*type*/, int /*amount*/, Action onComplete,
                   std::function<void(int)> /*onPerFlyRewardComplete*/) {
        Call(onComplete);
    }
};

}  // namespace game
