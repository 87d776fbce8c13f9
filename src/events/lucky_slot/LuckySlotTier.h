#pragma once
// One slot machine of the lucky slot, its reel and the reel's cells.

#include "Prelude.h"
#include "events/lucky_slot/LuckySlotConfig.h"
#include "platform/time/DateTime.h"

namespace game {

class LuckySlotManager;
class RemainingTimeText;
class RewardUI;
class SimpleButtonView;

/// One cell of a reel.
class LuckySlotRewardCellView : public Component {
public:
    void SetData(Ref<LuckySlotManager> manager, int index, const RewardData& reward);
    void ShowClaimedBG(bool shown);
    /// The prize rises, grows and fades over the panel, then `onComplete` runs.
    void PlayFloatAnim(Action onComplete);
    int Index() const { return index_; }

    Ref<RewardUI> reward;
    Ref<Object> claimedBackground;

private:
    Ref<LuckySlotManager> manager_;
    int index_ = 0;
};

/// The reel: a long strip of cells of which a window shows a few, a handful of cell views reused as it scrolls.
class LuckySlotReel : public Component {
public:
    /// The cell at the window's middle, in cells; fractions scroll.
    void SetCenter(float center);
    float Center() const { return center_; }
    void Reload();
    /// The view that shows that cell now, if any.
    Ref<LuckySlotRewardCellView> ViewOf(int index) const;

    std::vector<Ref<LuckySlotRewardCellView>> cells;
    float cellSize = 145;
    std::function<int()> numberOfCells;
    std::function<void(LuckySlotRewardCellView& view, int index)> bindCell;

private:
    float center_ = 2;
};

class LuckySlotTier : public Component {
public:
    void Initialize(Ref<LuckySlotManager> manager, LuckySlotRewardTierConfig config, int index, DateTime resetTime);
    void UnlockTier();
    void OnRWButtonClicked();
    void OnRWSuccess();
    void OnRWFailed();
    void OnResetTimeFinished();
    /// The first prize whose running weight reaches a uniform draw; the first one when none does.
    const LuckySlotRewardConfig* GetRandomRewardConfig() const;
    void CloseCollectibleUI();

    int Index() const { return index_; }
    int EarnBarPoint() const { return config_.EarnBarPoint; }
    bool IsClaimed() const { return claimed_; }
    bool IsUnlocked() const { return unlocked_; }
    bool IsSpinning() const { return spinning_; }
    int NumberOfCells() const { return int(reel_.size()); }
    /// The cells that stay on show once the machine has spun.
    std::vector<RewardData> LastCells() const;

    Ref<LuckySlotReel> reelView;
    Ref<SimpleButtonView> watchButton;
    Ref<ui::Text> remainingText;
    Ref<Object> remainingParent;
    Ref<Object> greyButton;
    Ref<Object> lock;
    Ref<Object> lockParticle;
    Ref<ui::Text> pointText;
    Ref<Object> pointParent;
    Ref<RemainingTimeText> resetText;
    Ref<Object> collectibleIcon;
    int reelLength = 75;
    float firstScrollSeconds = 1.5f;
    int firstScrollCells = 20;
    float lastScrollSeconds = 3.5f;

private:
    void BuildReel();
    void Refresh();
    void ArmWatchButton();
    void ApplyPendingReset();
    Routine SpinLuckySlot(RewardData prize);
    Routine SlowingHaptics(float seconds);

    Ref<LuckySlotManager> manager_;
    LuckySlotRewardTierConfig config_;
    int index_ = 0;
    std::vector<RewardData> reel_;
    bool claimed_ = false;
    bool unlocked_ = false;
    bool spinning_ = false;
    bool resetPending_ = false;
    bool initialized_ = false;
};

}  // namespace game
