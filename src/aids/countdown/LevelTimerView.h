#pragma once

#include "Prelude.h"

namespace game {

/// The countdown on the HUD: the time left as "mm:ss" and a bar that empties with it, pulsing as time runs low.
class LevelTimerView : public Component {
public:
    static constexpr int kLowSeconds = 20;
    static constexpr int kVeryLowSeconds = 10;

    void RenderRemainingSeconds(int seconds, int totalSeconds, bool playAnim, bool levelStarted);
    void ResetEffects();
    void PlayExtraTimeEffect();
    void ChangeBG(const ui::BoxStyle& background);

    Ref<ui::Box> bg;
    Ref<ui::Text> label;
    /// Shrinks from the right as the time goes.
    Ref<ui::Box> fill;
    float fillWidth = 0;
    /// The fill's colours for plenty, little and very little time.
    std::array<ui::BoxStyle, 3> fillStyles;
    /// Sparkles for seconds that have been added.
    Action addTimeEffect;

private:
    void OnCreate() override;
    void OnTimerPaused(bool isPaused);
    void SetFill(float amount);
    void Pulse(float by, float seconds);
    void StopPulse();

    std::string fillTweenId_;
    Tween pulse_;
    float pulseBy_ = 0;
};

}  // namespace game
