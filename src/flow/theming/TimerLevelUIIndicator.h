#pragma once

#include "Prelude.h"

namespace game {

/// The banner of a timed level: its clock flies up to the HUD, where the countdown then starts.
class TimerLevelUIIndicator : public Component {
public:
    void ResetIndicator();
    void PlayAnimation();

    Ref<Object> mainIcon;
    Ref<Object> title;
    Ref<ui::Graphic> bg;
    Ref<Object> particle;
    Ref<Object> particleOnFinished;
    Ref<Object> fx;
    Ref<Object> destination;
    /// The title's height above the foot of the banner while it is read, and while it is out of sight.
    float titleFinalPos = 1000;
    float titleHiddenPos = -300;

private:
    void OnCreate() override;
    Routine Animate();

    Vec3 mainIconInitPosition_{0};
    float mainIconInitScale_ = 1;
    float bgInitAlpha_ = 1;
};

}  // namespace game
