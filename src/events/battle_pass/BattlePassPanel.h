#pragma once

#include "Prelude.h"
#include "art/Kit.h"
#include "engine/ui/RecyclingList.h"

namespace game {

class BattlePass;
class BattlePassRowView;
class BattlePassBonusBank;
class RemainingTimeText;

/// The pass screen: the season's countdown, the bar towards the next tier, the premium button and the list of tiers.
/// Stored tickets become tiers here, one with its animation each time the screen opens, more at once.
class BattlePassPanel : public Component {
public:
    void Initialize(Ref<BattlePass> controller);
    /// Each time the screen is shown.
    void OnShown();
    /// The premium pass has been bought and activated; walks through the unlocked tiers while the screen shows.
    void StartActivatePremium();
    /// Premium owners have tier 0's premium side, the pass's lives, from the start: stored as claimed, granting
    /// nothing.
    void GiveFirstPremiumReward();
    void SkipTier();
    void TierInfoClicked(const BattlePassRowView* row);
    void ControlAllRowsInfoBubbles(bool value);

    int TierCount() const;
    Ref<BattlePassBonusBank> BonusBank() const { return bonusBank; }

    Ref<ui::Button> exitButton;
    Ref<ui::Button> infoButton;
    Ref<ui::Button> progressBarButton;
    Ref<ui::Button> unlockPremiumButton;
    Ref<Object> premiumUnlocked;
    Ref<kit::Bar> progressBar;
    Ref<ui::Text> nextTierLabel;
    Ref<Object> nextTierHolder;
    Ref<RemainingTimeText> countdown;
    Ref<Object> bankBadge;
    Ref<ui::Text> bankBadgeAmount;
    Ref<BattlePassBonusBank> bonusBank;
    /// Shows the tiers from a few reused rows; two empty rows after the last tier make room for the bonus bank.
    Ref<ui::RecyclingList> list;
    /// Builds one row under the list's content.
    std::function<Ref<BattlePassRowView>(ui::Node content)> buildRow;

private:
    void UpdatePanel();
    void ControlCollectedRewards();
    void FillProgressBar();
    Routine UpdateTier();
    Routine ActivatePremium();
    Routine UpdatePanelNextFrame();
    /// Unlocks tier L + 1: stored at once, then shown by its row.
    void UnlockNextTier(bool spendPoints);
    void OnUnlocked(bool spendPoints);
    void ShowAllUnlocked();
    void JumpTo(int tier, float seconds);
    Ref<BattlePassRowView> RowOf(int tier) const;
    void SetBarText(int points, int cost);
    int NextCost() const;

    Ref<BattlePass> controller_;
    std::vector<Ref<BattlePassRowView>> _cells;
    int _activePointCount = 0;
    bool _firstTimeShown = true;
};

}  // namespace game
