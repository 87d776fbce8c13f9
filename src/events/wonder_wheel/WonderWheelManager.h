#pragma once

#include "Prelude.h"
#include "board/progression/ILevelOnGoingCheck.h"
#include "core/feedback/IHapticAPI.h"
#include "core/feedback/ISoundAPI.h"
#include "events/lifecycle/LiveEvent.h"
#include "events/progress_bar/EventBar.h"
#include "events/wonder_wheel/WonderWheelConfig.h"

namespace game {

class EventInfoPanel;
class RemainingTimeText;
class RewardUIBar;
class WonderWheelMainButton;
class WonderWheelRewardTier;
class WonderWheelStartPanel;
class SimpleButtonView;

namespace grants {
inline const GrantPlace kWonderWheel{WalletUpdateReason::wonder_wheel, "wonder_wheel", "wonder_wheel"};
}  // namespace grants

/// One part of the wheel as it is drawn: its label and the angles at which the wheel may stop to show it.
struct WheelPartData {
    Ref<ui::Text> ValueText;
    /// Degrees; a spin that lands on this part stops the wheel at minus one of them.
    std::vector<float> Positions;
    int Value = 0;
    float Probability = 0;
};

/// What one spin was decided to be, in the frame of the tap: the part it lands on, what it was charged, and the
/// points, tiers and checkpoints it paid. The animation only shows it.
struct WonderWheelSpin {
    int part = 0;
    float angle = 0;
    int multiplier = 1;
    int points = 0;
    /// Tier bar: the indexes of the tiers paid. Checkpoint bar: the checkpoints paid.
    std::vector<int> paid;
};

/// The wonder wheel: won levels earn tokens, more of them the longer the streak; tokens spin a wheel of eight
/// parts, and the points fill a bar of reward tiers or checkpoints. What a spin costs, scores and pays is stored in
/// the frame of the tap; the spin, the flying points and the reward panel only show it.
class WonderWheelManager : public LiveEvent, public ILevelOnGoingCheck {
public:
    WonderWheelManager() : LiveEvent("WonderWheel") {}

    std::shared_ptr<WonderWheelConfig> Config() const;
    bool IsWonderWheelActive() const { return IsEventActive(); }
    /// The streak has a step to lose and the bar still pays; as of the last refresh of the next step.
    bool CanLoseTokenEarnMultiplier() const;
    int GetCurrentTokenEarnCount();
    int GetNextTokenEarnCount();
    int CurrentStep() const { return currentStep_; }
    bool IsBarCompleted() const;
    int GetCurrentTierUnlockValue() const;
    /// The checkpoint bar's share of the way from the last paid checkpoint to the next; the tier bar's share of the
    /// current tier. A completed bar is full.
    float GetFillAmount() const;
    int Tokens() const;
    int Points() const;
    /// The multipliers that the tokens held can pay, in configured order.
    std::vector<int> AffordableMultipliers() const;
    int CurrentMultiplier() const { return currentMultiplier_; }
    bool IsSpinning() const { return spinning_; }
    bool IsAutoSpinning() const { return autoSpin_; }
    bool IsMainPanelOpen() const { return mainPanelOpen_; }

    void AddWonderWheelToken(std::string_view source, int amount);
    void AddToken(int count);
    void SpinWheel();
    void AutoSpinWheel();
    void OnTokenMultiplierButtonClicked();
    void OnMainButtonClicked() { ShowMainPanel(); }
    void ShowMainPanel();
    void OnCloseButtonClicked();
    void HidePanel();
    void ShowPopup();
    void HidePopup();
    void OnTierInfoButtonClicked(const Ref<WonderWheelRewardTier>& tier);
    void OnInfoButtonClicked();
    void GiveReward(RewardUIType type, int amount);
    /// The eight-step walk through the wheel, from its home button to the multiplier.
    void StartTutorial();
    /// For the developers' options: the tutorial ends at its next start.
    void SkipTutorial() { tutorialSkipped_ = true; }
    bool IsTutorialRunning() const { return tutorial_; }
    void PlayHaptic(HapticPreset preset) const;
    void PlaySoundOneShot(SoundType sound) const;
    Routine WasLevelOnGoing() override;

