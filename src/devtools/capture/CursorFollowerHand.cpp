/*
 * Moves the hand image to the pointer every frame, swaps its sprite while the pointer is held and
 * squeezes it briefly on a press.
 */
#include "devtools/capture/CursorFollowerHand.h"

#include "engine/input/Input.h"

namespace game {
namespace {

constexpr float kPressedScale = 0.8f;
constexpr float kPressSeconds = 0.15f;

}  // namespace

void CursorFollowerHand::OnEnable() {
    Hand->SceneObject()->SetActive(true);
}

void CursorFollowerHand::OnDisable() {
    if (Hand) Hand->SceneObject()->SetActive(false);
}

void CursorFollowerHand::Update() {
    const Ref<Object> hand = Hand->SceneObject();
    if (!hand->IsActive()) return;
    const Pointer& pointer = Input::GetPointer();
    hand->SetPosition(ui::Canvas::FromScreen(pointer.position) + Delta);
    Hand->sprite = pointer.isDown ? Tap : Hover;
    // Down to 0.8 and back takes 0.3 seconds. A press meanwhile starts nothing, since a
    // half-shrunk hand would become the size to return to.
    if (pointer.wentDown && !press_.IsActive()) {
        press_ = Tween::Scale(hand, kPressedScale, kPressSeconds).Loops(2, LoopType::Yoyo);
    }
}

}  // namespace game
