#pragma once

#include "Prelude.h"

namespace game {

/// The banner that announces a hard, very hard or stage level, and holds the board's input back while it shows.
class DifficultyUIIndicator : public Component {
public:
    void ResetIndicator();
    void PlayAnimation();

    Ref<ui::Group> canvasGroup;
    Ref<ui::Group> bg;
    Ref<Object> title;
    Ref<Object> particle;
    /// Its parent is what grows.
    Ref<ParticleSystem> particle2;
    Ref<ParticleSystem> fireParticle;
    Ref<ParticleSystem> sparkleParticle;

private:
    void OnCreate() override { ResetIndicator(); }
    Routine Animate();
    std::array<Ref<Object>, 3> GrowingParts() const { return {title, particle2->SceneObject()->Parent(), particle}; }
};

}  // namespace game
