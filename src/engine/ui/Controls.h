#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Text.h"

namespace engine::ui {

/// Makes its object's rectangle catch the pointer; by itself it only blocks what lies beneath.
/// Every enabled hit area on the topmost such object under the pointer gets the pointer's steps.
class HitArea : public Component {
public:
    /// Its own switch and those of the groups above it are on.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    virtual void OnPointerDown() {}
    /// The press was released, wherever the pointer is.
    virtual void OnPointerUp() {}
    /// The held pointer left the rectangle, or a drag took the press over.
    virtual void OnPointerExit() {}
    /// The press was released on the rectangle where it began.
    virtual void OnPointerClick() {}

    /// Drags and the wheel go to the nearest object, from the one hit upwards, with a hit area that wants them.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnDragBegin() {}
    /// Called each frame of the drag with the movement in canvas units.
    virtual void OnDrag(Vec2 /*delta*/) {}
    virtual void OnDragEnd() {}
    virtual void OnWheel(float /*notches*/) {}

private:
    bool interactable_ = true;
};

class Button : public HitArea {
public:
    /// Sets the label, when there is one.
    void SetText(std::string text);

    void OnPointerDown() override;
    void OnPointerUp() override { SetPressed(false); }
    void OnPointerExit() override { SetPressed(false); }
    void OnPointerClick() override;

    Event<> onClick;
    Ref<Text> label;
    /// The child that sinks while the button is pressed; may be empty.
    Ref<Object> face;

private:
    void SetPressed(bool pressed);
};

class Toggle : public Button {
public:
    bool IsOn() const { return isOn_; }
    /// Raises `onChanged` when the value changes.
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);
    void OnPointerClick() override;

    Event<bool> onChanged;
    /// Raised for silent changes too: for the toggle's looks.
    Event<bool> onShown;

private:
    bool isOn_ = false;
};

/// The interface object that a tap at that pixel would reach, or empty.
Ref<Object> HitTest(Vec2 pixel);
/// Whether the interface lay under the pointer when this frame began, even if a handler has since hidden it.
bool IsPointerOverInterface();

}  // namespace engine::ui
