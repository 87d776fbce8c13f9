#pragma once

#include "Prelude.h"
#include "events/lifecycle/LiveEvent.h"
#include "events/lucky_slot/LuckySlotConfig.h"

namespace game {

class EventInfoPanel;
class LuckySlotBarCheckPoint;
class EventHomeButton;
class LuckySlotTier;
class RemainingTimeText;
class RewardUI;

namespace grants {
// Its wallet reason is its own.
inline const GrantPlace kLuckySlot{RegisterWalletUpdateReason("lucky_slot"), "lucky_slot", "lucky_slot"};
}  // namespace grants

/// The lucky slot: a row of slot machines that unlock one after another. Rewarded videos unlock a machine's spin;
/// the spin pays a prize drawn by weight and adds points to a bar whose checkpoints pay chests. Every machine
/// returns to its start every few hours; the bar keeps its points for the edition. What the last video of a
/// machine earns (the prize, the points and every checkpoint they reach) is stored and granted in the frame that
/// the video ends; the reel, the floating prize and the reward panel only show it.
class LuckySlotManager : public LiveEvent {
public:
    LuckySlotManager() : LiveEvent(RemoteEventType::LuckySlot) {}

    std::shared_ptr<LuckySlotConfig> Config() const;
    bool IsActive() const { return IsEventActive(); }
    bool IsEventCompleted() const;
    bool AreTiersCompleted() const;
    bool IsPanelClosed() const { return panelClosed_; }
    bool CanClosePanel() const { return canClosePanel_; }

    void ShowPanel();
    void HidePanel();
    void OnMainButtonClicked();
    void CloseAllCheckPointInfoPanels();
    void OnCheckPointInfoPanelOpened(const Ref<LuckySlotBarCheckPoint>& checkpoint);
    void GiveReward(RewardUIType type, int amount);
    /// The next tier-reset boundary; entering a new period returns every machine to its start.
    DateTime SetTiersResetTime();
    void OnTiersResetTimeFinished();
    void ControlCanClose(bool canClose) { canClosePanel_ = canClose; }
    /// The machine's last video was watched: the machine is stored as spun, its prize granted, its points added and
    /// every checkpoint they reach paid, all in this frame.
    void TierSpun(const LuckySlotTier& tier, const RewardData& prize);
    /// The prize has floated: the next machine unlocks and the points fly to the bar.
    void TierClaimed(const Ref<LuckySlotTier>& tier, RewardUIType type, Ref<Object> collectibleIcon);
    Ref<Object> FloatLayer() const { return floatLayer; }

    // The panel, filled in by the layout.
    Ref<Object> mainPanel;
    Ref<Object> panel;
    Ref<EventInfoPanel> infoPopup;
    Ref<ui::Button> closeButton;
    Ref<ui::Button> infoButton;
    Ref<EventHomeButton> mainButton;
    Ref<Object> tierParent;
    std::function<Ref<LuckySlotTier>(ui::Node parent)> buildTier;
    Ref<Object> barFill;
    Ref<Object> checkpointParent;
    std::function<Ref<LuckySlotBarCheckPoint>(ui::Node parent)> buildCheckpoint;
    Ref<ui::Button> tapCatcher;
    Ref<RemainingTimeText> countdownText;
    Ref<RemainingTimeText> tiersResetText;
    Ref<Object> floatLayer;
    /// The icons that carry a spin's points to the bar.
    std::vector<Ref<Object>> flyingPoints;
    float barLength = 750;

protected:
    DateTime StoredEndDate() const override;
    void StoreEndDate(DateTime endDate) override;
    void StartNewEdition(DateTime oldEnd) override;
    /// Tracks how far the edition got.
    void FinishEdition(DateTime end) override;
    void CloseEdition() override;
    void OnRunning() override;
    Routine RunStep() override;
    const GrantPlace& ClosedEditionGrant() const override { return grants::kLuckySlot; }

private:
    /// Pays, in bar order, every checkpoint that the stored points reach and that is not paid yet.
    void PayReachedCheckpoints();
    Routine PresentBarRewards();
    void SetBarFill(float seconds);

    std::vector<Ref<LuckySlotTier>> tiers_;
    std::vector<Ref<LuckySlotBarCheckPoint>> checkpoints_;
    /// Paid and not shown yet.
    std::vector<RewardWrapperData> barRewardsToShow_;
    float barStep_ = 0;
    bool panelClosed_ = true;
    bool panelForceLanded_ = false;
    bool openedFromMainButton_ = false;
    bool canClosePanel_ = true;
};

}  // namespace game
