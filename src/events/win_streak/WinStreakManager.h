#pragma once

#include "Prelude.h"
#include "board/progression/ILevelOnGoingCheck.h"
#include "core/widgets/CompoundText.h"
#include "engine/ui/RecyclingList.h"
#include "events/lifecycle/LiveEvent.h"
#include "events/win_streak/WinStreakConfig.h"

namespace game {

class RemainingTimeText;
class WinStreakMainButton;
class WinStreakTier;

namespace grants {
inline const GrantPlace kWinStreakChest{WalletUpdateReason::win_streak, "win_streak", "win_streak", true, true};
inline const GrantPlace kWinStreakClosed{WalletUpdateReason::win_streak, "win_streak", "win_streak", false, true};
}  // namespace grants

/// The event that counts the levels won in a row. Each win climbs the rocket one tier; some tiers are checkpoints with
/// a chest, and a loss falls back to the highest checkpoint below the tier. Chests that were reached and never opened
/// are paid when the edition closes.
class WinStreakManager : public LiveEvent, public ILevelOnGoingCheck {
public:
    WinStreakManager();

    bool IsWinStreakActive() const { return IsEventActive(); }
    /// The window holds now, whatever else.
    bool IsEventActiveInTime() const;
    /// A loss costs nothing: the tier is 0 or a checkpoint.
    bool IsOnCheckpoint() const;
    int StoredTier() const;
    int ClampedTier() const;
    int StartLevel() const { return Entry() ? Entry()->StartLevel : 0; }
    const WinStreakNewConfig& Config() const { return *config_; }
    bool IsBuilt() const { return built_; }
    /// How much of a tier's track the screen shows filled, whether its row is in sight or not.
    float TierFill(int tier) const;
    /// The tier's chest has been brought within reach on the screen, so its row offers the claim.
    bool IsClaimOffered(int tier) const;

    void Show();
    void Hide();
    Routine WasLevelOnGoing() override;
    /// Whether the tap opened the screen.
    bool OnMainPanelButtonClicked();
    /// After a row has paid its chest; profile frames are kept to be shown when the screen closes.
    void WinStreakTierClaimed(const WinStreakTier& tier);
    void OnChestClicked(const WinStreakTier& tier);
    /// Every checkpoint at or below the tier whose chest is shut offers its claim.
    void ShowClaimButtonForTiers();

    // The screen, filled in by its layout.
    Ref<Object> screenRoot;
    Ref<Object> comingSoonView, lockedView, mainView;
    Ref<ui::Text> lockedDescription;
    /// The tiers from the top one down, only the rows in sight built.
    Ref<ui::RecyclingList> list;
    /// Builds a row under the list's content.
    std::function<Ref<WinStreakTier>(ui::Node content)> buildRow;
    /// The rows' height and the space above the top one, which place a tier in the list.
    float rowHeight = 0;
    float rowsTop = 0;
    Ref<Object> platform;
    Ref<Object> rocketHolder;
    Ref<Animator> rocket;
    Ref<Object> fire;
    Ref<Object> glow;
    Ref<ParticleSystem> smoke, explosion, landingSmoke;
    /// The tier the rocket is at, in `indicatorColor`.
    Ref<CompoundText> indicator;
    Color indicatorColor = kWhite;
    Ref<RemainingTimeText> countdown;
    Ref<Object> finishedLabel;
    Ref<ui::Button> closeButton;
    Ref<Object> tapToContinue;
    Ref<ui::Group> tapToContinueGroup;
    Ref<ui::Button> tapToContinueButton;
    Ref<Object> inputBlocker;
    Ref<WinStreakMainButton> mainButton;

protected:
    void OnCreate() override;

    DateTime StoredEndDate() const override;
    void StoreEndDate(DateTime endDate) override;
    void StartNewEdition(DateTime oldEnd) override;
    /// Owes the chests that the edition reached and did not open.
    void FinishEdition(DateTime end) override;
    void CloseEdition() override;
    void OnRunning() override { BuildScreen(); }
    bool AllowsActivity() const override;
    Routine RunStep() override;
    void OnLevelEnd(bool isWin) override;
    const GrantPlace& ClosedEditionGrant() const override { return grants::kWinStreakClosed; }
    Routine SettleClosedEdition() override;

private:
    /// The chests reached and never opened, from the highest down, each reward on its own; they count as opened.
    std::vector<RewardWrapperData> GatherUnclaimed();
    void BuildScreen();
    void HideEverything();
    void OnLaunchpadShown(bool isVisible);
    void OnTimeFinished();

    // The rocket and the list.
    bool IsCheckpointTier(int tier) const;
    /// The row that shows the tier now, or nothing while it is out of sight.
    Ref<WinStreakTier> RowOf(int tier) const;
    void SetTierFill(int tier, float value);
    void OfferClaim(int tier);
    /// Every tier as the stored tier has it: reached ones full, the others empty.
    void ResetTiers();
    float TierHeight(int tier) const;
    void PlacePlatform(int tier);
    float FocusOffset(int tier) const;
    void FocusOn(int tier);
    void FocusOn(int tier, float seconds, Ease ease);
    void SetIndicator(int tier);
    void PoseAtRest();
    void RestEffects();
    void StopEffects();
    void SetFire(float scale, bool on);
    Routine InitPositions();
    void ShowTapToContinue();
    Routine MovePlayerRoutine(int target);
    Routine Climb(int from, int target);
    Routine Fall(int from, int target);
    Routine CountAndFill(int from, int target, float seconds, Ease countEase, Ease fillEase);
    void HoldLanding();

    std::shared_ptr<WinStreakNewConfig> config_;
    std::vector<float> fills_;
    std::vector<bool> claimOffered_;
    /// Every row object that the list has made, whichever tier it shows now.
    std::vector<Ref<WinStreakTier>> cells_;
    bool built_ = false;
    std::vector<RewardWrapperData> claimedRewards_;
    RoutineHandle move_;
    int currentIndex_ = 0;
    bool isClosed_ = true;
    bool firstTimeShown_ = true;
    bool forcelanded_ = false;
    bool failForceland_ = false;
    bool quietForSession_ = false;
};

}  // namespace game
