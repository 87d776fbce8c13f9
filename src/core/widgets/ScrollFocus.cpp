/*
 * Turns a point or an item into a scroll offset that centres it, and applies that offset at once
 * or over several frames. An item is first converted to a point in the content, so both kinds end
 * in the same calculation and the same clamp.
 */
#include "core/widgets/ScrollFocus.h"

namespace game {

bool IsItemVisible(Ref<ui::ScrollView> view, const Target& item) {
    if (!view || !item) return false;
    const Rect viewport = ui::Canvas::ScreenRect(view);
    const float y = ui::Canvas::ToScreen(item->Position()).y;
    return viewport.min.y <= y && y <= viewport.max.y;
}

float CalculateFocusedScrollPosition(Ref<ui::ScrollView> view, Vec2 focusPoint) {
    // The point is measured from the bottom but the offset from the top: in content 1000 high, a
    // point at 300 lies 700 down. A view 400 high then needs offset 500 at scale 1.
    const Vec2 fromTopLeft = Vec2(focusPoint.x, view->content->Size().y - focusPoint.y);
    const Vec2 centred = fromTopLeft * Vec2(view->content->LocalScale()) - view->SceneObject()->Size() / 2.0f;
    return std::clamp(view->horizontal ? centred.x : centred.y, 0.0f, view->MaxOffset());
}

float CalculateFocusedScrollPosition(Ref<ui::ScrollView> view, const Target& item, float offset) {
    const Vec3 inItem = Vec3(item->LocalRect().Center(), 0) + offset * (view->horizontal ? kRight : kUp);
    // Goes from the item's space through the world into the content's, so any nesting between them
    // is allowed for.
    const Vec2 inContent = TransformPoint(glm::inverse(view->content->WorldMatrix()) * item->WorldMatrix(), inItem);
    return CalculateFocusedScrollPosition(view, inContent - view->content->LocalRect().min);
}

void FocusAtPoint(Ref<ui::ScrollView> view, Vec2 focusPoint, float /*offset*/) {
    view->SetOffset(CalculateFocusedScrollPosition(view, focusPoint));
}

void FocusOnItem(Ref<ui::ScrollView> view, const Target& item, float offset) {
    view->SetOffset(CalculateFocusedScrollPosition(view, item, offset));
}

Routine FocusAtPointRoutine(Ref<ui::ScrollView> view, Vec2 focusPoint, float duration, float /*offset*/, Ease easing) {
    co_await LerpToScrollPositionRoutine(view, CalculateFocusedScrollPosition(view, focusPoint), duration, easing);
}

Routine FocusOnItemRoutine(Ref<ui::ScrollView> view, Target item, float duration, float offset, Ease easing) {
    co_await LerpToScrollPositionRoutine(view, CalculateFocusedScrollPosition(view, item, offset), duration, easing);
}

Routine LerpToScrollPositionRoutine(Ref<ui::ScrollView> view, float target, float duration, Ease easing) {
    const float start = view->Offset();
    // With a duration of zero the loop is skipped, so nothing is divided by it.
    for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
        view->SetOffset(Lerp(start, target, Eased(easing, elapsed / duration)));
        co_await NextFrame();
    }
    view->SetOffset(target);
}

}  // namespace game
