#pragma once

#include "Prelude.h"
#include "core/widgets/SimpleButtonView.h"
#include "flow/completion/LevelCompletedPopupBase.h"

namespace game {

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
class LevelCompletedPopupViewV2 : public LevelCompletedPopupBase {
public:
    void Render(const LevelCompletedPopupViewModel& viewModel, Action onBaseRewardRequested,
                std::function<void(float)> onMultiplierRewardRequested);
    /// Runs the reveal alone, as a preview of a difficulty's look.
    void ShowPopup(int reward, LevelDifficulty difficulty);

    void DisableButtons() override;

    Ref<SimpleButtonView> continueButton;
    Ref<SimpleButtonView> rewardedButton;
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

private:
    Routine Reveal(LevelCompletedPopupViewModel viewModel, LevelDifficulty difficulty);
    LevelDifficultyCompletedItems& ItemsOf(LevelDifficulty difficulty);
    Ref<Object> BaseButtonObject() const override { return continueButton->SceneObject(); }
    Ref<Object> MultiplierButtonObject() const override { return rewardedButton->SceneObject(); }
    void PlayCoinParticle() override { coinParticle->Play(); }

    RoutineHandle reveal_;
    float coinParticleWidth_ = 0;
};

}  // namespace game
