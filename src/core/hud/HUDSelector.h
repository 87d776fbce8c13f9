/*
 * Implements the HUD interface over two maps, one of registered objects and one of remembered
 * states. The show and hide calls come down to the private `Switch` overloads, except for hiding
 * everything, which walks the objects directly.
 */
#pragma once

#include "Prelude.h"
#include "core/hud/IHUDSelectorAPI.h"

namespace game {

/// Knows the object of each HUD element, and which elements belong to the home screen and to the board.
class HUDSelector : public Component, public IHUDSelectorAPI {
public:
    // Registering an element again replaces its object, and the earlier one is no longer switched
    // from here.
    void Register(HUDElement element, Ref<Object> object) override { huds_[element] = object; }

    void ShowHUD(HUDElement element) override { Switch(element, true); }
    void ShowHUD(const std::vector<HUDElement>& elements) override { Switch(elements, true); }
    void HideHUD(HUDElement element) override { Switch(element, false); }
    void HideHUD(const std::vector<HUDElement>& elements) override { Switch(elements, false); }
    bool IsHUDShown(HUDElement element) const override;
    void ShowGameplayHUDs() override;
    void HideGameplayHUDs() override;
    void ShowLaunchpadHUDs() override;
    void HideLaunchpadHUDs() override;
    void HideAllHUDs() override;
    void CreateImageBackup() override;
    void RestoreImageBackup() override;
    Ref<Object> GetHUDRect(HUDElement element) const override;

protected:
    void OnCreate() override;

private:
    Ref<Object> ObjectOf(HUDElement element) const;
    void Switch(HUDElement element, bool active);
    // Takes a span so that the fixed arrays and the callers' vectors share one loop.
    void Switch(std::span<const HUDElement> elements, bool active);

    std::map<HUDElement, Ref<Object>> huds_;
    // Empty until the first backup, and restoring then changes nothing.
    std::map<HUDElement, bool> hudsImageBackup_;
};

}  // namespace game
