#pragma once

#include "Prelude.h"

namespace engine::ui {
class Slider;
class TextField;
}  // namespace engine::ui

namespace game {

enum class CustomizationSliderType : int { CamPosX, CamPosY, CamPosZ, CamRotX, CamRotY, CamRotZ, CamFOV };
/// Why a camera value changed: the slider was moved, a number was typed, or code set it.
enum class CustomizationSliderUpdateReason : int { Slider, InputField, External };

/// One camera value of the customization panel, with its slider and its typed number.
class CustomizationSlider : public Component {
public:
    float Value() const { return currentValue_; }
    /// Sets the value as code does: the slider and the number show it, and the camera is left alone.
    void SetValue(float value);
    /// While held, the control stays opaque as the panel around it fades.
    void SetFocus(bool focused);
    /// What the user typed: a number that differs from the value by more than a thousandth changes it.
    void HandleTyped(std::string_view text);

    Event<float, CustomizationSliderType, CustomizationSliderUpdateReason> OnValueChanged;
    Event<bool> OnFocusChanged;

    CustomizationSliderType sliderType = CustomizationSliderType::CamPosX;
    Ref<ui::Group> canvasGroup;
    /// Its minimum and maximum are the value's range.
    Ref<ui::Slider> slider;
    Ref<ui::TextField> inputField;

protected:
    void OnCreate() override;

private:
    void HandleSliderMoved(float value);
    void HandleValueChange(float value, CustomizationSliderType type, CustomizationSliderUpdateReason reason);

    float currentValue_ = 0;
};

}  // namespace game