    // The screen, filled in by the layout.
    Ref<Object> mainPanel;
    Ref<WonderWheelMainButton> mainButton;
    Ref<WonderWheelStartPanel> startPanel;
    Ref<EventInfoPanel> infoPanel;
    std::vector<Ref<ui::Text>> infoTokenEarnLabels;
    Ref<Object> tierListPopup;
    Ref<ui::Button> tierListBackground;
    Ref<ui::Button> tierListCloseButton;
    Ref<Object> tierListContent;
    std::function<Ref<WonderWheelRewardTier>(ui::Node parent)> buildTierRow;
    Ref<RewardUIBar> tierBar;
    Ref<EventBar> eventBar;
    Ref<Object> eventBarHolder;
    Ref<RemainingTimeText> countdown;
    Ref<Object> finishedText;
    /// A tap spins once; a hold starts the automatic spins.
    Ref<SimpleButtonView> spinButton;
    Ref<ui::Text> spinLabel;
    Ref<Object> autoHint;
    Ref<ui::Button> multiplierButton;
    Ref<ui::Text> multiplierLabel;
    Ref<ui::Button> closeButton;
    Ref<ui::Button> infoButton;
    Ref<ui::Text> tokenCounter;
    Ref<Object> tokenCounterHolder;
    std::vector<Ref<ui::Text>> tokenEarnLabels;
    std::vector<Ref<Object>> tokenEarnBackgrounds;
    Ref<Object> wheelStand;
    Ref<Object> wheel;
    std::vector<WheelPartData> parts;
    Ref<Object> tokenEarnRow;
    Ref<Object> bars;
    Ref<Object> arm;
    Ref<Object> blur;
    Ref<Object> pins;
    Ref<ui::Text> claimedValueText;
    Ref<Object> claimedValueHolder;
    Ref<ui::Text> notEnoughText;
    Ref<ui::Text> finishedFeedbackText;
    Ref<Object> spinParticle;
    Ref<Object> bigWinParticles;
    Ref<Object> valueChangeParticles;
    Ref<Object> autoSpinParticle;
    Ref<Object> arrivalParticle;
    /// The objects of each look; those of the other looks hide when one is applied.
    std::vector<std::pair<WonderWheelSkinType, Ref<Object>>> skinObjects;

    /// The spin's timing.
    float finalRotateDuration = 3;
    float audioDelay = 0.15f;

protected:
    void OnCreate() override;
    DateTime StoredEndDate() const override;
    void StoreEndDate(DateTime endDate) override;
    void StartNewEdition(DateTime oldEnd) override;
    /// Tracks how far the edition got.
    void FinishEdition(DateTime end) override;
    void CloseEdition() override;
    void OnRunning() override;
    Routine RunStep() override;
    void OnLevelEnd(bool isWin) override;
    void OnEventOver() override;
    const GrantPlace& ClosedEditionGrant() const override { return grants::kWonderWheel; }

private:
    EventBarConfig BarConfig() const;
    void RefreshMultiplier(bool keepChoice);
    void ShowMultiplier();
    void ShowPartValues();
    void ShowTokens();
    void HighlightSteps();
    void ShowTierBar();
    void SetButtons(bool interactable);
    void EnableAfterSpin();
    void DisableAutoSpin();
    void RefuseFeedback(Ref<ui::Text> text, bool pulseCounter);
    int PickPart() const;
    /// Charges the spin, scores it with what was charged and pays every tier or checkpoint it reaches.
    WonderWheelSpin DecideSpin();
    void PayTiers(WonderWheelSpin& spin);
    void PayCheckpoints(WonderWheelSpin& spin);
    Routine SpinRoutine(WonderWheelSpin spin);
    Routine AutoSpinRoutine();
    Routine TierBarPayout(WonderWheelSpin spin);
    void ApplyLook();
    void EndTutorial();

    int chosenMultiplierIndex_ = 0;
    int currentMultiplier_ = 1;
    int lastMultiplierIndex_ = 0;
    int lastTokenCount_ = 0;
    int currentStep_ = 0;
    int nextStep_ = 0;
    std::vector<RewardWrapperData> claimedRewards_;
    bool rewardPending_ = false;
    bool levelWin_ = false;
    bool spinning_ = false;
    bool autoSpin_ = false;
    int autoSpinCount_ = 0;
    RoutineHandle autoSpinRoutine_;
    bool mainPanelOpen_ = false;
    bool timeFinished_ = false;
    float wheelAngle_ = 0;
    bool tutorial_ = false;
    bool tutorialSkipped_ = false;
    bool tutorialSpinStarted_ = false;
    bool tutorialSpinCompleted_ = false;
    bool tutorialMultiplierPressed_ = false;
    Vec3 claimedValueStart_{0};
    Vec3 spinLabelStart_{0};
};

}  // namespace game
