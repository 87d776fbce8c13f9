#pragma once

#include "Prelude.h"
#include "art/Kit.h"
#include "events/dynamic_quest/DynamicQuestProgress.h"
#include "flow/rewards/RewardData.h"

namespace game {

class DynamicQuestManager;

/// The quest's strip on the home screen: the count toward the current tier, that tier's reward, the time left and
/// the button that opens the ladder. The reward panel's flights land on it.
class DynamicQuestBar : public Component {
public:
    void Initialize(Ref<DynamicQuestManager> manager);
    /// The stored progress: the current tier's count and reward, or the finished ladder.
    void UpdateData();
    /// `current` of `target`, as written, with the fill and the bundle's picture.
    void ShowProgress(int current, int target, const RewardWrapperData& reward);
    /// The stored count on the current tier, with the time-over text in place of the countdown.
    void SetBarForTimeFinished();
    void ShowReward(const RewardWrapperData& reward);
    void DoFillAnim(float value, float seconds);
    /// The quest icon bumps as a collectable lands.
    void DoIconAnim();
    void DoRewardAnim();

    DynamicQuestProgress progress;
    Ref<ui::Button> button;

private:
    void OnClicked();

    Ref<DynamicQuestManager> manager_;
    /// The reward cell's own size on the bar, which its bump returns to.
    float rewardScale_ = 1;
};

}  // namespace game
