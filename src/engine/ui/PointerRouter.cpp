/*
 * Follows the pointer from press to release and passes each step to the hit areas of one object.
 * Press remembers the front object, Hold decides whether movement turns into a drag, and Release
 * ends both. The pressed and the dragged object can differ: a button inside a scroll view takes
 * the press while the view takes the drag. Update reads the pointer's state once and calls these
 * in that order.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Elements.h"

namespace engine::ui {
namespace {

/// In canvas units: a finger wobbles this much during a tap.
constexpr float kDragThreshold = 24;

// The areas are gathered before any step runs, so a handler may add or remove components without
// upsetting the loop in Send.
std::vector<Ref<HitArea>> AreasOn(const Object& object) {
    std::vector<Ref<HitArea>> areas;
    for (const auto& component : object.OwnedComponents()) {
        auto* area = dynamic_cast<HitArea*>(component.get());
        if (area && area->IsEnabled()) areas.push_back(area);
    }
    return areas;
}

/// Reaches an object that was hidden during the press too, so that it is not left pressed.
template <class Step, class... Args>
void Send(const Ref<Object>& object, Step step, Args... args) {
    if (!object) return;
    for (const Ref<HitArea>& area : AreasOn(*object)) {
        if (area) Guarded([&] { (area.Get()->*step)(args...); });
    }
}

// Climbs from the object to the nearest one that wants a drag in this direction, or to none. From
// a slider inside a vertical scroll view, a sideways drag stays with the slider and an upward one
// goes to the view.
Ref<Object> DragTarget(Ref<Object> object, Vec2 direction) {
    const auto wantsIt = [&](const Ref<HitArea>& area) { return area->WantsDrag(direction); };
    while (object && std::ranges::none_of(AreasOn(*object), wantsIt)) object = object->Parent();
    return object;
}

Vec2 CanvasDelta(Vec2 fromPixel, Vec2 toPixel) {
    return Canvas::FromScreen(toPixel) - Canvas::FromScreen(fromPixel);
}

}  // namespace

Object* FrontHit(const std::vector<Element>& elements, Vec2 pixel) {
    const auto hasArea = [](const Object& object) {
        return std::ranges::any_of(object.OwnedComponents(), [](const auto& component) {
            const auto* area = dynamic_cast<const HitArea*>(component.get());
            return area && area->IsEnabled();
        });
    };
    // The search runs from the last element, the topmost, to the first. Elements without an
    // enabled hit area let the tap through to what lies below.
    const auto hit = std::find_if(elements.rbegin(), elements.rend(), [&](const Element& element) {
        return element.blocksTaps && element.Contains(pixel) && hasArea(*element.object);
    });
    return hit == elements.rend() ? nullptr : hit->object;
}

Ref<Object> HitTest(Vec2 pixel) {
    return FrontHit(CollectElements(), pixel);
}

bool IsPointerOverInterface() {
    return PerGame<PointerRouter>().IsOverInterface();
}

bool PointerRouter::IsOverInterface() const {
    const Pointer& pointer = Input::GetPointer();
    // On the frame of a press the stored answer counts, since a handler may already have hidden
    // what was hit. It is the current one only after Update has run in that frame.
    return pointer.wentDown ? pressedOverInterface_ : bool(HitTest(pointer.position));
}

void PointerRouter::Update() {
    const Pointer pointer = Input::GetPointer();
    if (pointer.wentDown) {
        Press(pointer.position);
    } else if (pointer.isDown || pointer.wentUp) {
        Hold(pointer.position);
    }
    // A press and a release within one frame go straight from Press to Release and can still be a
    // click.
    if (pointer.wentUp) Release(pointer.position);
    // The wheel goes to whatever would take a vertical drag.
    if (pointer.wheel != 0) Send(DragTarget(HitTest(pointer.position), {0, 1}), &HitArea::OnWheel, pointer.wheel);
}

void PointerRouter::Press(Vec2 position) {
    pressed_ = HitTest(position);
    pressedOverInterface_ = bool(pressed_);
    pressPosition_ = lastPosition_ = position;
    left_ = false;
    Send(pressed_, &HitArea::OnPointerDown);
}

void PointerRouter::Hold(Vec2 position) {
    if (pressed_ && !dragged_ && position != lastPosition_) {
        // The distance is counted from the press, so slow movement adds up over many frames until
        // it passes the threshold.
        const Vec2 moved = CanvasDelta(pressPosition_, position);
        if (glm::length(moved) > kDragThreshold) dragged_ = DragTarget(pressed_, moved);
        // A drag takes the press away from its object, and so does moving off it. In the second
        // case returning before the release still makes a click, as Release checks only where the
        // pointer ends.
        if (dragged_ || HitTest(position) != pressed_) LeavePressed();
        Send(dragged_, &HitArea::OnDragBegin);
    }
    // Steps count from the previous position, so movement made before the drag began is not made
    // up for.
    Send(dragged_, &HitArea::OnDrag, CanvasDelta(lastPosition_, position));
    lastPosition_ = position;
}

void PointerRouter::Release(Vec2 position) {
    // Both fields are emptied first, so the handlers run with no press pending.
    const Ref<Object> pressed = std::exchange(pressed_, nullptr);
    const Ref<Object> dragged = std::exchange(dragged_, nullptr);
    const bool isClick = pressed && !dragged && HitTest(position) == pressed;
    // Something came between the pointer and its target, so the press is void although the pointer never left.
    if (!isClick && !left_) Send(pressed, &HitArea::OnPointerExit);
    Send(pressed, &HitArea::OnPointerUp);
    if (isClick) Send(pressed, &HitArea::OnPointerClick);
    Send(dragged, &HitArea::OnDragEnd);
}

void PointerRouter::LeavePressed() {
    // The flag limits the exit to one for each press.
    if (!std::exchange(left_, true)) Send(pressed_, &HitArea::OnPointerExit);
}

}  // namespace engine::ui
