/*
 * Keeps each capture switch in storage and treats that as the one truth: a click reads it, writes
 * the opposite and then redraws the control from it.
 */
#include "devtools/capture/CustomToggleButton.h"

#include "core/config/CaptureSettings.h"
#include "core/storage/StoredValue.h"

namespace game {

// These strings are the saved keys, so changing one loses the state stored under it.
std::string CustomToggleButton::GetToggleKey(CustomToggleType type) {
    switch (type) {
        case CustomToggleType::HideUI: return "HIDE_UI";
        case CustomToggleType::GreenScreen: return "GREEN_SCREEN";
        case CustomToggleType::HandEnabled: return "HAND_ENABLED";
        case CustomToggleType::PassengerCloning: return "PASSENGER_CLONING";
        case CustomToggleType::BypassWaitingSlot: return "BYPASS_WAITING_SLOT";
        case CustomToggleType::PassengerQueueMarch: return "PASSENGER_QUEUE_MARCH";
    }
    throw std::invalid_argument(fmt::format("Unknown toggle type: {}", int(type)));
}

bool CustomToggleButton::GetToggleState(CustomToggleType type, bool defaultValue) {
    return ReadStored(GetToggleKey(type), defaultValue ? 1 : 0) == 1;
}

void CustomToggleButton::SetToggleState(bool on) {
    WriteStored(GetToggleKey(toggleType), on ? 1 : 0);
    // The bypass is also copied to the shared settings; CustomizationManager::OnCreate makes the
    // same copy at startup.
    if (toggleType == CustomToggleType::BypassWaitingSlot) Capture().bypassWaitingSlot = on;
    ShowState();
}

void CustomToggleButton::Toggle() {
    SetToggleState(!ToggleState());
}

void CustomToggleButton::Start() {
    button->onClick.Add(this, &CustomToggleButton::Toggle);
    ShowState();
}

void CustomToggleButton::ShowState() {
    // Silent, so that showing a state does not raise a change.
    button->SetIsOnWithoutNotify(ToggleState());
}

}  // namespace game
