/*
 * Draws the wheel's progress around its main screen and passes taps on to the manager. Each view
 * is filled once by its Initialize and afterwards refreshed from the manager or from
 * WonderWheelPrefs, so stored progress stays the one source. The home button also remembers the
 * last token step it has shown, which decides whether a lost step still has to be played. Longer
 * animations are routines that wait in step with the tweens they start, so a changed tween length
 * needs its wait changed too.
 */
#include "events/wonder_wheel/WonderWheelViews.h"

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/RemoteValues.h"
#include "core/feedback/IHapticAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/PlayerPrefsManager.h"
#include "core/time/RemainingTimeText.h"
#include "events/wonder_wheel/WonderWheelAnalytics.h"
#include "events/wonder_wheel/WonderWheelManager.h"
#include "events/wonder_wheel/WonderWheelPrefs.h"
#include "flow/launchpad/EventHomeButton.h"
#include "flow/rewards/RewardUI.h"

namespace game {

namespace {

// The x positions between which both badge animations slide the badge; each ends with it back at
// the hidden one and switched off.
constexpr float kBadgeHiddenX = -250;
constexpr float kBadgeShownX = -50;

}  // namespace

void WonderWheelMainButton::SubscribeEvents() {
    // A second call does nothing, so the handlers are added once. They touch no manager, which
    // lets this run before Initialize.
    if (std::exchange(subscribed_, true)) return;
    Hub().OnAllLaunchpadStepsCompleted.Add(this, [this] { allStepsCompleted_ = true; });
    Hub().OnLaunchPadVisible.Add(this, [this](bool visible) {
        // Each time the launchpad shows, taps are held back until its steps have completed again.
        // Before Initialize the flag keeps its starting value of true.
        if (visible && initialized_) allStepsCompleted_ = false;
    });
}

void WonderWheelMainButton::Initialize(Ref<WonderWheelManager> manager, Action onClicked) {
    // The first call wins: a later manager or callback is dropped.
    if (initialized_) return;
    manager_ = std::move(manager);
    onClicked_ = std::move(onClicked);
    // PlusTicketAnim leaves the icon at its target, so the resting place is kept here to start
    // from the next time.
    plusStart_ = plusIcon->LocalPosition();
    home->OnTap([this] { return OnClicked(); });
    // The step of now counts as already shown, so only a change after this point makes
    // CanPlayFailAnim true.
    lastShownTokenEarn_ = manager_->GetCurrentTokenEarnCount();
    // PlusTicketAnim waits for this flag, so it is set only once the fields which that routine
    // reads are filled.
    initialized_ = true;
    home->Run("wonder_wheel_icon_time", manager_->EndDate(), manager_->Entry()->UseLocalTime,
              {.wanted = [this] { return ShouldShow(); },
               .update =
                   [this] {
                       // Once the bar is completed, its text takes the place of the countdown.
                       const bool completed = manager_->IsBarCompleted();
                       if (completedText) completedText->SetActive(completed);
                       if (countdownHolder) countdownHolder->SetActive(!completed);
                       UpdateFillAmount(0);
                   },
               .ended = [this] { manager_->EventOver(); }});
    UpdateFillAmount(0);
}

bool WonderWheelMainButton::ShouldShow() const {
    return Service<ILevelBasedGameplayAPI>()->CurrentLevel() > 1 && manager_->IsWonderWheelActive() &&
           !manager_->IsBarCompleted();
}

void WonderWheelMainButton::Refresh() {
    if (initialized_) home->Refresh();
}

float WonderWheelMainButton::GetFillAmount() const {
    return manager_->GetFillAmount();
}

void WonderWheelMainButton::UpdateFillAmount(float seconds) {
    if (!manager_) return;
    const float target = GetFillAmount();
    // With no time given the bar jumps to its target. Otherwise it moves on from the fill it has
    // now, so a new call does not start again from empty.
    if (seconds <= 0) return fill->SetFill(target);
    // The tween holds the bar itself and not this button, so its steps need nothing from the
    // button.
    const Ref<kit::Bar> bar = fill;
    Tween::Value<float>(bar, bar->Fill(), target, seconds, [bar](float value) {
        bar->SetFill(value);
    }).Ease(Ease::InOutSine);
}

bool WonderWheelMainButton::OnClicked() {
    // While launchpad steps run, a tap is refused with false and is neither passed on nor tracked.
    // The tutorial flag lets it through all the same.
    if (!allStepsCompleted_ && !tutorial_) return false;
    if (onClicked_) onClicked_();
    TrackWonderWheelButtonTapped();
    return true;
}

// Flies the "+N" into its target, shows the streak's next step if there is one, then lets the bar
// catch up. It takes about 1.7 seconds without the badge and 4.2 with it.
Routine WonderWheelMainButton::PlusTicketAnim() {
    co_await Until([this] { return initialized_; });
    // Read once, so the texts and the step remembered as shown agree even if the manager's count
    // changes during the waits.
    const int earned = manager_->GetCurrentTokenEarnCount();
    tokenEarnBadge->SetAnchoredPosition({kBadgeHiddenX, tokenEarnBadge->AnchoredPosition().y});
    plusText->SetText(fmt::format("+{}", earned));
    tokenEarnText->SetText(fmt::format("x{}", earned));
    plusIcon->SetLocalPosition(plusStart_);
    plusIcon->SetLocalScale(Vec3(0));
    plusIcon->SetActive(true);
    Tween::Scale(plusIcon, 1.f, 0.5f).Ease(Ease::InOutSine);
    co_await Seconds(0.6f);
    Tween::Scale(plusIcon, Vec3(1.5f, 1, 1), 0.15f).Ease(Ease::OutSine).Delay(0.275f);
    Tween::LocalMove(plusIcon, plusTarget->LocalPosition(), 0.4f).Ease(Ease::InBack);
    co_await Seconds(0.4f);
    plusIcon->SetActive(false);
    plusParticle->SetActive(true);
    // Marks this step as seen, so the fail animation does not play for it.
    lastShownTokenEarn_ = earned;
    const int next = manager_->GetNextTokenEarnCount();
    // At the top of the streak the next step equals this one and the badge stays away. With 2
    // earned and 3 next, it slides in as "x2" and turns into "x3" a quarter of a second after it
    // arrives.
    if (next != earned && next > 0) {
        tokenEarnBadge->SetActive(true);
        Tween::LocalMoveX(tokenEarnBadge, kBadgeShownX, 0.5f).Ease(Ease::InOutSine);
        co_await Seconds(0.75f);
        tokenEarnText->SetText(fmt::format("x{}", next));
        // Kept so that the pulse ends on the text's own size: it grows by 15 percent and returns,
        // 0.1 seconds each way.
        const Vec3 scale = tokenEarnText->SceneObject()->LocalScale();
        Tween::Sequence(tokenEarnText)
            .Append(Tween::Scale(tokenEarnText, scale * 1.15f, 0.1f))
            .Append(Tween::Scale(tokenEarnText, scale, 0.1f));
        tokenEarnParticle->SetActive(true);
        co_await Seconds(1.25f);
        Tween::LocalMoveX(tokenEarnBadge, kBadgeHiddenX, 0.5f).Ease(Ease::InOutSine);
        co_await Seconds(0.5f);
        tokenEarnParticle->SetActive(false);
        tokenEarnBadge->SetActive(false);
    }
    // The bar moves only now, after the badge has gone, so the two do not compete for the eye.
    UpdateFillAmount(0.5f);
    co_await Seconds(0.5f);
    plusParticle->SetActive(false);
    co_await Seconds(0.2f);
}

bool WonderWheelMainButton::CanPlayFailAnim() {
    // If "x3" was the last step shown and a loss has brought it to 1, this is true. The first test
    // also keeps the manager from being read before it is set.
    return initialized_ && manager_->GetCurrentTokenEarnCount() != lastShownTokenEarn_;
}

// Does not wait for Initialize as PlusTicketAnim does, so ask CanPlayFailAnim first.
Routine WonderWheelMainButton::LevelFailAnim() {
    const int current = manager_->GetCurrentTokenEarnCount();
    tokenEarnText->SetText(fmt::format("x{}", current));
    tokenEarnBadge->SetActive(true);
    Tween::LocalMoveX(tokenEarnBadge, kBadgeShownX, 0.5f).Ease(Ease::InOutSine);
    co_await Seconds(1.25f);
    Tween::LocalMoveX(tokenEarnBadge, kBadgeHiddenX, 0.5f).Ease(Ease::InOutSine);
    // From here on the drop counts as shown and CanPlayFailAnim is false until the step changes
    // again.
    lastShownTokenEarn_ = current;
    co_await Seconds(0.5f);
    tokenEarnBadge->SetActive(false);
}

// Adds its listeners on each call, so it belongs once to a panel's life.
void WonderWheelStartPanel::Initialize(Ref<WonderWheelManager> manager) {
    manager_ = std::move(manager);
    closeButton->onClick.Add(this, [this] {
        HidePanel();
        TrackWonderWheelPopupClosed();
    });
    letsGoButton->onClick.Add(this, [this] {
        // Switched off at the first tap, so a quick second one cannot open the main panel again.
        // ShowPanel switches it back on.
        letsGoButton->SetInteractable(false);
        manager_->ShowMainPanel();
        HidePanel();
        TrackWonderWheelPopupContinuePressed();
    });
    countdownText->Initialize(manager_->Entry()->UseLocalTime);
    // When the edition ends, an open panel closes itself.
    countdownText->SetEndTime("wonder_wheel_start_panel", manager_->EndDate(), [this] { HidePanel(); });
}

void WonderWheelStartPanel::ShowPanel() {
    letsGoButton->SetInteractable(true);
    SceneObject()->SetActive(true);
    if (panel) {
        Tween::Sequence(panel).Append(Tween::Scale(panel, 1.03f, 0.125f)).Append(Tween::Scale(panel, 1.f, 0.125f));
    }
    TrackWonderWheelPopupShown();
}

void WonderWheelStartPanel::HidePanel() {
    SceneObject()->SetActive(false);
}

// The index counts from 0 while the number and object name count from 1. The tier is kept, because
// the info box later needs to know whether it holds a chest.
void WonderWheelRewardTier::Initialize(Ref<WonderWheelManager> manager, RewardTierData tier, int index, int count) {
    manager_ = std::move(manager);
    tier_ = std::move(tier);
    index_ = index;
    SceneObject()->SetName(fmt::format("WheelTier{}", index + 1));
    tierNumber->SetText(std::to_string(index + 1));
    // The lines join neighbouring rows, so the ends go without: of 5 rows, index 0 has no lower
    // line and index 4 no upper one.
    if (lowerLine) lowerLine->SetActive(index != 0);
    if (upperLine) upperLine->SetActive(index != count - 1);
    const auto& rewards = tier_.Reward.Rewards;
    // Separator i stands between rewards i and i + 1, so three rewards show separators 0 and 1.
    for (size_t i = 0; i < plusSeparators.size(); ++i) plusSeparators[i]->SetActive(rewards.size() > i + 1);
    if (tier_.Reward.IsChest()) {
        reward->SetData(tier_.Reward, "animation");
        for (size_t i = 0; i < chestRewardWidgets.size(); ++i) {
            // A widget is hidden when no reward is left for it, and also when SetRewardUI returns
            // false for its reward.
            const bool shown =
                i < rewards.size() && chestRewardWidgets[i]->SetRewardUI(rewards[i].ID, rewards[i].Amount);
            chestRewardWidgets[i]->SceneObject()->SetActive(shown);
        }
    } else if (!rewards.empty()) {
        reward->SetRewardUI(rewards.front().ID, rewards.front().Amount);
    }
    if (unlockText) {
        unlockText->SetText(fmt::format("{} points", ThousandsText(tier_.UnlockValue)));
    }
    infoButton->onClick.Add(this, &WonderWheelRewardTier::OnInfoClicked);
    SetInfoActive(false);
    UpdateData();
}

void WonderWheelRewardTier::UpdateData() {
    // The stored tier is the one being worked on, so every row below it is done: a stored 2
    // completes indices 0 and 1.
    completed_ = index_ < WonderWheelPrefs::GetCurrentWonderWheelTier();
    completedBackground->SetActive(completed_);
    tick->SetActive(completed_);
    lock->SetActive(!completed_);
}

void WonderWheelRewardTier::SetInfoActive(bool visible) {
    infoBox->SetActive(visible);
    // The contents are chosen only on showing: a chest lists its rewards, a plain reward its
    // unlock points.
    if (!visible) return;
    const bool chest = tier_.Reward.IsChest();
    if (unlockText) unlockText->SceneObject()->SetActive(!chest);
    if (chestRewards) chestRewards->SetActive(chest);
}

void WonderWheelRewardTier::OnInfoClicked() {
    if (completed_) return;
    // The manager is told first and the box is read afterwards, so anything the manager does to
    // this box counts in the toggle.
    manager_->OnTierInfoButtonClicked(this);
    SetInfoActive(!infoBox->IsActive());
}

void RewardUIBar::Initialize(Action onClick, const std::string& timerId, bool localTime, DateTime end,
                             Action onTimeFinished) {
    onTimeFinished_ = std::move(onTimeFinished);
    for (size_t i = 0; i < countdownTexts.size(); ++i) {
        countdownTexts[i]->Initialize(localTime);
        Action ended;
        // All the countdowns share one end, so only the first carries the callback; otherwise
        // onTimeFinished_ would run once for each text.
        if (i == 0) {
            ended = [this] {
                if (countdownHolder) countdownHolder->SetActive(false);
                if (finishedText) finishedText->SetActive(true);
                if (onTimeFinished_) onTimeFinished_();
            };
        }
        // The position is added to the id, so each text has a timer of its own.
        countdownTexts[i]->SetEndTime(fmt::format("{}{}", timerId, i), end, std::move(ended));
    }
    if (button) button->onClick.Add(this, [onClick = std::move(onClick)] { onClick(); });
}

void RewardUIBar::UpdateData(int tier, int tierCount, int points, int unlockAmount, const RewardWrapperData& shown) {
    // The tier counts from 0, so reaching tierCount means that none is left. The bar is then full
    // and the reward, tier text and countdown go.
    if (tier >= tierCount) {
        fill->SetFill(1);
        tierText->SceneObject()->SetActive(false);
        reward->SceneObject()->SetActive(false);
        if (countdownHolder) countdownHolder->SetActive(false);
        completedText->SetActive(true);
        return;
    }
    // The upper bound is kept at 0 or more because std::clamp needs its low bound not to exceed
    // the high one.
    const int shownPoints = std::clamp(points, 0, std::max(unlockAmount, 0));
    tierText->SceneObject()->SetActive(true);
    UpdateTexts(points, unlockAmount);
    // 30 points of 120 fill a quarter, and 150 of 120 fill it all. A tier that asks for nothing
    // counts as full, which also avoids a division by zero.
    fill->SetFill(unlockAmount > 0 ? float(shownPoints) / float(unlockAmount) : 1.f);
    if (countdownHolder) countdownHolder->SetActive(true);
    completedText->SetActive(false);
    if (finishedText) finishedText->SetActive(false);
    reward->SceneObject()->SetActive(true);
    UpdateRewardUI(shown);
}

void RewardUIBar::UpdateRewardUI(const RewardWrapperData& shown) {
    reward->SetData(shown, "animation");
}

void RewardUIBar::DoFillAnim(float fraction, float seconds, Action onComplete) {
    // Without a duration onComplete runs before this call returns, so callers must be ready for it
    // at once.
    if (seconds <= 0) {
        fill->SetFill(fraction);
        if (onComplete) onComplete();
        return;
    }
    const Ref<kit::Bar> bar = fill;
    Tween::Value<float>(bar, bar->Fill(), fraction, seconds, [bar](float value) { bar->SetFill(value); })
        .Ease(Ease::InSine)
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        });
}

