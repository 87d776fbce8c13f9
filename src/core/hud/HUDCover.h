#pragma once

#include "Prelude.h"
#include "core/hud/IHUDSelectorAPI.h"

namespace game {

/// Keeps the HUD's elements that a full-screen object would lie under out of sight and out of reach while it shows,
/// and brings back, when it hides, those that it took away: `root.Add<HUDCover>(HUDElement::LaunchpadSettings)`.
class HUDCover : public Component {
public:
    explicit HUDCover(std::vector<HUDElement> elements) : elements_(std::move(elements)) {}
    explicit HUDCover(HUDElement element) : HUDCover(std::vector{element}) {}

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Cover();

    std::vector<HUDElement> elements_;
    std::vector<HUDElement> covered_;
};

}  // namespace game
