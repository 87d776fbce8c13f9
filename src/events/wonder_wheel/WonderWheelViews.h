#pragma once
// The views around the wonder wheel's screen: its home button, start panel, tier rows, tier bar, checkpoint and its
// look on the fail popups. They show what the manager has stored; none of them pays.

#include "Prelude.h"
#include "art/Kit.h"
#include "core/hub/LiveEventModule.h"
#include "events/progress_bar/EventBar.h"
#include "events/wonder_wheel/WonderWheelConfig.h"
#include "platform/time/DateTime.h"

namespace game {

class EventHomeButton;
class RemainingTimeText;
class RewardUI;
class WonderWheelManager;

/// The wheel's own part of its home button: the share of the way to the next reward, and after a won level the "+N"
/// of the tokens that the win has already stored, with the streak's next step. The button is shown from the second
/// level while the wheel runs and its bar is not full.
class WonderWheelMainButton : public Component {
public:
    void SubscribeEvents();
    void Initialize(Ref<WonderWheelManager> manager, Action onClicked);
    void UpdateFillAmount(float seconds);
    float GetFillAmount() const;
    Routine PlusTicketAnim();
    Routine LevelFailAnim();
    bool CanPlayFailAnim();
    void SetTutorial(bool on) { tutorial_ = on; }
    void Refresh();

    Ref<EventHomeButton> home;
    Ref<Object> countdownHolder;
    Ref<Object> plusIcon;
    Ref<Object> plusTarget;
    Ref<ui::Text> plusText;
    Ref<Object> plusParticle;
    Ref<Object> tokenEarnBadge;
    Ref<ui::Text> tokenEarnText;
    Ref<Object> tokenEarnParticle;
    Ref<kit::Bar> fill;
    Ref<Object> completedText;

private:
    bool OnClicked();
    bool ShouldShow() const;

    Ref<WonderWheelManager> manager_;
    Action onClicked_;
    Vec3 plusStart_{0};
    bool initialized_ = false;
    bool subscribed_ = false;
    bool allStepsCompleted_ = true;
    int lastShownTokenEarn_ = 0;
    bool tutorial_ = false;
};

/// Introduces a new edition.
class WonderWheelStartPanel : public Component {
public:
    void Initialize(Ref<WonderWheelManager> manager);
    void ShowPanel();
    void HidePanel();
    bool IsShown() const { return SceneObject()->IsActive(); }

    Ref<ui::Button> closeButton;
    Ref<ui::Button> letsGoButton;
    Ref<RemainingTimeText> countdownText;
    Ref<Object> panel;

private:
    Ref<WonderWheelManager> manager_;
};

/// One row of the tier list.
class WonderWheelRewardTier : public Component {
public:
    void Initialize(Ref<WonderWheelManager> manager, RewardTierData tier, int index, int count);
    void UpdateData();
    void SetInfoActive(bool visible);
    int Index() const { return index_; }
    bool IsCompleted() const { return completed_; }

    Ref<RewardUI> reward;
    Ref<ui::Text> tierNumber;
    Ref<Object> completedBackground;
    Ref<Object> upperLine;
    Ref<Object> lowerLine;
    Ref<Object> lock;
    Ref<Object> tick;
    Ref<ui::Button> infoButton;
    Ref<Object> infoBox;
    Ref<ui::Text> unlockText;
    Ref<Object> chestRewards;
    std::vector<Ref<RewardUI>> chestRewardWidgets;
    std::vector<Ref<Object>> plusSeparators;

private:
    void OnInfoClicked();

    Ref<WonderWheelManager> manager_;
    RewardTierData tier_;
    int index_ = 0;
    bool completed_ = false;
};

/// The tier bar: the points of the current tier out of what unlocks it, and its reward.
class RewardUIBar : public Component {
public:
    void Initialize(Action onClick, const std::string& timerId, bool localTime, DateTime end, Action onTimeFinished);
    void UpdateData(int tier, int tierCount, int points, int unlockAmount, const RewardWrapperData& reward);
    void UpdateRewardUI(const RewardWrapperData& reward);
    void DoFillAnim(float fraction, float seconds, Action onComplete = {});
    void UpdateTexts(int current, int unlockAmount);
    void DoRewardAnim();

    Ref<ui::Button> button;
    Ref<kit::Bar> fill;
    Ref<RewardUI> reward;
    Ref<ui::Text> tierText;
    std::vector<Ref<RemainingTimeText>> countdownTexts;
    Ref<Object> countdownHolder;
    Ref<Object> completedText;
    Ref<Object> finishedText;
    Ref<Object> rewardParticle;

private:
    Action onTimeFinished_;
};

/// A checkpoint of the wheel's bar: the points still needed, and a tick once paid.
class WonderWheelEventBarCheckpoint : public EventBarCheckpoint {
public:
    void Initialize(Ref<EventBar> bar, int index, EventBarCheckpointData data, Action onClicked, ClaimAction onClaim,
                    bool isAutoClaim, bool useCompletedIcon) override;
    void SetClaimed(bool value, bool isHardResetted) override;
    void OnBarFillCompleted() override;
    void OnButtonClicked() override;

    Ref<ui::Text> remainingText;
    /// The reward as the info panel shows it; a chest lists its contents instead.
    Ref<RewardUI> infoReward;

private:
    void ShowRemaining();
};

/// The wheel's block on a level's fail popup, in the look of the season.
class WonderWheelFailPopupView : public LossWarningBlock {
public:
    /// The streak has a step to lose that the bar would still pay for.
    bool IsDue() const override;

    Ref<ui::Image> background;
    /// A look's picture; when several name one look, the last wins.
    std::vector<std::pair<WonderWheelSkinType, std::string>> looks;

protected:
    void OnCreate() override;
};

}  // namespace game
