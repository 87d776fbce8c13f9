#pragma once

#include "Prelude.h"
#include "board/progression/ILevelOnGoingCheck.h"
#include "events/lifecycle/LiveEvent.h"
#include "events/win_streak/WinStreakConfig.h"

namespace game {

class RemainingTimeText;
class WinStreakMainButton;
class WinStreakTier;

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
    const std::vector<Ref<WinStreakTier>>& Tiers() const { return tiers_; }
    bool IsBuilt() const { return !tiers_.empty(); }

    void Show();
    void Hide();
    Routine WasLevelOnGoing() override;
    void OnMainPanelButtonClicked();
    /// After a row has paid its chest; profile frames are kept to be shown when the screen closes.
    void WinStreakTierClaimed(const WinStreakTier& tier);
    void OnChestClicked(const WinStreakTier& tier);
    /// Every checkpoint at or below the tier whose chest is shut offers its claim.
    void ShowClaimButtonForTiers();

    // The screen, filled in by its layout.
    Ref<Object> screenRoot;
    Ref<Object> comingSoonView, lockedView, mainView;
    Ref<ui::Text> lockedDescription;
    /// Builds one more row below those built before.
    std::function<Ref<WinStreakTier>()> buildRow;
    Ref<ui::ScrollView> scrollView;
    /// The rows' height and the space above the top one, which place a tier in the list.
    float rowHeight = 0;
    float rowsTop = 0;
    Ref<Object> platform;
    Ref<Object> rocketHolder;
    Ref<Animator> rocket;
    Ref<Object> fire;
    Ref<Object> glow;
    Ref<ParticleSystem> smoke, explosion, landingSmoke;
    Ref<ui::Text> indicator;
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
    std::vector<Ref<WinStreakTier>> tiers_;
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
