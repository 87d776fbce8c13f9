#pragma once
// Named camera presets kept on the device: "CC_KEYS" lists the names joined with ",", and "CC_<name>" holds each
// preset as JSON.

#include "Prelude.h"
#include "board/level/LevelConfig.h"

namespace game::kit {
class Dropdown;
}

namespace game {

class CustomizationManager;

class CustomConfigManager : public Component {
public:
    static constexpr std::string_view kKeysKey = "CC_KEYS";
    static constexpr std::string_view kDefaultOption = "Default";
    static constexpr std::string_view kCustomOption = "-";

    /// Whether a preset may be stored under the name: not empty, not one of the list's own entries, not a stored
    /// key's name and without the separator of the name list.
    static bool IsValidName(std::string_view name);
    /// The stored names, in the order they were first saved.
    static std::vector<std::string> ConfigNames();

    void HandleInputChanged(const std::string& text);
    void HandleSaveConfigRequest();
    void HandleDropdownSelectionChanged(int index);
    void SaveConfig(const std::string& name, const CameraPreset& preset);
    std::optional<CameraPreset> LoadConfig(const std::string& name) const;

    Ref<CustomizationManager> customizationManager;
    Ref<kit::Dropdown> configDropdown;
    Ref<ui::TextField> configNameInputField;
    Ref<ui::Button> saveConfigButton;

protected:
    void OnCreate() override;

private:
    void HandleCameraChanged();
    std::string Name() const;
};

}  // namespace game
