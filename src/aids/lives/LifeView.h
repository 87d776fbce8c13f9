#pragma once

#include "Prelude.h"

namespace game {

/// The lives counter of the top bar: the number of lives, or the mark of unlimited lives.
class LifeView : public Component {
public:
    void Render(int lives);
    void RenderUnlimited();
    void RenderFull();
    void UpdateTopBarByMainMenu(bool value);

    Ref<ui::Text> lifeText;
    /// Where it stands, from the top centre, when the home screen's top bar also holds the profile.
    float xBesideProfile = -133;

private:
    void OnCreate() override;
    void Place();

    Vec2 initialPosition_{0};
    Vec2 initialAnchorMin_{0};
    Vec2 initialAnchorMax_{0};
    bool onLaunchpad_ = false;
};

}  // namespace game
