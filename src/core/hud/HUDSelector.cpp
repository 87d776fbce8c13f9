/*
 * Turns HUD elements on and off by finding their objects in one map. The calls for the home screen
 * and the board walk a fixed set and end in the single-element `Switch`, which passes over an
 * element without an object. A backup notes the state of each registered element, and a later
 * restore puts those states back.
 */
#include "core/hud/HUDSelector.h"

#include "core/registry/ServiceLocator.h"

namespace game {
namespace {

using enum HUDElement;
// `LevelTimer` is in neither set, so the group calls leave it alone; it changes through the single
// or list calls, `HideAllHUDs` and a restore.
constexpr HUDElement kLaunchpadSet[] = {Lives, Coins, LaunchpadSettings, WinStreak, NoAds};
constexpr HUDElement kGameplaySet[] = {ExitGameplay, GameplaySettings};

}  // namespace

void HUDSelector::OnCreate() {
    ServiceLocator::Add<IHUDSelectorAPI>(this);
}

bool HUDSelector::IsHUDShown(HUDElement element) const {
    const Ref<Object> object = ObjectOf(element);
    return object && object->IsActiveSelf();
}

void HUDSelector::ShowGameplayHUDs() {
    Switch(kGameplaySet, true);
}

void HUDSelector::HideGameplayHUDs() {
    Switch(kGameplaySet, false);
}

void HUDSelector::ShowLaunchpadHUDs() {
    Switch(kLaunchpadSet, true);
}

void HUDSelector::HideLaunchpadHUDs() {
    Switch(kLaunchpadSet, false);
}

void HUDSelector::HideAllHUDs() {
    for (const auto& [element, object] : huds_) object->SetActive(false);
}

void HUDSelector::CreateImageBackup() {
    // Clearing first drops the states of the previous backup, so two backups never mix.
    hudsImageBackup_.clear();
    for (const auto& [element, object] : huds_) hudsImageBackup_[element] = object->IsActiveSelf();
}

void HUDSelector::RestoreImageBackup() {
    // An element registered after the backup has no entry and keeps its present state. The backup
    // is not used up, so it can be restored again.
    for (const auto& [element, active] : hudsImageBackup_) Switch(element, active);
}

Ref<Object> HUDSelector::GetHUDRect(HUDElement element) const {
    return element == Coins || element == Lives ? ObjectOf(element) : nullptr;
}

Ref<Object> HUDSelector::ObjectOf(HUDElement element) const {
    const auto entry = huds_.find(element);
    return entry == huds_.end() ? nullptr : entry->second;
}

void HUDSelector::Switch(HUDElement element, bool active) {
    if (const Ref<Object> object = ObjectOf(element)) object->SetActive(active);
}

void HUDSelector::Switch(std::span<const HUDElement> elements, bool active) {
    for (HUDElement element : elements) Switch(element, active);
}

}  // namespace game
