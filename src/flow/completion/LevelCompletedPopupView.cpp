/*
 * Fills the coin popup, offers its multiplier and, while coin doubling is active, replays the
 * captions with doubled amounts. Render first picks a layout through SetMultipleHolder, since the
 * later steps work on the button and holder chosen there. It then binds the taps, decides when the
 * decline button appears, and shows the popup. MultiplyRewardRoutine runs on after Render has
 * returned, so it checks whether the claim was made in the meantime. The view pays nothing itself:
 * amounts here are captions, and a tap only reaches the owner's callbacks.
 */
#include "flow/completion/LevelCompletedPopupView.h"

#include "core/ads/AdsConfig.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/wallet/CurrencyRenderer.h"
#include "flow/coin_chest/CoinChestConfig.h"
#include "flow/completion/CircularBonusManager.h"
#include "flow/completion/UnlockProgressBarController.h"
#include "flow/multiply_rewards/MultiplyRewardsManager.h"

namespace game {

namespace {

constexpr float kBadgeDelaySeconds = 0.25f;
constexpr float kBadgeGrowSeconds = 0.5f;
constexpr float kBadgeWaitSeconds = 0.6f;
constexpr float kBadgeStretchDelaySeconds = 0.275f;
constexpr float kBadgeStretchSeconds = 0.115f;
constexpr float kBadgeMoveSeconds = 0.4f;
constexpr float kPulseSeconds = 0.1f;
constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};

bool IsCoinChestOn() {
    return CoinChestConfig::Remote()->IsActive;
}

// Dips to 0.95, overshoots to 1.1 and settles at 1, taking 0.3 seconds in total.
void Pulse(const Ref<Object>& button) {
    Tween::Sequence(button)
        .Append(Tween::Scale(button, 0.95f, kPulseSeconds))
        .Append(Tween::Scale(button, 1.1f, kPulseSeconds))
        .Append(Tween::Scale(button, 1, kPulseSeconds));
}

}  // namespace

void LevelCompletedPopupView::OnCreate() {
    // The badge animation ends on top of the base button, so the starting place is kept here for
    // the next run to begin from.
    if (multiplyReward) multiplyRewardInitPos_ = multiplyReward->AnchoredPosition();
}

bool LevelCompletedPopupView::IsNewLayout() const {
    // The VIP offer keeps the layout with the moving arrow, whatever the remote setting says.
    return levelCompletedConfigs.LevelCompletedNewMultipleHolder && !vipOfferPopupView;
}

std::string LevelCompletedPopupView::CoinTag() const {
    return IsNewLayout() ? " <sprite=coins_2>" : " <sprite=coin>";
}

void LevelCompletedPopupView::SetMultipleHolder() {
    const bool isNew = IsNewLayout();
    if (BaseRewardButtonV1) BaseRewardButtonV1->SetActive(!isNew);
    if (BaseRewardButtonV2) BaseRewardButtonV2->SetActive(isNew);
    baseRewardButton_ = isNew ? BaseRewardButtonV2 : BaseRewardButtonV1;
    const MultipleHolder& chosen = isNew ? multipleHolderWithoutCircular : multipleHolderWithCircular;
    const MultipleHolder& other = isNew ? multipleHolderWithCircular : multipleHolderWithoutCircular;
    if (other.root) other.root->SetActive(false);
    if (chosen.root) chosen.root->SetActive(true);
    // A copy of the references, not of the widgets. DisableButtons, the coin flight and the badge
    // routine go through it, so they act on the layout that is on screen.
    holder_ = chosen;
}

