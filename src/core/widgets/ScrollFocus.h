#pragma once

#include "Prelude.h"

namespace game {

// Bringing something to the middle of a scroll view. Positions are the view's offsets.

/// Whether the item's pivot is level with the view. False when either is missing.
bool IsItemVisible(Ref<ui::ScrollView> view, const Target& item);

/// For a point measured from the content's bottom left corner.
float CalculateFocusedScrollPosition(Ref<ui::ScrollView> view, Vec2 focusPoint);
/// For the item's centre, moved up (or, in a horizontal view, right) by `offset`.
float CalculateFocusedScrollPosition(Ref<ui::ScrollView> view, const Target& item, float offset = 0);

/// A point takes no offset; the parameter keeps the point's calls beside the item's.
void FocusAtPoint(Ref<ui::ScrollView> view, Vec2 focusPoint, float offset = 0);
void FocusOnItem(Ref<ui::ScrollView> view, const Target& item, float offset = 0);

Routine FocusAtPointRoutine(Ref<ui::ScrollView> view, Vec2 focusPoint, float duration, float offset = 0,
                            Ease easing = Ease::Linear);
Routine FocusOnItemRoutine(Ref<ui::ScrollView> view, Target item, float duration, float offset = 0,
                           Ease easing = Ease::Linear);
Routine LerpToScrollPositionRoutine(Ref<ui::ScrollView> view, float target, float duration, Ease easing = Ease::Linear);

}  // namespace game
