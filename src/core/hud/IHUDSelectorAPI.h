#pragma once

#include "Prelude.h"

namespace game {

enum class HUDElement {
    Lives = 1,
    Coins = 3,
    ExitGameplay = 4,
    LaunchpadSettings = 5,
    GameplaySettings = 6,
    WinStreak = 7,
    NoAds = 8,
    LevelTimer = 9,
};

/// Shows and hides the top-level HUD widgets. Elements that have no object are skipped.
class IHUDSelectorAPI {
public:
    virtual ~IHUDSelectorAPI() = default;

    /// A layout does this by adding a `HUDMember` to the object.
    virtual void Register(HUDElement element, Ref<Object> object) = 0;

    virtual void ShowHUD(HUDElement element) = 0;
    virtual void ShowHUD(const std::vector<HUDElement>& elements) = 0;
    virtual void HideHUD(HUDElement element) = 0;
    virtual void HideHUD(const std::vector<HUDElement>& elements) = 0;
    /// Whether the element has an object and it is switched on.
    virtual bool IsHUDShown(HUDElement element) const = 0;
    virtual void ShowGameplayHUDs() = 0;
    virtual void HideGameplayHUDs() = 0;
    virtual void ShowLaunchpadHUDs() = 0;
    virtual void HideLaunchpadHUDs() = 0;
    virtual void HideAllHUDs() = 0;

    /// Remembers which elements are switched on.
    virtual void CreateImageBackup() = 0;
    virtual void RestoreImageBackup() = 0;

    /// Where rewards fly to: the coin or lives HUD, and empty for any other element.
    virtual Ref<Object> GetHUDRect(HUDElement element) const = 0;
};

}  // namespace game
