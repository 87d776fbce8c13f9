/*
 * Draws an event's points bar, runs its checkpoints' claims and fades in the event's information
 * popup. A total of points comes in through Initialize, FillAnim or UpdateUI; the fill rule turns
 * it into a width, and the checkpoints are marked filled against the same total. A claim goes from
 * the checkpoint to the callback given at Initialize, then into the chest animation and the
 * claimed look. Claimed state has to be set before filled state, because filling shows the claim
 * button or, on an auto-claim bar, claims at once.
 */
#include "events/progress_bar/EventBar.h"

#include "art/Kit.h"
#include "core/pool/SimpleObjectPool.h"
#include "core/registry/ServiceLocator.h"
#include "flow/rewards/RewardUI.h"
#include "flow/rewards/RewardsLayout.h"

namespace game {

namespace {

constexpr float kGlowInSeconds = 0.5f;
constexpr float kGlowOutSeconds = 0.35f;
constexpr float kFillSeconds = 0.5f;
constexpr float kCompletedIconSeconds = 0.2f;
constexpr float kParticleSeconds = 0.5f;
constexpr float kClaimParticleSeconds = 0.2f;
constexpr float kReversedInfoX = -70;
constexpr float kInfoCellScale = 0.5f;
// A claimed chest opens from this far into its animation, a little larger, its rewards popping out after a while.
constexpr float kChestOpenFrom = 1.1f;
constexpr float kChestOpenScale = 1.3f;
constexpr float kChestRewardsDelay = 0.65f;

/// The widgets that list a chest's rewards in an info panel, shared by every bar.
const PoolTemplate kInfoReward{"EventBarInfoReward", [](Ref<Object> parent) -> Target {
                                   const Ref<RewardUI> cell = BuildRewardCell(parent, "InfoReward");
                                   cell->Initialize();
                                   return cell;
                               }};

}  // namespace

std::string ThousandsText(int value) {
    // Widening before the sign change keeps the lowest int from overflowing. Commas go in from the
    // right: 1234567 becomes 1234,567 and then 1,234,567, while 123 gets none.
    std::string digits = std::to_string(value < 0 ? -int64_t(value) : int64_t(value));
    for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(size_t(at), ",");
    return value < 0 ? "-" + digits : digits;
}

int EventBarConfig::MaxValue() const {
    // Starting from zero makes an empty list give 0, which callers test for before dividing.
    int largest = 0;
    for (const EventBarCheckpointData& checkpoint : CheckPointDatas) largest = std::max(largest, checkpoint.Value);
    return largest;
}

float EventBarFill::Width(const EventBarConfig& config, int total, int& lastReached) const {
    const auto& points = config.CheckPointDatas;
    if (points.empty()) return 0;
    const int last = int(points.size()) - 1;
    // Asking for the checkpoint after the last one gives the last one's value instead of reading
    // past the list. The clamp needs a list that isn't empty, hence the return above.
    const auto value = [&](int index) { return points[size_t(std::clamp(index, 0, last))].Value; };
    const int largest = config.MaxValue();
    const float step = largest > 0 ? barLength / float(largest) : 0;
    // A stored index from another list, or a damaged one, counts from the nearest end of this one.
    lastReached = std::clamp(lastReached, -1, last);

    int next = value(lastReached + 1);
    if (total >= next) {
        // One gain can pass several checkpoints, so the scan runs to the end and the highest
        // reached index wins. It only raises the index: a total that drops leaves it where it was.
        for (int index = std::clamp(lastReached + 1, 0, last); index <= last; ++index) {
            if (total < value(index)) continue;
            lastReached = index;
            next = value(index + 1);
        }
    }
    const float x = std::clamp(step * float(total), 0.f, barLength);
    // With the last checkpoint reached there is no next segment, so the plain proportional width
    // is used, capped at the full bar.
    if (lastReached >= last) return x;

    float from1 = 0;
    float from2 = total > 0 ? startOffset : 0;
    if (lastReached >= 0) {
        from1 = step * float(value(lastReached));
        from2 = from1 + checkpointRightOffset;
    }
    const float to1 = step * float(next);
    const float to2 = to1 - checkpointLeftOffset;
    // Two checkpoints at one value leave no segment between them.
    if (to1 <= from1) return x;
    // Maps the plain position from the true segment onto the shortened one. With a bar of 1000,
    // the default offsets, checkpoints at 100 and 200 and a total of 150, the step is 5 and x is
    // 750; the segment from 500 to 1000 becomes 525 to 950, so halfway lands at 737.5.
    return std::clamp(from2 + (x - from1) / (to1 - from1) * (to2 - from2), 0.f, barLength);
}

void EventBarCheckpoint::Initialize(Ref<EventBar> bar, int index, EventBarCheckpointData data, Action onClicked,
                                    ClaimAction onClaim, bool isAutoClaim, bool useCompletedIcon) {
    bar_ = std::move(bar);
    index_ = index;
    onClicked_ = std::move(onClicked);
    onClaim_ = std::move(onClaim);
    isAutoClaim_ = isAutoClaim;
    useCompletedIcon_ = useCompletedIcon;
    if (pointText) pointText->SetText(std::to_string(data.Value));
    if (button) button->onClick.Add(this, [this] { OnButtonClicked(); });
    if (claimButton) claimButton->onClick.Add(this, &EventBarCheckpoint::OnClaimButtonClicked);
    // Comes last because it moves `data` away, after the label has read its value.
    SetCheckpointData(std::move(data));
}

void EventBarCheckpoint::SetCheckpointData(EventBarCheckpointData data) {
    data_ = std::move(data);
    chestType_ = ReadRewardUIChestType(data_.RewardData.ChestType).value_or(RewardUIChestType::None);
    if (reward) reward->SetData(data_.RewardData, "animation");
    if (!infoItems) return;
    const auto pool = Service<SimpleObjectPool>();
    // Walks copies of the child lists, since the loop takes children out of the originals. Cells
    // go back to the pool before their place is destroyed, or they would go down with it.
    for (const Ref<Object>& place : std::vector(infoItems->Children())) {
        for (const Ref<Object>& cell : std::vector(place->Children())) pool->ReturnObject(cell);
        place->Destroy();
    }
    if (chestType_ == RewardUIChestType::None) return;
    PlaceRewardCells(ui::Node(infoItems), kInfoReward, data_.RewardData.Rewards, kInfoCellScale);
}

void EventBarCheckpoint::SetClaimed(bool value, bool isHardResetted) {
    claimed_ = value;
    if (reward) {
        reward->SetHardResetted(isHardResetted);
        if (value && chestType_ != RewardUIChestType::None) reward->SetChestRewardOpened("animation");
    }
    if (claimButton) claimButton->SceneObject()->SetActive(false);
    if (useCompletedIcon_) {
        // With the completed icon in use, this background can be switched off here but not on.
        if (claimedBackground) claimedBackground->SetActive(!value && claimedBackground->IsActive());
        if (reward) reward->SceneObject()->SetActive(!value);
        if (completedIcon) {
            completedIcon->SetActive(value);
            if (value) completedIcon->SetLocalScale(1.f);
        }
    }
}

// Relies on `claimed_` being up to date: with a stale false, a paid checkpoint would show its
// claim button again or, on an auto-claim bar, pay a second time.
void EventBarCheckpoint::SetFilled(bool value) {
    if (claimedBackground) claimedBackground->SetActive(value && !useCompletedIcon_);
    if (claimButton) claimButton->SceneObject()->SetActive(value && !claimed_ && !isAutoClaim_);
    if (value && isAutoClaim_) OnClaimButtonClicked();
}

void EventBarCheckpoint::OnClaimButtonClicked() {
    if (claimed_) return;
    if (onClaim_) onClaim_(this, data_.RewardData);
    // Raised before the animation starts, so a second tap or another SetFilled while it plays
    // returns at the top and doesn't pay again. Inside the callback above, IsClaimed still answers
    // false.
    claimed_ = true;
    if (claimButton) claimButton->SceneObject()->SetActive(false);
    ControlInfoPanel(false);
    if (!reward) return SetClaimed(true, false);
    // A reset stops only the animation that ran before it, not the one of this claim.
    reward->SetHardResetted(false);
    reward->PlayChestOpenAnimation(
        [this] {
            if (!useCompletedIcon_) return SetClaimed(true, false);
            // Once the chest's rewards are out, the reward gives way to the completed tick.
            Tween::After(this, reward->GetChestOpenAnimationDuration(), [this] { ShowCompletedIcon(); });
        },
        0, kChestOpenScale, "animation", kChestOpenFrom, kChestRewardsDelay);
}

void EventBarCheckpoint::ShowCompletedIcon() {
    Tween::Scale(reward, 0.f, kCompletedIconSeconds).Ease(Ease::InSine);
    if (!completedIcon) return SetClaimed(true, false);
    completedIcon->SetLocalScale(0.f);
    completedIcon->SetActive(true);
    if (claimParticle) {
        claimParticle->SetActive(true);
        Tween::After(this, kParticleSeconds, [particle = claimParticle] { particle->SetActive(false); });
    }
    // SetClaimed waits until the tick has grown, because it hides the reward and puts the tick at
    // full size at once, which would cut both scalings short.
    Tween::Scale(completedIcon, 1.f, kCompletedIconSeconds).Ease(Ease::InSine).OnComplete([this] {
        SetClaimed(true, false);
    });
}

void EventBarCheckpoint::OnButtonClicked() {
    if (onClicked_) onClicked_();
    // The bar's click handler closes the other panels but not this one, so the toggle sees its
    // real state and a second tap closes it.
    if (!claimed_ && chestType_ != RewardUIChestType::None && infoPanel) ControlInfoPanel(!infoPanel->IsActive());
}

void EventBarCheckpoint::ResetCheckpoint() {
    // A claimed chest keeps the opened look that SetClaimed gave it, which is why UpdateUI calls
    // this after SetClaimed.
    if (reward && chestType_ != RewardUIChestType::None && !claimed_) {
        reward->SetChestRewardUI(chestType_, "animation");
    }
}

void EventBarCheckpoint::ControlInfoPanel(bool visible) {
    if (!infoPanel) return;
    infoPanel->SetActive(visible);
    if (visible) kit::KeepOnScreen(infoPanel);
}

void EventBarCheckpoint::ReverseInfoPanel() {
    if (!infoPanel) return;
    infoPanel->SetAnchoredPosition({kReversedInfoX, infoPanel->AnchoredPosition().y});
    infoPanel->SetLocalScale(Vec3(-1, 1, 1));
    // Mirroring the children again cancels the panel's own mirroring, -1 times -1. It reaches only
    // the children present at this moment.
    for (const Ref<Object>& child : infoPanel->Children()) child->SetLocalScale(Vec3(-1, 1, 1));
}

void EventBarCheckpoint::PlayClaimButtonParticle() {
    if (isAutoClaim_ || claimed_ || !claimParticle) return;
    // FillAnim calls this before SetFilled, which shows the button; the other way round, the
    // button would already be active and the particle would not play.
    if (claimButton && claimButton->SceneObject()->IsActive()) return;
    claimParticle->SetActive(true);
    Tween::After(this, kClaimParticleSeconds, [particle = claimParticle] { particle->SetActive(false); });
}

void EventBar::Initialize(EventBarConfig config, int currentTotalPoint, int lastClaimedCheckpointIndex,
                          EventBarCheckpoint::ClaimAction onClaim, bool isAutoClaim, bool useCompletedIcon) {
    config_ = std::move(config);
    lastClaimedCheckpointIndex_ = lastClaimedCheckpointIndex;
    fillRule.barLength = track->Size().x;
    if (checkpointParent) ui::Node(checkpointParent).Size(fillRule.barLength, checkpointParent->Size().y);
    const int largest = config_.MaxValue();
    barStep_ = largest > 0 ? fillRule.barLength / float(largest) : 0;

    for (const Ref<EventBarCheckpoint>& old : std::exchange(checkPoints_, {})) old->SceneObject()->Destroy();
    for (int index = 0; index < int(config_.CheckPointDatas.size()); ++index) {
        const EventBarCheckpointData& data = config_.CheckPointDatas[size_t(index)];
        const Ref<EventBarCheckpoint> checkpoint = buildCheckpoint(checkpointParent);
        checkpoint->SceneObject()->SetName(fmt::format("Checkpoint{}", index));
        checkpoint->SceneObject()->SetActive(true);
        checkPoints_.push_back(checkpoint);
        checkpoint->Initialize(
            this, index, data, [this, checkpoint] { OpenCheckpointInfoClosePanel(checkpoint); }, onClaim, isAutoClaim,
            useCompletedIcon);
        checkpoint->SetClaimed(lastClaimedCheckpointIndex >= index, false);
        // On an auto-claim bar, a checkpoint that is reached but not marked claimed pays right
        // here. The claim callback can therefore run before Initialize returns, while later
        // checkpoints are not built yet.
        checkpoint->SetFilled(currentTotalPoint >= data.Value);
        // With the default threshold and a largest value of 1000, a checkpoint at 200 is turned
        // and one at 400 is not.
        if (float(data.Value) <= checkPointInfoReverseThreshold * float(largest)) checkpoint->ReverseInfoPanel();
        // A bar 600 long with a largest value of 300 has a step of 2, so a checkpoint at 150 sits
        // at 300, the middle.
        ui::Node(checkpoint).Anchor(ui::kMiddleLeft).At(barStep_ * float(data.Value), 0);
    }
    // Measures the gaps between neighbours, so it has to wait until the loop has placed them all.
    NarrowCloseButtons();
    ShowPoints(currentTotalPoint);
    SetFillWidth(GetBarFillPercent(currentTotalPoint));
    // The catcher outlives a repeated Initialize, unlike the checkpoints, so its handler is added
    // only the first time.
    if (tapCatcher && !initialized_) tapCatcher->onClick.Add(this, &EventBar::CloseAllCheckPointInfoPanels);
    initialized_ = true;
}

// Checkpoints close together on the bar share the room between them, so that a tap always reaches the one under it.
void EventBar::NarrowCloseButtons() {
    for (size_t i = 0; i < checkPoints_.size(); ++i) {
        const Ref<ui::Button>& button = checkPoints_[i]->button;
        if (!button) continue;
        const float x = checkPoints_[i]->SceneObject()->AnchoredPosition().x;
        // Starts from the button's own width and shrinks to the nearer neighbour's distance.
        // Buttons 80 wide at 100, 160 and 300 end up 60, 60 and 80 wide. This counts on
        // checkpoints in ascending order; otherwise a distance would be negative.
        float room = button->SceneObject()->Size().x;
        if (i > 0) room = std::min(room, x - checkPoints_[i - 1]->SceneObject()->AnchoredPosition().x);
        if (i + 1 < checkPoints_.size())
            room = std::min(room, checkPoints_[i + 1]->SceneObject()->AnchoredPosition().x - x);
        ui::Node(button).Size(room, button->SceneObject()->Size().y);
    }
}

// Gives a width in bar units, not a percentage. The call also changes state: the stored index goes
// in by reference and rises to the highest checkpoint the total reaches.
float EventBar::GetBarFillPercent(int currentTotalPoint) {
    return fillRule.Width(config_, currentTotalPoint, lastClaimedCheckpointIndex_);
}

void EventBar::SetFillWidth(float width) {
    fill->SetActive(width > 0);
    ui::Node(fill).Size(width, fill->Size().y);
}

void EventBar::FillAnim(int currentTotalPoint) {
    if (fillGlow) {
        Tween::Sequence(this)
            .Append(Tween::Fade(fillGlow, 1, kGlowInSeconds).Ease(Ease::OutSine))
            .Append(Tween::Fade(fillGlow, 0, kGlowOutSeconds).Ease(Ease::InSine));
    }
    const float target = GetBarFillPercent(currentTotalPoint);
    ShowPoints(currentTotalPoint);
    // SetFillWidth hides the fill at zero width, so it has to be shown again before it can grow.
    fill->SetActive(true);
    Tween::Resize(fill, {target, fill->Size().y}, kFillSeconds).OnComplete([this, currentTotalPoint] {
        // Checkpoints react only once the fill has arrived, and they are judged by the total
        // passed to this call, even if the points have changed meanwhile.
        for (const Ref<EventBarCheckpoint>& checkpoint : checkPoints_) {
            const bool reached = currentTotalPoint >= checkpoint->Data().Value;
            if (reached) checkpoint->PlayClaimButtonParticle();
            checkpoint->OnBarFillCompleted();
            checkpoint->SetFilled(reached);
        }
    });
}

void EventBar::SetFillPercentage(int currentTotalPoint, int lastClaimedCheckpointIndex) {
    // Set before the animation, because the target width is worked out from this index.
    lastClaimedCheckpointIndex_ = lastClaimedCheckpointIndex;
    FillAnim(currentTotalPoint);
}

void EventBar::UpdateUI(int currentTotalPoint) {
    if (!initialized_) return;
    for (const Ref<EventBarCheckpoint>& checkpoint : checkPoints_) {
        // The hard reset flag goes to the reward before the opened look is applied; a claim made
        // later clears it again for its own animation.
        checkpoint->SetClaimed(lastClaimedCheckpointIndex_ >= checkpoint->Index(), true);
        checkpoint->SetFilled(currentTotalPoint >= checkpoint->Data().Value);
        checkpoint->ResetCheckpoint();
    }
    ShowPoints(currentTotalPoint);
    SetFillWidth(GetBarFillPercent(currentTotalPoint));
}

void EventBar::ShowPoints(int total) {
    if (pointsText) pointsText->SetText(ThousandsText(total));
}

std::vector<Ref<EventBarCheckpoint>> EventBar::ClaimableCheckpoints(int totalPoint) const {
    std::vector<Ref<EventBarCheckpoint>> claimable;
    for (const Ref<EventBarCheckpoint>& checkpoint : checkPoints_) {
        if (checkpoint->Data().Value <= totalPoint && !checkpoint->IsClaimed()) claimable.push_back(checkpoint);
    }
    return claimable;
}

void EventBar::CloseAllCheckPointInfoPanels() {
    // The full-screen catcher is switched on when a checkpoint is tapped and off here, so that it
    // doesn't go on taking presses meant for what lies under it.
    if (tapCatcher) tapCatcher->SceneObject()->SetActive(false);
    for (const Ref<EventBarCheckpoint>& checkpoint : checkPoints_) checkpoint->ControlInfoPanel(false);
}

void EventBar::OpenCheckpointInfoClosePanel(const Ref<EventBarCheckpoint>& opened) {
    if (tapCatcher) tapCatcher->SceneObject()->SetActive(true);
    for (const Ref<EventBarCheckpoint>& checkpoint : checkPoints_) {
        if (checkpoint != opened) checkpoint->ControlInfoPanel(false);
    }
}

void EventInfoPanel::Initialize() {
    // Adds a handler on each call, so it is meant to run once per panel.
    exitButton->onClick.Add(this, &EventInfoPanel::HidePopup);
}

void EventInfoPanel::ShowPopup() {
    OnPanelShown.Raise();
    SceneObject()->SetActive(true);
    StartRoutine(FadeIn());
}

void EventInfoPanel::HidePopup() {
    // Listeners are told while the panel is still active; likewise, ShowPopup raises its event
    // before the panel appears.
    OnPanelClosed.Raise();
    Tween::KillAll(this);
    SetAlphaValues(0);
    exitButton->SetInteractable(false);
    SceneObject()->SetActive(false);
}

void EventInfoPanel::SetAlphaValues(float alpha) {
    for (const AnimatedCanvasGroup& part : animationParts) part.canvasGroup->SetAlpha(alpha);
}

Routine EventInfoPanel::FadeIn() {
    exitButton->SetInteractable(false);
    SetAlphaValues(0);
    // Parts run strictly in list order, each waiting out its delay and its fade before the next
    // starts. Two parts with the default times take 0.1 + 0.3 + 0.1 + 0.3 = 0.8 seconds, and only
    // then can the exit button be pressed.
    for (const AnimatedCanvasGroup& part : animationParts) {
        co_await Seconds(part.delay);
        if (part.playHaptic && onHapticPart) onHapticPart();
        co_await Tween::Fade(part.canvasGroup, 1, part.animationTime);
    }
    exitButton->SetInteractable(true);
}

}  // namespace game
