#pragma once

#include "Prelude.h"
#include "core/widgets/SimpleButtonView.h"
#include "core/widgets/SimplePopupView.h"
#include "flow/completion/LevelCompletedConfigs.h"

namespace game {

class UnlockProgressBarController;

/// The look of one difficulty's win: a panel that fades in, its title, and the effects that burst around it.
struct LevelDifficultyCompletedItems {
    Ref<Object> Parent;
    Ref<ui::Group> BGImage;
    Ref<ParticleSystem> Fireworks;
    std::vector<Ref<ParticleSystem>> OtherParticles;
    Ref<Object> Particle;
    Ref<Object> Title;
};

/// The coins of a won level, counted up in a staged reveal, with Continue and the offer to multiply them.
class LevelCompletedPopupViewV2 : public SimplePopupView {
public:
    void Render(const LevelCompletedPopupViewModel& viewModel, Action onBaseRewardRequested,
                std::function<void(float)> onMultiplierRewardRequested);
    /// Runs the reveal alone, as a preview of a difficulty's look.
    void ShowPopup(int reward, LevelDifficulty difficulty);

    // Each flies its coins, then gives the unlock step its turn, then calls `onComplete`.
    void CollectRegularCoins(Action onComplete);
    void CollectExtraCoins(Action onComplete);
    /// When a mechanic is due, the announcement replaces this popup and `onTapped` waits for its tap.
    void TryRenderUnlockPopup(Action onTapped);
    void DisableButtons();

    Ref<SimpleButtonView> continueButton;
    Ref<SimpleButtonView> rewardedButton;
    Ref<UnlockProgressBarController> unlockProgressBarController;
    LevelDifficultyCompletedItems normalLevelCompletedItems;
    LevelDifficultyCompletedItems hardLevelCompletedItems;
    LevelDifficultyCompletedItems veryHardLevelCompletedItems;
    Ref<Object> coinImage;
    Ref<ui::Text> coinText;
    /// Normal, hard and very hard.
    std::array<Ref<Object>, 3> coinImages;
    Ref<ParticleSystem> coinParticle;
    /// The anchored y of the title's parent, which makes room for the unlock bar when that shows.
    float titleYWithBar = 0;
    float titleYWithoutBar = 0;
    LevelCompletedConfigs levelCompletedConfigs;

private:
    Routine Reveal(LevelCompletedPopupViewModel viewModel, LevelDifficulty difficulty);
    LevelDifficultyCompletedItems& ItemsOf(LevelDifficulty difficulty);
    void Claim(bool isMultiplier);

    Action onBaseRewardRequested_;
    std::function<void(float)> onMultiplierRewardRequested_;
    bool showUnlockProgressBarPopup_ = false;
    /// One claim a showing: a button rendered late in the reveal must not reopen it.
    bool isClaimed_ = false;
    RoutineHandle reveal_;
    float coinParticleWidth_ = 0;
};

}  // namespace game