void RewardUIBar::UpdateTexts(int current, int unlockAmount) {
    // Held to the same range as the fill, so text and bar agree: 150 points of 120 read "120/120".
    tierText->SetText(fmt::format("{}/{}", std::clamp(current, 0, std::max(unlockAmount, 0)), unlockAmount));
}

void RewardUIBar::DoRewardAnim() {
    if (!rewardParticle) return;
    // Switched off first, so a burst still showing from an earlier reward starts afresh after the
    // short delay.
    rewardParticle->SetActive(false);
    Tween::After(this, 0.125f, [this] {
        rewardParticle->SetActive(true);
        Service<IHapticAPI>()->PlaySoft();
        Tween::After(this, 2, [this] { rewardParticle->SetActive(false); });
    });
}

void WonderWheelEventBarCheckpoint::Initialize(Ref<EventBar> bar, int index, EventBarCheckpointData data,
                                               Action onClicked, ClaimAction onClaim, bool isAutoClaim,
                                               bool useCompletedIcon) {
    // Comes first because Data() is read below, and because the parts hidden next must stay hidden
    // whatever the base does with them.
    EventBarCheckpoint::Initialize(std::move(bar), index, std::move(data), std::move(onClicked), std::move(onClaim),
                                   isAutoClaim, useCompletedIcon);
    if (pointText) pointText->SceneObject()->SetActive(false);
    if (background) background->SetActive(false);
    if (claimedBackground) claimedBackground->SetActive(false);
    if (infoReward) {
        // The first reward may be read only when there is one, so an empty list hides the widget
        // just as a chest does.
        const bool plain = !Data().RewardData.IsChest() && !Data().RewardData.Rewards.empty();
        infoReward->SceneObject()->SetActive(plain);
        if (plain)
            infoReward->SetRewardUI(Data().RewardData.Rewards.front().ID, Data().RewardData.Rewards.front().Amount);
    }
    ShowRemaining();
}

