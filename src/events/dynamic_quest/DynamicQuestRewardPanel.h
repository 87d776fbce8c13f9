#pragma once

#include "Prelude.h"
#include "core/pool/SimpleObjectPool.h"
#include "core/widgets/CompoundText.h"
#include "flow/rewards/RewardData.h"

namespace game {

class DynamicQuestManager;
class DynamicQuestBar;

/// Shows, over the whole screen, what a won level's collectables did: their count, doubled while the reward
/// multiplier covers the quest, flies into the bar, the bar runs through every tier reached, and the reward panel
/// opens their rewards. Everything shown was paid before it starts.
class DynamicQuestRewardPanel : public Component {
public:
    void Initialize(Ref<DynamicQuestManager> manager);
    /// `onComplete` is called exactly once, whatever the rewards hold.
    void GiveReward(int collected, std::vector<RewardWrapperData> rewards, Action onComplete);

    Ref<ui::Group> group;
    Ref<Object> collectIcon;
    Ref<ui::Image> passengerImage;
    Ref<Object> flag;
    Ref<Object> pie;
    Ref<CompoundText> countText;
    Ref<Object> multiplierBadge;
    /// The flying icon of a collectable of that picture, carrying the count.
    std::function<PoolTemplate(std::string sprite)> flyingIcon;

private:
    Routine Present(int collected, std::vector<RewardWrapperData> rewards, Action onComplete);

    Ref<DynamicQuestManager> manager_;
};

}  // namespace game
