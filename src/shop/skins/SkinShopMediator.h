#pragma once

#include "Prelude.h"
#include "board/buses/BusSkin.h"

namespace game {

class SkinProductView;

/// The skins page of the shop: buy a look with coins, or wear one already owned.
class SkinShopMediator : public Component {
public:
    static BusSkin SelectedSkin();
    static void SetSelectedSkin(BusSkin skin);

    void RenderAll();
    /// Wears it without buying.
    void Select(BusSkin skin);

    std::vector<Ref<SkinProductView>> productViews;

private:
    static constexpr float kCooldownSeconds = 1;

    void OnEnable() override;
    void OnDisable() override;
    void PlayEntrance();
    void HandleTapped(Ref<SkinProductView> view, int cost);
    bool Purchase(BusSkin skin, int cost);

    bool inCooldown_ = false;
};

}  // namespace game
