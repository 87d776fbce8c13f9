#pragma once
// The points bar of an event, with the checkpoints that pay its rewards, and the event's information popup. The bar
// only shows: the event keeps the points and the index of the last paid checkpoint, and pays through the bar's claim
// callback or by itself.

#include "Prelude.h"
#include "flow/rewards/RewardData.h"
#include "platform/json/Records.h"

namespace game {

class RewardUI;

/// "1,234"
std::string ThousandsText(int value);

struct EventBarCheckpointData {
    int Value = 0;
    RewardWrapperData RewardData;
    JSON_FIELDS(Value, RewardData)
};

/// Checkpoints in ascending `Value`; the largest sets the bar's scale.
struct EventBarConfig {
    std::vector<EventBarCheckpointData> CheckPointDatas;
    JSON_FIELDS(CheckPointDatas)

    int MaxValue() const;
};

/// Where the fill of a bar ends, in bar units, for a total of points.
struct EventBarFill {
    float barLength = 0;
    /// The width shown for the first point, before any checkpoint.
    float startOffset = 30;
    /// The fill stops this much short of the next checkpoint...
    float checkpointLeftOffset = 50;
    /// ...and starts this much past the last one reached.
    float checkpointRightOffset = 25;

    /// Raises `lastReached` to the highest checkpoint that `total` reaches, then gives the width. Between two
    /// checkpoints the fill runs from just past the lower one to just short of the upper one, so that it touches a
    /// checkpoint's marker only once the points reach it.
    float Width(const EventBarConfig& config, int total, int& lastReached) const;
};

class EventBar;

/// One checkpoint on the bar: its reward, its points, and a claim that a manual bar asks for and an auto-claim bar
/// makes by itself once the points reach it.
class EventBarCheckpoint : public Component {
public:
    using ClaimAction = std::function<void(Ref<EventBarCheckpoint>, const RewardWrapperData&)>;

    virtual void Initialize(Ref<EventBar> bar, int index, EventBarCheckpointData data, Action onClicked,
                            ClaimAction onClaim, bool isAutoClaim, bool useCompletedIcon);
    virtual void SetClaimed(bool value, bool isHardResetted);
    virtual void OnBarFillCompleted() {}
    virtual void OnButtonClicked();
    void SetFilled(bool value);
    void OnClaimButtonClicked();
    void ResetCheckpoint();
    void ControlInfoPanel(bool visible);
    /// Opens the info panel towards the bar's inside, its content still reading normally.
    void ReverseInfoPanel();
    void PlayClaimButtonParticle();

    int Index() const { return index_; }
    const EventBarCheckpointData& Data() const { return data_; }
    bool IsClaimed() const { return claimed_; }

    Ref<RewardUI> reward;
    Ref<ui::Text> pointText;
    Ref<Object> background;
    Ref<Object> claimedBackground;
    Ref<Object> infoPanel;
    /// The row of the info panel that lists a chest's rewards.
    Ref<Object> infoItems;
    Ref<ui::Button> button;
    Ref<ui::Button> claimButton;
    Ref<Object> claimParticle;
    Ref<Object> completedIcon;

protected:
    void SetCheckpointData(EventBarCheckpointData data);
    void ShowCompletedIcon();

    Ref<EventBar> bar_;
    int index_ = 0;
    EventBarCheckpointData data_;
    RewardUIChestType chestType_ = RewardUIChestType::None;
    Action onClicked_;
    ClaimAction onClaim_;
    bool claimed_ = false;
    bool isAutoClaim_ = false;
    bool useCompletedIcon_ = false;
};

class EventBar : public Component {
public:
    using BuildCheckpoint = std::function<Ref<EventBarCheckpoint>(ui::Node parent)>;

    virtual void Initialize(EventBarConfig config, int currentTotalPoint, int lastClaimedCheckpointIndex,
                            EventBarCheckpoint::ClaimAction onClaim, bool isAutoClaim, bool useCompletedIcon);
    /// Grows the fill to a new total; reached checkpoints then claim themselves on an auto-claim bar.
    void FillAnim(int currentTotalPoint);
    void SetFillPercentage(int currentTotalPoint, int lastClaimedCheckpointIndex);
    /// Shows every checkpoint and the fill for that total at once. Nothing before `Initialize`.
    void UpdateUI(int currentTotalPoint);
    /// Reached and not claimed, in bar order.
    std::vector<Ref<EventBarCheckpoint>> ClaimableCheckpoints(int totalPoint) const;
    void CloseAllCheckPointInfoPanels();
    void OpenCheckpointInfoClosePanel(const Ref<EventBarCheckpoint>& checkpoint);
    float GetBarFillPercent(int currentTotalPoint);

    bool Initialized() const { return initialized_; }
    const std::vector<Ref<EventBarCheckpoint>>& Checkpoints() const { return checkPoints_; }

    /// Checkpoints at or below this share of the largest value open their info panel the other way.
    float checkPointInfoReverseThreshold = 0.3f;
    EventBarFill fillRule;
    /// Its width is the bar's length.
    Ref<Object> track;
    Ref<Object> fill;
    Ref<ui::Image> fillGlow;
    Ref<Object> checkpointParent;
    /// Full-screen; a press on it closes the info panels.
    Ref<ui::Button> tapCatcher;
    Ref<Object> eventIcon;
    /// Shows the player's points, when there is one.
    Ref<ui::Text> pointsText;
    BuildCheckpoint buildCheckpoint;

private:
    void SetFillWidth(float width);
    void ShowPoints(int total);
    void NarrowCloseButtons();

    std::vector<Ref<EventBarCheckpoint>> checkPoints_;
    EventBarConfig config_;
    float barStep_ = 0;
    int lastClaimedCheckpointIndex_ = -1;
    bool initialized_ = false;
};

/// An event's information popup, whose sections fade in one after another.
class EventInfoPanel : public Component {
public:
    struct AnimatedCanvasGroup {
        Ref<ui::Group> canvasGroup;
        float animationTime = 0.3f;
        float delay = 0.1f;
        bool playHaptic = false;
    };

    void Initialize();
    void ShowPopup();
    void HidePopup();

    Event<> OnPanelShown;
    Event<> OnPanelClosed;
    Ref<ui::Button> exitButton;
    std::vector<AnimatedCanvasGroup> animationParts;
    /// Called as a part with `playHaptic` starts to fade in.
    std::function<void()> onHapticPart;

private:
    void SetAlphaValues(float alpha);
    Routine FadeIn();
};

}  // namespace game
