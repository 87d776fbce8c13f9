/*
 * Carries a win popup's claim from the tap to the end of its coin flight. SetCallbacks opens a new
 * claim, and the first button tapped takes it and calls its callback. The owner then starts a
 * flight through one of the collect methods, after which the unlock announcement gets its turn
 * before the owner's completion runs.
 */
#include "flow/completion/LevelCompletedPopupBase.h"

#include "core/hub/GamePlayActions.h"
#include "core/run/Run.h"
#include "flow/completion/UnlockProgressBarController.h"
#include "flow/wallet/CoinCollectUI.h"

namespace game {

namespace {

constexpr int kRegularCoins = 5;
constexpr int kExtraCoins = 8;
constexpr float kUnlockDelaySeconds = 0.2f;

}  // namespace

void LevelCompletedPopupBase::SetCallbacks(Action onBaseRewardRequested,
                                           std::function<void(float)> onMultiplierRewardRequested) {
    onBaseRewardRequested_ = std::move(onBaseRewardRequested);
    onMultiplierRewardRequested_ = std::move(onMultiplierRewardRequested);
    isClaimed_ = false;
}

bool LevelCompletedPopupBase::Claim() {
    // The flag is set and its old value read in one step, so a second tap gets false even if it
    // arrives before the buttons are disabled.
    if (std::exchange(isClaimed_, true)) return false;
    DisableButtons();
    return true;
}

void LevelCompletedPopupBase::RequestBase() {
    if (Claim()) Call(onBaseRewardRequested_);
}

void LevelCompletedPopupBase::RequestMultiplier(float multiplier) {
    if (Claim() && onMultiplierRewardRequested_) onMultiplierRewardRequested_(multiplier);
}

void LevelCompletedPopupBase::CollectRegularCoins(Action onComplete) {
    CollectCoins(kRegularCoins, BaseButtonObject(), std::move(onComplete));
}

void LevelCompletedPopupBase::CollectExtraCoins(Action onComplete) {
    CollectCoins(kExtraCoins, MultiplierButtonObject(), std::move(onComplete));
}

void LevelCompletedPopupBase::CollectCoins(int count, const Ref<Object>& from, Action onComplete) {
    Hub().OnCollectWinCoins.Raise();
    PlayCoinParticle();
    // The flight may outlast the popup; `onComplete` then runs directly, so the owner's flow still
    // goes on.
    const Ref<LevelCompletedPopupBase> self = this;
    CoinCollectUI::Instance()->ShowCoins(count, from, [self, onComplete] {
        if (self) {
            self->TryRenderUnlockPopup(onComplete);
        } else {
            Call(onComplete);
        }
    });
}

void LevelCompletedPopupBase::TryRenderUnlockPopup(Action onTapped) {
    if (!showUnlockProgressBarPopup_) return Call(onTapped);
    // Cleared before the wait, so a second call goes straight to `onTapped` instead of announcing
    // twice.
    showUnlockProgressBarPopup_ = false;
    const Ref<LevelCompletedPopupBase> self = this;
    Run::After(kUnlockDelaySeconds, [self, onTapped] {
        if (!self) return Call(onTapped);
        self->unlockProgressBarController->RenderUnlockPopup(onTapped);
        self->Hide();
    });
}

}  // namespace game
