#pragma once

#include "Prelude.h"
#include "core/widgets/SimpleButtonView.h"
#include "flow/completion/LevelCompletedPopupBase.h"

namespace game {

class CircularBonusManager;

/// One way of offering the multiplier: the button, its arrow when it has one, and its two labels.
struct MultipleHolder {
    Ref<Object> root;
    Ref<SimpleButtonView> SpinningRewardMultiplierButton;
    Ref<CircularBonusManager> circularBonusManager;
    Ref<ui::Text> txtPriceMultiplier;
    Ref<ui::Text> txtValueMultiplier;
};

/// The older popup of coins and a multiplier, which the VIP offer borrows: a moving arrow or a fixed multiplier, a
/// decline button that may come late, and a badge while a doubling period runs.
class LevelCompletedPopupView : public LevelCompletedPopupBase {
public:
    void Render(const LevelCompletedPopupViewModel& viewModel, Action onBaseRewardRequested,
                std::function<void(float)> onMultiplierRewardRequested);
    void DisableButtons() override;

    void SetMultipleHolder();
    void RenderDifficulty(LevelDifficulty difficulty);

    // Either base button and either holder may be missing.
    Ref<SimpleButtonView> BaseRewardButtonV1;
    Ref<SimpleButtonView> BaseRewardButtonV2;
    MultipleHolder multipleHolderWithCircular;
    MultipleHolder multipleHolderWithoutCircular;
    Ref<ui::Box> backgroundGradient;
    std::pair<Color, Color> colorsEasy;
    std::pair<Color, Color> colorsMedium;
    /// Medium, Hard, VeryHard, StageLevel and TimerLevel.
    std::array<Ref<Object>, 5> iconsDifficulty;
    Ref<Object> defaultTitle;
    bool vipOfferPopupView = false;
    Ref<Object> multiplyReward;
    Ref<ParticleSystem> multiplyRewardParticle;

private:
    void OnCreate() override;
    Routine MultiplyRewardRoutine(LevelCompletedPopupViewModel viewModel);
    bool IsNewLayout() const;
    /// " <sprite=coin>", or the layout's own picture of coins.
    std::string CoinTag() const;
    void ShowBaseButtonLater(float seconds);
    Ref<Object> BaseButtonObject() const override { return baseRewardButton_->SceneObject(); }
    Ref<Object> MultiplierButtonObject() const override {
        return holder_.SpinningRewardMultiplierButton->SceneObject();
    }

    Ref<SimpleButtonView> baseRewardButton_;
    MultipleHolder holder_;
    Vec2 multiplyRewardInitPos_{0};
    Tween baseButtonDelay_;
};

}  // namespace game
