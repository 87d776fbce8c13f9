#pragma once

#include "Prelude.h"

namespace engine {
class Camera;
}

namespace game {

class Slot;

/// The layers of the board's colliders.
namespace layers {
/// Taps pass through it.
inline constexpr int kGround = 8;
/// Swallows a tap, so that the cell below is not reached.
inline constexpr int kDontCheckUnder = 9;
}  // namespace layers

/// Turns a press on the screen into the grid slot under whatever it touched.
class PlayerInputDetector : public Component {
public:
    bool IsInteractable() const { return isInteractable_; }
    void SetIsInteractable(bool isInteractable) { isInteractable_ = isInteractable; }
    /// How many things cover the board; taps need none.
    int InputBlockers() const { return inputBlockers_; }
    void SetInputBlockers(int count) { inputBlockers_ = count; }

    Event<Ref<Slot>> OnTapped;
    /// Gets a tap on the board before the board does, and answers whether it used it up.
    std::function<bool(const Ref<Slot>&)> tapTaker;
    Ref<Camera> gameplayCamera;

private:
    void OnCreate() override;
    void Update() override;
    Ref<Slot> SlotAt(Vec2 screenPoint) const;

    bool isInteractable_ = false;
    int inputBlockers_ = 0;
};

}  // namespace game
