/*
 * Scrolls by moving the content's anchored position, which is itself the only record of the
 * offset. Drags move it directly and measure a speed; after the release LateUpdate lets that speed
 * run out and draws the content back from beyond its ends. These movements pass through Slide,
 * which keeps to the range when the view is not elastic.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Time.h"

namespace engine::ui {
namespace {

constexpr float kUnitsPerNotch = 160;
/// Rates per second.
constexpr float kFriction = 2.5f;
constexpr float kSpring = 14;
/// How much of a drag past the ends the content follows.
constexpr float kGive = 0.35f;
constexpr float kRestingSpeed = 5;

}  // namespace

float ScrollView::Offset() const {
    // A growing offset moves the content left or up, hence the sign on x only.
    return horizontal ? -content->AnchoredPosition().x : content->AnchoredPosition().y;
}

float ScrollView::MaxOffset() const {
    const Vec2 excess = content->Size() - SceneObject()->Size();
    return std::max(horizontal ? excess.x : excess.y, 0.0f);
}

void ScrollView::SetOffset(float offset) {
    velocity_ = 0;
    Slide(std::clamp(offset, 0.0f, MaxOffset()));
}

float ScrollView::OffsetOf(const Target& item) const {
    const Rect rect = item->LocalRect();
    Vec3 corner(rect.min.x, rect.max.y, 0);
    // The climb ends only at the content, so the item must lie below it.
    for (Ref<Object> object = item; object != content; object = object->Parent()) {
        corner = TransformPoint(object->LocalMatrix(), corner);
    }
    return std::clamp(horizontal ? corner.x : -corner.y, 0.0f, MaxOffset());
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    // An exact diagonal counts as vertical.
    return IsInteractable() && horizontal == (std::abs(direction.x) > std::abs(direction.y));
}

void ScrollView::OnDragBegin() {
    dragging_ = true;
    velocity_ = 0;
    onDragBegan.Raise();
}

void ScrollView::OnDrag(Vec2 delta) {
    // Disabling the view in the middle of a drag clears the flag, and the rest of that drag is
    // ignored.
    if (!dragging_) return;
    const float moved = (horizontal ? -delta.x : delta.y) * (Overshoot() == 0 ? 1 : kGive);
    Slide(Offset() + moved);
    // Each frame counts for 0.4, which evens out jerks: a steady 1000 reads 400, then 640. A frame
    // without time is left out to avoid dividing by zero.
    if (Time::Delta() > 0) velocity_ = Lerp(velocity_, moved / Time::Delta(), 0.4f);
}

void ScrollView::OnDragEnd() {
    if (!std::exchange(dragging_, false)) return;
    if (!inertia) velocity_ = 0;
    onDragEnded.Raise();
}

void ScrollView::OnWheel(float notches) {
    SetOffset(Offset() - notches * kUnitsPerNotch);
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = 0;
}

void ScrollView::LateUpdate() {
    const float overshoot = Overshoot();
    if (dragging_ || (velocity_ == 0 && overshoot == 0)) return;
    const float delta = Time::Delta();
    // The exponential makes the decay independent of the frame rate. Beyond an end the rate is 28
    // rather than 2.5, so momentum dies quickly there.
    velocity_ *= std::exp(-(overshoot == 0 ? kFriction : 2 * kSpring) * delta);
    if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
    // The exponential alone only comes nearer to the end, so the last unit is taken back whole and
    // the view can come to rest.
    const float pullBack = std::abs(overshoot) < 1 ? overshoot : overshoot * (1 - std::exp(-kSpring * delta));
    Slide(Offset() + velocity_ * delta - pullBack);
}

void ScrollView::Slide(float offset) {
    if (!elastic) offset = std::clamp(offset, 0.0f, MaxOffset());
    const Vec2 position = content->AnchoredPosition();
    content->SetAnchoredPosition(horizontal ? Vec2(-offset, position.y) : Vec2(position.x, offset));
}

float ScrollView::Overshoot() const {
    return Offset() - std::clamp(Offset(), 0.0f, MaxOffset());
}

}  // namespace engine::ui
