#pragma once

#include "Prelude.h"

namespace game {

class CoinChestMediator;

enum class CoinChestRewardType { Coin };

/// One reward that rises out of the open coin chest.
class CoinChestReward : public Component {
public:
    void Render(const CoinChestMediator& mediator, CoinChestRewardType rewardType, int amount);
    void CloseBGParticle();

    Ref<ui::Image> image;
    std::vector<Ref<ui::Text>> amountTexts;
    Ref<Object> bgParticle;
    Ref<ParticleSystem> openingParticle;
};

}  // namespace game
