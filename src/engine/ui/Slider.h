#pragma once

#include "engine/ui/Controls.h"

namespace engine::ui {

/// A value from `minimum` at its left end to `maximum` at its right, set where it is pressed and followed while the
/// press is dragged sideways.
class Slider : public HitArea {
public:
    float Value() const { return value_; }
    /// Clamps to the range and raises `onValueChanged` when that changes the value.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value's place between the ends, from 0 to 1.
    float Fraction() const;

    void OnPointerDown() override;
    void OnPointerUp() override;
    bool WantsDrag(Vec2 direction) const override;
    void OnDrag(Vec2 delta) override;

    float minimum = 0;
    float maximum = 1;
    Event<float> onValueChanged;
    /// True when a press begins, false when it ends.
    Event<bool> onHeld;
    /// Anchored from the left end to the value, and at the value; either may be empty.
    Ref<Object> fill;
    Ref<Object> handle;

protected:
    void OnDisable() override;

private:
    void FollowPointer();
    void Show();

    float value_ = 0;
    bool held_ = false;
};

}  // namespace engine::ui
