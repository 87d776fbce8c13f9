#include "core/hud/HUDCover.h"

#include "core/registry/ServiceLocator.h"

namespace game {

void HUDCover::OnEnable() {
    Cover();
}

// What the home screen switches on while the object shows stays under it too.
void HUDCover::LateUpdate() {
    Cover();
}

void HUDCover::OnDisable() {
    const auto huds = Service<IHUDSelectorAPI>();
    for (const HUDElement element : std::exchange(covered_, {})) huds->ShowHUD(element);
}

void HUDCover::Cover() {
    const auto huds = Service<IHUDSelectorAPI>();
    for (const HUDElement element : elements_) {
        if (!huds->IsHUDShown(element)) continue;
        huds->HideHUD(element);
        if (std::ranges::find(covered_, element) == covered_.end()) covered_.push_back(element);
    }
}

}  // namespace game
