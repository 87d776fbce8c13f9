#pragma once
// The switches of the capture tools, each an integer preference that is on when it holds 1.

#include "Prelude.h"

namespace game {

enum class CustomToggleType : int {
    HideUI,
    GreenScreen,
    HandEnabled,
    PassengerCloning,
    BypassWaitingSlot,
    PassengerQueueMarch,
};

/// A switch row of the customization panel: a tap flips the stored switch and shows it. Applying the switch is left
/// to whoever wires the control, which calls the matching update of `CustomizationManager`.
class CustomToggleButton : public Component {
public:
    /// Throws `std::invalid_argument` for a value outside the enumeration.
    static std::string GetToggleKey(CustomToggleType type);
    /// The stored switch, read with `defaultValue` as its default. The board's readers also ask the developer gate.
    static bool GetToggleState(CustomToggleType type, bool defaultValue);

    bool ToggleState() const { return GetToggleState(toggleType, false); }
    void SetToggleState(bool on);
    /// Stores 1 when the switch was not on, else 0, and shows it.
    void Toggle();

    Ref<ui::Toggle> button;
    CustomToggleType toggleType = CustomToggleType::HideUI;

protected:
    void Start() override;

private:
    void ShowState();
};

}  // namespace game
