#pragma once

#include "Prelude.h"

namespace game {

/// Between screen pixels and the places of interface objects and things in the world.
class UIScreenPositionHelper {
public:
    /// The centre of an interface object, moved by `offset` pixels.
    static Vec2 GetScreenPositionFromOverlay(const Target& element, Vec2 offset = Vec2(0)) {
        return ui::Canvas::ScreenRect(element).Center() + offset;
    }
    /// Where a thing in the world is seen.
    static Vec2 GetScreenPosition(const Target& thing, Ref<Camera> camera = Camera::Main()) {
        return camera->WorldToScreen(thing->Position());
    }
    static void MoveToScreenPosition(const Target& element, Vec2 screenPosition) {
        element->SetPosition(ui::Canvas::FromScreen(screenPosition));
    }
    static Tween MoveElementInScreenSpace(const Target& element, Vec2 targetScreenPosition, float duration) {
        return Tween::Move(element, ui::Canvas::FromScreen(targetScreenPosition), duration);
    }
};

}  // namespace game
