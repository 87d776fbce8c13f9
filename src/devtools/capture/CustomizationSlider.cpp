/*
 * Keeps one number in step between a slider and a text field. Dragging, typing and `SetValue` all
 * raise `OnValueChanged`, and the handler added in `OnCreate` stores the clamped number and
 * refreshes the controls that did not cause the change. The event carries the number as raised;
 * `Value()` gives the clamped one.
 */
#include "devtools/capture/CustomizationSlider.h"

#include "core/util/Text.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"

namespace game {
namespace {

// The field shows six significant digits, so 12.34567 appears as 12.3457; reading that back
// differs by 0.00003 and raises nothing.
constexpr float kLeastChange = 0.001f;

}  // namespace

void CustomizationSlider::OnCreate() {
    OnValueChanged.Add(this, &CustomizationSlider::HandleValueChange);
    slider->onValueChanged.Add(this, &CustomizationSlider::HandleSliderMoved);
    slider->onHeld.Add(this, &CustomizationSlider::SetFocus);
    inputField->onChanged.Add(this, [this](const std::string& text) { HandleTyped(text); });
}

void CustomizationSlider::SetValue(float value) {
    OnValueChanged.Raise(value, sliderType, CustomizationSliderUpdateReason::External);
}

void CustomizationSlider::SetFocus(bool focused) {
    canvasGroup->ignoreParentGroups = focused;
    OnFocusChanged.Raise(focused);
}

void CustomizationSlider::HandleSliderMoved(float value) {
    if (std::abs(value - currentValue_) > kLeastChange) {
        OnValueChanged.Raise(value, sliderType, CustomizationSliderUpdateReason::Slider);
    }
}

void CustomizationSlider::HandleTyped(std::string_view text) {
    const std::optional<float> value = ParseFloat(text);
    if (value && std::abs(*value - currentValue_) > kLeastChange) {
        OnValueChanged.Raise(*value, sliderType, CustomizationSliderUpdateReason::InputField);
    }
}

void CustomizationSlider::HandleValueChange(float value, CustomizationSliderType type,
                                            CustomizationSliderUpdateReason reason) {
    if (type != sliderType) return;
    currentValue_ = std::clamp(value, slider->minimum, slider->maximum);
    using enum CustomizationSliderUpdateReason;
    // Set without notifying, as a notification would come back through `HandleSliderMoved` while
    // this change is still being handled.
    if (reason != Slider) slider->SetValueWithoutNotify(currentValue_);
    // The text being typed is never rewritten while it is typed.
    if (reason != InputField) inputField->SetText(fmt::format("{:g}", currentValue_));
}

}  // namespace game
