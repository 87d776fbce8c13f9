#pragma once

#include "Prelude.h"
#include "core/widgets/ButtonBounce.h"
#include "events/battle_pass/BattlePassTierData.h"

namespace game {

class BattlePass;
class ChangeSkinController;
class RewardUI;

enum class BattlePassRewardItemStatus : uint8_t { Undefined, Locked, Claim, Collected };

/// One tier of the pass screen: the free reward on one side, the premium one on the other, the tier's number between.
/// The screen refills a row for whichever tier it shows, so every piece of its state is drawn again in `SetData`.
class BattlePassRowView : public Component {
public:
    /// One side of the row.
    struct Cell {
        Ref<ui::Button> claimButton;
        /// Shown once the reward is collected.
        Ref<Object> check;
        Ref<ui::Button> infoButton;
        /// Squeezes the cell under a press of its info button.
        Ref<ButtonBounce> infoBounce;
        Ref<Object> bubble;
        Ref<ui::Text> bubbleText;
        /// The rewards of a chest, listed in its bubble.
        Ref<Object> chestBubble;
        Ref<Object> chestBubbleItems;
        Ref<Object> lock;
        Ref<RewardUI> reward;
        /// Where claimed rewards rise from.
        Ref<Object> anchor;
    };

    void SetData(Ref<BattlePass> controller, const BattlePassTierData& tierData, int lastUnlockedTier, int cellIndex);
    /// One of the empty rows under the last tier.
    void ShowEmpty();
    void SetRewardItemsUI(int lastUnlockedTier, bool fromCollectReward);
    /// The unlock of this tier; `onComplete` runs when it has played.
    void UnlockTier(Action onComplete);
    /// The look of the tier that comes next.
    void FillBorders();
    void UnlockPremiumReward(float duration);
    void ControlInfoBubbles(bool value);
    void HideBonusBank();
    int TierIndex() const { return tierData_.TierIndex; }

    Cell freeCell;
    Cell premiumCell;
    Ref<ui::Text> numberLabel;
    Ref<ui::Box> numberBackground;
    Ref<Object> gift;
    Ref<ui::Box> borderFill;
    Ref<ui::Box> tierFill;
    Ref<Object> shine;
    Ref<Object> lockedBackground;
    Ref<ui::Button> skipButton;
    /// On tier 0 the premium side shows the pass's lives in place of a reward.
    Ref<Object> staticPremiumItem;
    Ref<ui::Text> staticPremiumNumber;
    Ref<Object> bonusBankHolder;
    Ref<ChangeSkinController> skin;
    /// Everything that a tier shows, which an empty row hides.
    Ref<Object> content;
    Color filledNumber;
    Color emptyNumber;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine AllowInfoBubblesLater();
    void OnClaim(bool isPremium);
    void OnInfo(bool isPremium);
    /// Keeps an open bubble where it can be read: above its card unless that is past the top of the list, then below
    /// it, and inside the screen's edges.
    void PlaceBubble(const Ref<Object>& bubble) const;
    void OnPremiumActivated();
    void OnSkipTier();
    void ShowReward(Cell& cell, const BattlePassRewardData& data);
    Routine RiseRewards(std::vector<RewardData> rewards, Ref<Object> anchor);
    std::string LockedText(bool isPremium) const;
    BattlePassRewardItemStatus StatusOf(bool isPremium, int lastUnlockedTier) const;

    Ref<BattlePass> controller_;
    BattlePassTierData tierData_;
    int cellIndex_ = 0;
    bool staticPremium_ = false;
    bool canControlInfoBubbles_ = true;
};

}  // namespace game
