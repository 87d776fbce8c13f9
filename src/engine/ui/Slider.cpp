/*
 * Turns the pointer's place along the object into a value and moves the fill and handle to match.
 * A press and the drag after it both go through FollowPointer to SetValue, while held_ marks the
 * time between press and release.
 */
#include "engine/ui/Slider.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // The comparison uses the clamped value, so pushing on past an end raises nothing.
    if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    // `minimum` may be the larger one, but clamp needs its bounds in order.
    value_ = std::clamp(value, std::min(minimum, maximum), std::max(minimum, maximum));
    Show();
}

float Slider::Fraction() const {
    // A range from 100 to 0 works too: 25 gives -75 / -100 = 0.75.
    return maximum == minimum ? 0 : std::clamp((value_ - minimum) / (maximum - minimum), 0.0f, 1.0f);
}

void Slider::OnPointerDown() {
    if (!IsInteractable()) return;
    held_ = true;
    onHeld.Raise(true);
    FollowPointer();
}

void Slider::OnPointerUp() {
    // Clearing the flag here means that a release after OnDisable does not raise `onHeld` again.
    if (std::exchange(held_, false)) onHeld.Raise(false);
}

bool Slider::WantsDrag(Vec2 direction) const {
    return IsInteractable() && std::abs(direction.x) > std::abs(direction.y);
}

void Slider::OnDrag(Vec2 /*delta*/) {
    if (held_) FollowPointer();
}

void Slider::OnDisable() {
    OnPointerUp();
}

void Slider::FollowPointer() {
    const Vec3 onCanvas = Canvas::FromScreen(Input::GetPointer().position);
    const Vec3 local = TransformPoint(glm::inverse(SceneObject()->WorldMatrix()), onCanvas);
    const Rect rect = SceneObject()->LocalRect();
    const float width = rect.max.x - rect.min.x;
    if (width <= 0) return;
    SetValue(Lerp(minimum, maximum, std::clamp((local.x - rect.min.x) / width, 0.0f, 1.0f)));
}

void Slider::Show() {
    const float at = Fraction();
    if (fill && fill->rect) fill->rect->anchorMax.x = at;
    if (handle && handle->rect) handle->rect->anchorMin.x = handle->rect->anchorMax.x = at;
}

}  // namespace engine::ui
