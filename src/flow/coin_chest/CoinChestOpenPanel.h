#pragma once

#include "Prelude.h"

namespace game {

class CoinChestMediator;
class CoinChestReward;

/// One way to lay out the rewards of a chest that holds so many.
struct CoinChestRewardProperties {
    Ref<Object> RewardParent;
    /// Holds the clip "RewardAnim", by which the rewards rise out of the chest.
    Ref<Animator> RewardAnimator;
    std::vector<Ref<CoinChestReward>> Rewards;
};

/// Opens a coin chest whose coins have already been paid, and sends them flying to the counter.
class CoinChestOpenPanel : public Component {
public:
    void Initialize(Ref<CoinChestMediator> mediator);
    /// The chest earned after `currentLevel` completed levels. `onComplete` runs once, when the coins have landed.
    void SpawnReward(int currentLevel, Action onComplete = {});

    std::vector<CoinChestRewardProperties> rewardProperties;
    /// Holds the clips "animation", which opens the chest, and "Close2".
    Ref<Animator> chestAnimator;
    Ref<Object> chest;
    Ref<Object> bgParticle;
    Ref<ParticleSystem> openingParticle;
    Ref<ParticleSystem> smokeParticle;
    Ref<ui::Group> canvasGroup;

private:
    /// The coins were paid before the show: one cut short still brings the counter up to date.
    void OnDisable() override;
    Routine Open(int currentLevel, Action onComplete);
    Routine ShowReward(CoinChestRewardProperties layout, Ref<CoinChestReward> slot, std::string id, int amount);

    Ref<CoinChestMediator> mediator_;
    Vec3 chestScale_{1};
    Vec3 bgParticleScale_{1};
    bool initialized_ = false;
    bool isShowing_ = false;
    RoutineHandle opening_;
};

}  // namespace game
