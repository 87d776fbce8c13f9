#pragma once

#include "Prelude.h"
#include "core/widgets/SimplePopupView.h"
#include "flow/completion/LevelCompletedConfigs.h"

namespace game {

class UnlockProgressBarController;

/// What the two popups after a win share: the callbacks of a claim, its coins' flight and the unlock step.
class LevelCompletedPopupBase : public SimplePopupView {
public:
    // Each flies its coins, then gives the unlock step its turn, then calls `onComplete`.
    void CollectRegularCoins(Action onComplete);
    void CollectExtraCoins(Action onComplete);
    /// When a mechanic is due, the announcement replaces this popup and `onTapped` waits for its tap.
    void TryRenderUnlockPopup(Action onTapped);
    /// Both buttons at once, so that one showing makes one claim.
    virtual void DisableButtons() = 0;

    Ref<UnlockProgressBarController> unlockProgressBarController;
    LevelCompletedConfigs levelCompletedConfigs;

protected:
    void SetCallbacks(Action onBaseRewardRequested, std::function<void(float)> onMultiplierRewardRequested);
    /// Ends the showing's one claim; false when it has been made.
    bool Claim();
    void RequestBase();
    void RequestMultiplier(float multiplier);

    virtual Ref<Object> BaseButtonObject() const = 0;
    virtual Ref<Object> MultiplierButtonObject() const = 0;
    virtual void PlayCoinParticle() {}

    bool showUnlockProgressBarPopup_ = false;
    bool isClaimed_ = false;

private:
    void CollectCoins(int count, const Ref<Object>& from, Action onComplete);

    Action onBaseRewardRequested_;
    std::function<void(float)> onMultiplierRewardRequested_;
};

}  // namespace game
