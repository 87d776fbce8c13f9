#pragma once

#include "Prelude.h"
#include "flow/multiply_rewards/MultiplyRewardsConfig.h"

namespace game {

class RemainingTimeText;

/// Owns the period in which rewards are doubled: its stored end, its extensions and its badge on Play. Coins are
/// doubled by the grant path's `CoinsEarned`, the quest's collectables by the quest itself.
class MultiplyRewardsManager : public Component {
public:
    /// Cached at each check, so that a period never ends in the middle of a claim.
    bool IsMultiplyActive() const { return isMultiplyActive_; }
    bool IsMultiplyCoinActive() const { return isMultiplyActive_ && config_.MultiplyCoin; }
    bool IsMultiplyDynamicQuestActive() const { return isMultiplyActive_ && config_.MultiplyDynamicQuest; }
    bool IsMultiplyBattlepassActive() const { return isMultiplyActive_ && config_.MultiplyBattlepass; }

    Ref<Object> multiplyImage;
    Ref<RemainingTimeText> multiplyRemainingTime;

private:
    void OnCreate() override;
    void Start() override;
    static Routine InitializeOnceTimeIsKnown(Ref<MultiplyRewardsManager> self);
    void Initialize();

    bool IsRunningNow() const;
    bool Check();
    void ShowObjects(bool shown);
    void ArmCountdown();

    void OnAddMultiplyRewardsTime(int addMinute);
    void OnUpdateMultiplyRewardPlayButtonUI();
    void OnStartLevel(int level);
    void OnLaunchPadVisible(bool isVisible);
    void OnPeriodFinished();

    MultiplyRewardsConfig config_;
    bool isMultiplyActive_ = false;
    bool initialized_ = false;
};

}  // namespace game