void WonderWheelEventBarCheckpoint::ShowRemaining() {
    if (!remainingText) return;
    // A checkpoint at 500 with 499 collected reads "1 point to". Past the checkpoint the count
    // stays at 0.
    const int left = std::max(0, Data().Value - WonderWheelPrefs::GetCurrentWonderWheelCollectable());
    remainingText->SetText(fmt::format("{} {} to", ThousandsText(left), left == 1 ? "point" : "points"));
}

void WonderWheelEventBarCheckpoint::SetClaimed(bool value, bool isHardResetted) {
    EventBarCheckpoint::SetClaimed(value, isHardResetted);
    // Hidden again after the base call, so this checkpoint never keeps the base's claimed
    // background.
    if (claimedBackground) claimedBackground->SetActive(false);
    // The screen opens on the points of now, whatever they were when the bar was last filled.
    ShowRemaining();
}

void WonderWheelEventBarCheckpoint::OnBarFillCompleted() {
    if (claimedBackground) claimedBackground->SetActive(false);
    ShowRemaining();
}

void WonderWheelEventBarCheckpoint::OnButtonClicked() {
    if (onClicked_) onClicked_();
    // A claimed checkpoint still reports the tap but leaves its info panel as it is.
    if (!claimed_ && infoPanel) ControlInfoPanel(!infoPanel->IsActive());
}

bool WonderWheelFailPopupView::IsDue() const {
    const Ref<WonderWheelManager> wheel = Service<WonderWheelManager>();
    return wheel->IsWonderWheelActive() && wheel->CanLoseTokenEarnMultiplier() &&
           WonderWheelConfig::Remote()->ShowFailPopup;
}

void WonderWheelFailPopupView::OnCreate() {
    const WonderWheelSkinType skin = CurrentWonderWheelSkin();
    // Without a skin the background keeps the picture it has, as it does when no look matches the
    // skin.
    if (skin == WonderWheelSkinType::NONE || !background) return;
    for (const auto& [type, sprite] : looks) {
        if (type == skin) background->sprite = sprite;
    }
}

}  // namespace game
