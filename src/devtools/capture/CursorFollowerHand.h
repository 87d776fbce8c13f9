#pragma once

#include "Prelude.h"

namespace game {

/// A hand that follows the pointer in videos: it hovers, and it presses while the pointer is held.
class CursorFollowerHand : public Component {
public:
    Ref<ui::Image> Hand;
    std::string Hover = "finger";
    std::string Tap = "finger_tap";
    /// From the pointer to the hand's pivot, in canvas units.
    Vec3 Delta{0};

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Tween press_;
};

}  // namespace game
