#pragma once

#include "Prelude.h"
#include "aids/lives/IPremiumLives.h"
#include "events/battle_pass/BattlePassPanelController.h"
#include "events/battle_pass/BattlePassRemoteConfigs.h"
#include "events/battle_pass/ChangeSkinController.h"

namespace game {

class BattlePassMainButton;
class BattlePassAnnouncePanel;
class BattlePassFinishedPanel;

/// The seasonal pass: wins earn tickets, tickets unlock tiers, and each tier has a free and a premium reward. After
/// the last tier, tickets fill a bonus bank that premium owners are paid when the season closes. Whatever a win or a
/// claim pays is stored in the frame that decides it; the button's "+N" and the screens only show it.
class BattlePassWrapper : public BattlePassPanelController, public IPremiumLives {
public:
    /// Shadows the scene object's flag, as every asker means the pass.
    bool IsActive() const { return IsEventActive(); }

    // What the premium does to the lives.
    bool IsPremiumSeasonKnown() const override { return IsInitialized(); }
    bool IsSeasonRunning() const override { return IsActive(); }
    bool IsPremiumOwned() const override;
    int PremiumMaxLives() const override { return BattlePassRemoteConfigs::Remote()->PremiumMaxLivesCount; }
    Event<>& PremiumActivated() override { return OnPremiumActivated; }

    std::shared_ptr<BattlePassRemoteConfigs> EventData() const;
    static ChangeSkinType GetCurrentSkinType() { return CurrentSeasonSkin(); }

    int TicketsFor(int level) const;
    /// Tickets for the developers' options.
    void BattlePassLevelEndAddToken(int tokenCount);
    /// What the last won level booked, for the button's "+N"; zero once shown.
    int TicketsToShow() const { return ticketsToShow_; }
    void ClearTicketsToShow() { ticketsToShow_ = 0; }

    void BattlePassStartPremiumPurchaseProcess();
    void BattlePassSystemShowForced();
    void OnClickMainMenuButton();
    void SetActiveUI(bool status);
    void HidePanel() override;

    Ref<BattlePassMainButton> _mainButton;
    std::vector<Ref<ui::Button>> showBattlePassPanelButtons;
    std::vector<Ref<Object>> battlePassCollectAnimatedButtons;
    Ref<BattlePassAnnouncePanel> battlePassAnnouncePanel;
    Ref<BattlePassFinishedPanel> battlePassFinishedPanel;
    std::vector<Ref<ChangeSkinController>> ChangeSkinControllerList;
    Ref<ChangeSkinController> _finishedPanelChangeSkinController;

protected:
    void OnCreate() override;
    void OnTimeKnown() override;
    DateTime StoredEndDate() const override;
    void StoreEndDate(DateTime endDate) override;
    void StartNewEdition(DateTime oldEnd) override;
    void CloseEdition() override;
    void OnRunning() override;
    bool AllowsActivity() const override;
    Routine RunStep() override;
    void OnLevelEnd(bool isWin) override;
    void OnEventOver() override;
    const GrantPlace& ClosedEditionGrant() const override { return grants::kBattlePassClosed; }
    Routine SettleClosedEdition() override;

private:
    void SetEnterAmount();
    /// Stores what the old season owes (its unclaimed tiers, and the bank to a premium owner), in the reset's frame.
    void OweClosedSeason();
    void BookTickets(int tickets);
    void AddToBonusBank(int tickets);
    void GiveTierReward(bool isPremium, Rect button, const BattlePassRewardData& rewardData);
    void OnPurchaseCompleted(const std::string& productId, bool restored);
    void ShowRewarded(std::string placement, Rect button, Action onFinished, Action onSkipped);
    void HideAllUI();
    void ApplySeasonSkin();
    Routine ShowAnnouncePanel();
    Routine PlayTicketsAnimation();

    std::string lastBattlePassSkin_ = "Default";
    bool _isAnnouncePanelClosed = true;
    int ticketsToShow_ = 0;
    std::vector<RewardWrapperData> _claimedRewards;
};

}  // namespace game
