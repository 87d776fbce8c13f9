#pragma once

#include "Prelude.h"
#include "core/hub/IPremiumPass.h"
#include "events/battle_pass/BattlePassRemoteConfigs.h"
#include "events/battle_pass/BattlePassTierData.h"
#include "events/battle_pass/ChangeSkinController.h"
#include "events/lifecycle/LiveEvent.h"

namespace game {

/// Where the pass pays: its free and paid rows, a closed season's rewards and its bonus bank.
namespace grants {
inline const GrantPlace kBattlePassFree{WalletUpdateReason::battle_pass, "battlepass_free", "battlepass_free", true,
                                        true};
inline const GrantPlace kBattlePassPaid{WalletUpdateReason::battle_pass, "battlepass_paid", "battlepass_paid", true,
                                        true};
inline const GrantPlace kBattlePassClosed{WalletUpdateReason::battle_pass, "battle_pass", "battle_pass"};
inline const GrantPlace kBattlePassBank{WalletUpdateReason::battle_pass, "bonus_bank", ""};
}  // namespace grants

class BattlePassMainButton;
class BattlePassAnnouncePanel;
class BattlePassFinishedPanel;
class BattlePassPanel;
class BattlePassSkipTierPopupPanel;
class BattlePassInfoPanel;
class BattlePassIAPPurchasePanel;
class BattlePassIAPCompleted;

/// The seasonal pass: wins earn tickets, tickets unlock tiers, and each tier has a free and a premium reward. After
/// the last tier, tickets fill a bonus bank that premium owners are paid when the season closes. Whatever a win or a
/// claim pays is stored in the frame that decides it; the button's "+N" and the screens only show it. The screens
/// talk to it through its events; its progress is kept by `BattlePassStore`.
class BattlePass : public LiveEvent, public IPremiumPass {
public:
    BattlePass() : LiveEvent("BattlePass") {}

    /// Shadows the scene object's flag, as every asker means the pass.
    bool IsActive() const { return IsEventActive(); }

    // What the premium does to the lives.
    bool IsPremiumActive() const override;
    bool IsPremiumSeasonKnown() const override { return IsInitialized(); }
    bool IsSeasonRunning() const override { return IsActive(); }
    bool IsPremiumOwned() const override;
    int PremiumMaxLives() const override { return BattlePassRemoteConfigs::Remote()->PremiumMaxLivesCount; }
    WalletUpdateReason PremiumLivesReason() const override { return WalletUpdateReason::battle_pass_premium; }
    /// Stores whether the premium is owned, and tells the boards, which show who holds it.
    void SetPremiumActive(bool active);

    std::shared_ptr<BattlePassRemoteConfigs> EventData() const;
    static ChangeSkinType GetCurrentSkinType() { return CurrentSeasonSkin(); }

    int TierCount() const { return int(_tierDatas.size()); }
    const std::vector<BattlePassTierData>& TierDatas() const { return _tierDatas; }
    std::vector<BattlePassTierData>& TierDatas() { return _tierDatas; }

    int TicketsFor(int level) const;
    /// The cost of the tier after the last one unlocked.
    int GetBattlePassTierNextUnlockCurrencyCount() const;
    /// The tickets of the level just won, once the progression has moved on, by its difficulty.
    int GetBattlePassLevenEndTokenCount() const;
    /// The season's skin when the pass was last set up, as the finished panel shows it.
    const std::string& LastBattlePassSkin() const { return lastBattlePassSkin_; }
    /// Adds tickets to the stored points, unless every tier is unlocked.
    void AddBattlePassPoint(int battlePassPoint);
    /// Tickets for the developers' options.
    void BattlePassLevelEndAddToken(int tokenCount);
    /// What the last won level booked, for the button's "+N"; zero once shown.
    int TicketsToShow() const { return ticketsToShow_; }
    void ClearTicketsToShow() { ticketsToShow_ = 0; }
    /// Claims a tier's reward: only an unlocked, unclaimed one, and on the premium track only with premium. The claim
    /// is stored and the reward granted in this frame; false when nothing was claimed.
    bool GiveReward(Rect buttonRect, int tierIndex, bool isPremium);

    void ShowPanel();
    void HidePanel();
    /// For an info button of a screen; where it was tapped makes no difference.
    void OpenInfoPopupPanel(std::string_view cameFrom);
    bool IsPanelClosed() const;
    /// Opens the premium purchase; the source travels with the purchase.
    void OpenIAPPanel(std::string source);
    void OpenIAPCompletedPanel();
    void CloseIAPPanel();
    void BattlePassStartPremiumPurchaseProcess();
    void BattlePassSystemShowForced();
    void OnClickMainMenuButton();
    void SetActiveUI(bool status);

    /// A row's tier was skipped against a video.
    Event<> OnSkipTier;
    Event<> OnScrollerScrolled;
    Event<int /*points*/> OnAddBattlePassPoint;
    Event<bool /*isPremium*/, Rect /*button*/, const BattlePassRewardData&> OnGiveTierReward;
    /// The skip popup asks for a video: placement, button, and what to do when it was watched or skipped.
    Event<std::string, Rect, Action /*onFinished*/, Action /*onSkipped*/> OnShowRewarded;
    Event<> OnAllTiersUnlocked;

    Ref<BattlePassPanel> _battlePassPanel;
    Ref<BattlePassSkipTierPopupPanel> _skipTierPopupPanel;
    Ref<BattlePassInfoPanel> _infoPanel;
    Ref<BattlePassIAPPurchasePanel> battlePassIAPPurchasePanel;
    Ref<BattlePassIAPCompleted> _iapCompletedPanel;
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
    void TellBoardsOfPremium(bool active);
    void TakePremiumPaidAfterItsSeason();
    /// Numbers the season by the server's date, as the window is read.
    void SetEnterAmount();
    /// Builds the tier records from both tracks and sets up the screens.
    void InitializePanels();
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

    std::vector<BattlePassTierData> _tierDatas;
    bool _isPanelClosed = true;
    std::string _source = "battle_pass";
    std::string lastBattlePassSkin_ = "Default";
    bool _isAnnouncePanelClosed = true;
    int ticketsToShow_ = 0;
    std::vector<RewardWrapperData> _claimedRewards;
};

}  // namespace game
