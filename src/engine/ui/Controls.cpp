/*
 * Turns pointer steps into button and toggle events and animates the pressed face. Pressing and
 * clicking each ask whether the control is interactable at that moment, while releasing does not,
 * so a button disabled during a press still springs back.
 */
#include "engine/ui/Controls.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

constexpr float kPressedScale = 0.93f;
constexpr float kPressSeconds = 0.07f;
constexpr float kReleaseSeconds = 0.22f;

}  // namespace

bool HitArea::IsInteractable() const {
    // One group switched off anywhere above is enough, even past a group that ignores its parents
    // for fading.
    for (Ref<Object> object = SceneObject(); object; object = object->Parent()) {
        const Ref<Group> group = object->Find<Group>();
        if (group && !group->interactable) return false;
    }
    return interactable_;
}

void Button::SetText(std::string text) {
    if (label) label->SetText(std::move(text));
}

void Button::OnPointerDown() {
    if (IsInteractable()) SetPressed(true);
}

void Button::OnPointerClick() {
    if (IsInteractable()) onClick.Raise();
}

void Button::SetPressed(bool pressed) {
    if (!face) return;
    // A press and a release would otherwise pull at the scale together. This ends every tween that
    // belongs to the face, not just these two.
    Tween::KillAll(face);
    if (pressed) {
        Tween::Scale(face, kPressedScale, kPressSeconds);
    } else {
        Tween::Scale(face, 1, kReleaseSeconds).Ease(Ease::OutBack, 3);
    }
}

void Toggle::SetIsOn(bool isOn) {
    // Stopping at an equal value also lets two toggles mirror each other through `onChanged`
    // without an endless loop.
    if (isOn == isOn_) return;
    SetIsOnWithoutNotify(isOn);
    onChanged.Raise(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    isOn_ = isOn;
    onShown.Raise(isOn);
}

void Toggle::OnPointerClick() {
    if (!IsInteractable()) return;
    // The value changes first, so `onClick` handlers already read the new state.
    SetIsOn(!isOn_);
    onClick.Raise();
}

}  // namespace engine::ui
