#pragma once

#include "Prelude.h"

namespace game {

/// The shadow at the foot of the shop, which stands on the banner that levels show, or on the screen's edge once
/// no-ads is owned.
class ShopBottomShadow : public Component {
private:
    void Start() override;
    Routine Lift();
};

}  // namespace game