void LevelCompletedPopupView::Render(const LevelCompletedPopupViewModel& viewModel, Action onBaseRewardRequested,
                                     std::function<void(float)> onMultiplierRewardRequested) {
    if (multiplyRewardParticle) multiplyRewardParticle->SetActive(false);
    SetCallbacks(std::move(onBaseRewardRequested), std::move(onMultiplierRewardRequested));
    SetMultipleHolder();
    // A timer left from an earlier showing would otherwise reveal the decline button too soon in
    // this one.
    baseButtonDelay_.Kill();

    const bool chestOn = IsCoinChestOn();
    const auto bonus = holder_.circularBonusManager;
    // The arrow stops before the claim is requested. The manager is captured by reference handle,
    // so the tap stays tied to the holder chosen for this showing.
    const auto tapBase = [this, bonus] {
        if (bonus) bonus->StopBonusMovement();
        RequestBase();
    };
    if (baseRewardButton_) {
        baseRewardButton_->RenderWithText(
            chestOn ? "Next" : CurrencyRenderer::FormatWithDotSeperator(viewModel.BaseReward) + CoinTag(), tapBase);
    }

    // With the coin chest on there are no level coins to multiply, so the multiplier goes and the
    // base button reads "Next" instead of an amount.
    const bool spin = viewModel.IsSpinningRewardMultiplierEnabled && !chestOn;
    if (viewModel.IsBaseGame) {
        // The answer is kept until the coins have flown, when TryRenderUnlockPopup uses it to
        // decide whether an announcement comes next.
        showUnlockProgressBarPopup_ =
            unlockProgressBarController &&
            unlockProgressBarController->TryToRenderPopup(spin, levelCompletedConfigs.LevelCompletedNewMultipleHolder);
    } else if (unlockProgressBarController) {
        unlockProgressBarController->DisableUnlockProgressBar(spin,
                                                              levelCompletedConfigs.LevelCompletedNewMultipleHolder);
    }

    const auto button = holder_.SpinningRewardMultiplierButton;
    if (spin && button) {
        // SetMultipleHolder has just made this button visible. It is hidden again here and brought
        // back by ShowBaseButtonLater further down.
        if (viewModel.DelayDecline > 0 && baseRewardButton_) baseRewardButton_->SetActive(false);
        button->RenderWithText(CurrencyRenderer::FormatWithDotSeperator(viewModel.BaseReward) + " <sprite=coin>",
                               [this, bonus] {
                                   // Read at the moment of the tap, so the arrow's current place
                                   // decides the factor. Without a bonus manager the factor is 1,
                                   // which leaves the reward as it is.
                                   const float multiplier = bonus ? bonus->CurrentMultiplier() : 1;
                                   if (bonus) bonus->StopBonusMovement();
                                   RequestMultiplier(multiplier);
                               });
        if (bonus)
            bonus->StartBonusMovement(viewModel.BaseReward, holder_.txtPriceMultiplier, holder_.txtValueMultiplier);
    }
    if (button) button->SetActive(spin);
    if (bonus) bonus->SetActive(spin);

    const bool isVideoOffered = RemoteValues::RewardedAdRemotes()->levelEndMultiplierRewardedIsActive;
    if (IsNewLayout()) {
        if (bonus) {
            // Comes after StartBonusMovement, which was given the same two labels, so the fixed
            // multiplier is set last.
            bonus->SetStaticMultiplier(levelCompletedConfigs.LevelCompletedNewMultipleValue, holder_.txtPriceMultiplier,
                                       holder_.txtValueMultiplier);
            bonus->pivotArrow->SetActive(false);
        }
        // With a delay of 2 the button returns after 2 seconds if the rewarded video is switched
        // on, and at once if it is not, as there is then no offer to wait for. With -1 nothing
        // brings back a button hidden above.
        if (levelCompletedConfigs.LevelCompletedButtonDelay >= 0 && !chestOn) {
            ShowBaseButtonLater(isVideoOffered ? levelCompletedConfigs.LevelCompletedButtonDelay : 0);
        }
    } else if (viewModel.DelayDecline > 0 && !chestOn) {
        ShowBaseButtonLater(isVideoOffered ? float(viewModel.DelayDecline) : 0);
    }

    if (levelCompletedConfigs.NewLevelCompletedPopupIsActive && !vipOfferPopupView && defaultTitle) {
        // The default title belongs to Easy levels only; on others it is switched off.
        defaultTitle->SetActive(viewModel.Difficulty == LevelDifficulty::Easy);
    }
    RenderDifficulty(viewModel.Difficulty);
    Show({});
    // The VIP offer shows a reward that is doubled already, and comes up in the middle of a level.
    if (vipOfferPopupView) return;
    if (Service<MultiplyRewardsManager>()->IsMultiplyCoinActive()) StartRoutine(MultiplyRewardRoutine(viewModel));
    Hub().OnLevelWinPopupShown.Raise();
}

void LevelCompletedPopupView::ShowBaseButtonLater(float seconds) {
    if (!baseRewardButton_) return;
    // The timer holds the button itself rather than reading `baseRewardButton_` later, when
    // another Render may have chosen a different one.
    const Ref<SimpleButtonView> button = baseRewardButton_;
    if (seconds <= 0) return button->SetActive(true);
    baseButtonDelay_ = Tween::After(this, seconds, [button] { button->SetActive(true); });
}

void LevelCompletedPopupView::DisableButtons() {
    if (baseRewardButton_) baseRewardButton_->DisableButton();
    if (holder_.SpinningRewardMultiplierButton) holder_.SpinningRewardMultiplierButton->DisableButton();
}

