#pragma once

#include "Prelude.h"
#include "core/hub/IPremiumPass.h"
#include "events/battle_pass/BattlePassTierData.h"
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

class BattlePassPanel;
class BattlePassSkipTierPopupPanel;
class BattlePassInfoPanel;
class BattlePassIAPPurchasePanel;
class BattlePassIAPCompleted;

/// The battle pass's screens and tier records, and the events by which the screens and the service talk.
class BattlePassPanelController : public LiveEvent, public IPremiumPass {
public:
    int TierCount() const { return int(_tierDatas.size()); }
    const std::vector<BattlePassTierData>& TierDatas() const { return _tierDatas; }
    std::vector<BattlePassTierData>& TierDatas() { return _tierDatas; }

    /// Adds tickets to the stored points, unless every tier is unlocked.
    void AddBattlePassPoint(int battlePassPoint);
    /// Claims a tier's reward: only an unlocked, unclaimed one, and on the premium track only with premium. The claim
    /// is stored and the reward granted in this frame; false when nothing was claimed.
    bool GiveReward(Rect buttonRect, int tierIndex, bool isPremium);

    void ShowPanel();
    virtual void HidePanel();
    bool IsPanelClosed() const;
    /// Opens the premium purchase; the source travels with the purchase.
    void OpenIAPPanel(std::string source);
    void OpenIAPCompletedPanel();
    void CloseIAPPanel();
    bool IsPremiumActive() const override;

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

protected:
    BattlePassPanelController() : LiveEvent("BattlePass") {}
    /// Builds the tier records from both tracks and sets up the screens.
    void InitializePanels();

    std::vector<BattlePassTierData> _tierDatas;
    bool _isPanelClosed = true;
    std::string _source = "battle_pass";
};

}  // namespace game
