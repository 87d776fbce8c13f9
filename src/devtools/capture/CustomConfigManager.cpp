/*
 * Saves and loads named camera presets and keeps the preset list in step with them. OnCreate fills
 * the list with the two fixed entries and the stored names; from then on an option's index is the
 * name's place plus kFirstNamed. Saving takes the values from CustomizationManager's sliders,
 * picking an option sends values back to them, and moving a slider only changes which option is
 * shown.
 */
#include "devtools/capture/CustomConfigManager.h"

#include "art/Kit.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/StoredValue.h"
#include "core/util/Text.h"
#include "devtools/capture/CustomizationManager.h"
#include "engine/ui/TextField.h"

namespace game {
namespace {

/// Where the stored names begin in the list, after "Default" and "-".
constexpr int kFirstNamed = 2;

std::string PresetKey(std::string_view name) {
    return fmt::format("CC_{}", name);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

void StoreNames(const std::vector<std::string>& names) {
    WriteStored(CustomConfigManager::kKeysKey, fmt::format("{}", fmt::join(names, ",")));
}

}  // namespace

bool CustomConfigManager::IsValidName(std::string_view name) {
    // "KEYS" would overwrite the name list, and "," would split a name in two.
    return !name.empty() && !EqualsIgnoringCase(name, kDefaultOption) && name != kCustomOption &&
           !EqualsIgnoringCase(name, "KEYS") && name.find(',') == std::string_view::npos;
}

std::vector<std::string> CustomConfigManager::ConfigNames() {
    const std::string stored = ReadStored(kKeysKey, std::string());
    // Nothing saved yet means no names, not one empty name.
    if (stored.empty()) return {};
    return Split(stored, ',');
}

void CustomConfigManager::OnCreate() {
    customizationManager->OnSliderValueChanged.Add(this, &CustomConfigManager::HandleCameraChanged);
    configNameInputField->onChanged.Add(this, &CustomConfigManager::HandleInputChanged);
    saveConfigButton->onClick.Add(this, &CustomConfigManager::HandleSaveConfigRequest);
    configDropdown->onValueChanged.Add(this, &CustomConfigManager::HandleDropdownSelectionChanged);

    std::vector<std::string> options{std::string(kDefaultOption), std::string(kCustomOption)};
    // The names go in stored order, as SaveConfig works out an option's index from it.
    std::ranges::copy(ConfigNames(), std::back_inserter(options));
    configDropdown->ClearOptions();
    configDropdown->AddOptions(std::move(options));
    HandleInputChanged(Name());
}

std::string CustomConfigManager::Name() const {
    return configNameInputField->GetText();
}

void CustomConfigManager::HandleCameraChanged() {
    // Only Default gives way to the custom entry. A named preset stays chosen, so its changed
    // values can be saved under the same name. The silent setter keeps this from loading values in
    // the middle of a slider move.
    if (configDropdown->Value() == 0) configDropdown->SetValueWithoutNotify(1);
}

void CustomConfigManager::HandleInputChanged(const std::string& text) {
    const bool valid = IsValidName(text);
    if (!valid && !text.empty()) Log::Info("A camera preset cannot be named \"{}\"", text);
    // The list's own entries are wiped from the field, while a name such as "a,b" stays there to
    // be corrected, with the save button off.
    if (text.empty() || EqualsIgnoringCase(text, kDefaultOption) || text == kCustomOption) {
        configNameInputField->SetText("");
    }
    saveConfigButton->SetInteractable(valid);
}

void CustomConfigManager::HandleSaveConfigRequest() {
    const std::string name = Name();
    if (!IsValidName(name)) return;
    SaveConfig(name, customizationManager->CameraPreset());
}

void CustomConfigManager::SaveConfig(const std::string& name, const CameraPreset& preset) {
    if (!IsValidName(name)) return;
    std::vector<std::string> names = ConfigNames();
    auto known = std::ranges::find(names, name);
    if (known == names.end()) {
        names.push_back(name);
        // push_back may move the vector's storage, so the iterator is taken anew.
        known = std::prev(names.end());
        StoreNames(names);
        configDropdown->AddOptions({name});
    } else {
        DeleteStored(PresetKey(name));
    }
    // The first saved name has place 0 and so option 2. Saving a known name again keeps its place.
    configDropdown->SetValueWithoutNotify(int(known - names.begin()) + kFirstNamed);
    WriteStored(PresetKey(name), ToJson(preset));
}

std::optional<CameraPreset> CustomConfigManager::LoadConfig(const std::string& name) const {
    const std::vector<std::string> names = ConfigNames();
    if (std::ranges::find(names, name) == names.end()) return std::nullopt;
    return ReadStoredRecord<CameraPreset>(PresetKey(name));
}

void CustomConfigManager::HandleDropdownSelectionChanged(int index) {
    if (index == 0) {
        const LevelStages stages = Service<ILevelBasedGameplayAPI>()->CurrentBaseLevelConfig();
        // Default is the camera of the level's first stage, or a plain CameraPreset if there are
        // no stages, and it leaves the custom camera off.
        const CameraPreset own = stages.empty() ? CameraPreset() : stages.front()->cameraPreset;
        return customizationManager->LoadValuesFromPreset(own, false);
    }
    if (index == 1) return customizationManager->LoadValuesFromPreset(customizationManager->CameraPreset(), true);

    const std::string name = configDropdown->Options().at(size_t(index));
    configNameInputField->SetText(name);
    HandleInputChanged(name);
    // When no preset comes back, the sliders stay as they are, though the name is already in the
    // field.
    if (const std::optional<CameraPreset> preset = LoadConfig(name)) {
        customizationManager->LoadValuesFromPreset(*preset, true);
    }
}

}  // namespace game