void LevelCompletedPopupView::RenderDifficulty(LevelDifficulty difficulty) {
    if (!backgroundGradient) return;
    for (const Ref<Object>& icon : iconsDifficulty) {
        if (icon) icon->SetActive(false);
    }
    if (difficulty == LevelDifficulty::Easy) {
        backgroundGradient->style.top = colorsEasy.first;
        backgroundGradient->style.bottom = colorsEasy.second;
        return;
    }
    // Easy has returned above and has no icon, so the slots start one value later: difficulty
    // value 1 takes slot 0 and value 5 takes slot 4. A new difficulty needs a longer array,
    // because `at` throws past its end.
    const Ref<Object>& icon = iconsDifficulty.at(size_t(difficulty) - 1);
    if (icon) icon->SetActive(true);
    backgroundGradient->style.top = colorsMedium.first;
    backgroundGradient->style.bottom = colorsMedium.second;
}

// Takes the view model by value because the coroutine goes on after Render's argument may be gone.
Routine LevelCompletedPopupView::MultiplyRewardRoutine(LevelCompletedPopupViewModel viewModel) {
    co_await Seconds(kBadgeDelaySeconds);
    // Only the captions change: a base of 20 is now shown as 40, while the owner works out what is
    // paid.
    const int doubled = 2 * viewModel.BaseReward;
    if (multiplyReward) {
        multiplyReward->SetAnchoredPosition(multiplyRewardInitPos_);
        multiplyReward->SetLocalScale(0);
        multiplyReward->SetActive(true);
        Tween::Scale(multiplyReward, 1, kBadgeGrowSeconds).Ease(Ease::InOutSine);
    }
    // The 0.5 second growth fits in this wait of 0.6, so the badge has its full size before it
    // moves.
    co_await Seconds(kBadgeWaitSeconds);
    if (multiplyReward && baseRewardButton_) {
        Tween::Scale(multiplyReward, Vec3(1.5f, 1, 1), kBadgeStretchSeconds)
            .Ease(Ease::OutSine)
            .Delay(kBadgeStretchDelaySeconds);
        Tween::Move(multiplyReward, baseRewardButton_->SceneObject()->Position(), kBadgeMoveSeconds).Ease(Ease::InBack);
    }
    // The stretch ends after 0.275 + 0.115 = 0.39 seconds, just inside the 0.4 second move, so
    // both are over when the badge is hidden.
    co_await Seconds(kBadgeMoveSeconds);

    if (multiplyReward) multiplyReward->SetActive(false);
    if (multiplyRewardParticle) {
        multiplyRewardParticle->SetActive(true);
        multiplyRewardParticle->Play();
    }
    const auto bonus = holder_.circularBonusManager;
    const bool chestOn = IsCoinChestOn();
    if (baseRewardButton_) {
        baseRewardButton_->RenderWithText(
            "<color=yellow>" +
                (chestOn ? std::string("Next") : CurrencyRenderer::FormatWithDotSeperator(doubled) + CoinTag()),
            [this, bonus] {
                if (bonus) bonus->StopBonusMovement();
                RequestBase();
            });
        // The waits above add up to 1.25 seconds, in which the player may already have claimed.
        // The button has just been rendered anew, so it is disabled again to match.
        if (isClaimed_) baseRewardButton_->DisableButton();
    }
    const auto button = holder_.SpinningRewardMultiplierButton;
    if (viewModel.IsSpinningRewardMultiplierEnabled && !chestOn && button) {
        button->RenderWithText("<color=yellow>" + CurrencyRenderer::FormatWithDotSeperator(doubled) + " <sprite=coin>",
                               [this, bonus] {
                                   const float multiplier = bonus ? bonus->CurrentMultiplier() : 1;
                                   if (bonus) bonus->StopBonusMovement();
                                   RequestMultiplier(multiplier);
                               });
        if (isClaimed_) button->DisableButton();
        if (bonus) {
            bonus->StartBonusMovement(doubled, holder_.txtPriceMultiplier, holder_.txtValueMultiplier);
            bonus->SetStaticMultiplier(levelCompletedConfigs.LevelCompletedNewMultipleValue, holder_.txtPriceMultiplier,
                                       holder_.txtValueMultiplier, kYellow);
            bonus->pivotArrow->SetActive(false);
        }
        button->SetActive(true);
    }
    if (baseRewardButton_) Pulse(baseRewardButton_->SceneObject());
    if (button) Pulse(button->SceneObject());
}

}  // namespace game
