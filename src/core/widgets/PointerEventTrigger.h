#pragma once

#include "Prelude.h"

namespace game {

/// Tells of presses on its object and of their release.
class PointerEventTrigger : public ui::HitArea {
public:
    void OnPointerDown() override { OnPointerDownEvent.Raise(); }
    void OnPointerUp() override { OnPointerUpEvent.Raise(); }

    Event<> OnPointerDownEvent;
    Event<> OnPointerUpEvent;
};

}  // namespace game
