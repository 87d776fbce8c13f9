#pragma once

#include "Prelude.h"
#include "core/widgets/AnimationEventListener.h"
#include "core/widgets/CompoundText.h"
#include "flow/rewards/RewardData.h"

namespace game {

class RewardUI;

/// Shown at the first turn after a season closed: the season-over message, the bonus bank's chest for a premium
/// owner, then the tier rewards that were reached and never claimed. All of it was paid before it is shown.
class BattlePassFinishedPanel : public Component {
public:
    /// Runs until the player has seen everything, then hides the panel.
    Routine Present(int bonusBankCoins, std::vector<RewardWrapperData> unclaimed, std::string lastSkin);

    Ref<Object> popup;
    Ref<ui::Button> continueButton;
    Ref<Object> bonusBankPanel;
    Ref<ui::Group> bonusBankGroup;
    Ref<ui::Text> bonusBankTitle;
    Ref<RewardUI> bonusBankChest;
    Ref<Object> bonusBankReward;
    /// Plays "RewardAnim" as the amount comes out of the chest; its cue "wait_for_claim" holds it until the claim.
    Ref<Animator> bonusBankRewardAnim;
    Ref<AnimationEventListener> bonusBankAnimEventListener;
    Ref<CompoundText> bonusBankRewardAmount;
    Ref<ui::Button> bonusBankOpenButton;
    Ref<ui::Button> bonusBankClaimButton;

private:
    void OnCreate() override;
    Routine BonusBank(int coins);
    void OnBonusBankWaitForClaim() { bonusBankRewardAnim->speed = 0; }

    bool continued_ = false;
    bool tapToOpen_ = false;
    bool tapToClaim_ = false;
};

/// The title of the unclaimed rewards, by the season's look.
std::string UnclaimedRewardsTitle(std::string_view lastSkin);

}  // namespace game
