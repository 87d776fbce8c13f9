#pragma once

#include "engine/ui/Controls.h"

namespace engine::ui {

/// Turns the pointer's state into the steps of the hit areas under it.
class PointerRouter {
public:
    void Update();
    bool IsOverInterface() const;

private:
    void Press(Vec2 position);
    void Hold(Vec2 position);
    void Release(Vec2 position);
    void LeavePressed();

    Ref<Object> pressed_;
    Ref<Object> dragged_;
    Vec2 pressPosition_{0};
    Vec2 lastPosition_{0};
    bool left_ = false;
    bool pressedOverInterface_ = false;
};

}  // namespace engine::ui
