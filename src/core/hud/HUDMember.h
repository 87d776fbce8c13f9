#pragma once

#include "Prelude.h"
#include "core/hud/IHUDSelectorAPI.h"
#include "core/registry/ServiceLocator.h"

namespace game {

/// Makes its object an element of the HUD: `button->SceneObject()->Add<HUDMember>(HUDElement::GameplaySettings)`.
class HUDMember : public Component {
public:
    explicit HUDMember(HUDElement element) : element_(element) {}

protected:
    void OnCreate() override { Service<IHUDSelectorAPI>()->Register(element_, SceneObject()); }

private:
    HUDElement element_;
};

}  // namespace game
