#pragma once

#include "Prelude.h"

namespace game {

/// The shadow at the foot of the shop, which stands on the banner that levels show, or on the screen's edge once
/// no-ads is owned. Under it the shop's own foot fills the banner's room, so that the room ends the page where no
/// banner covers it.
class ShopBottomShadow : public Component {
public:
    Ref<Object> foot;

private:
    void Start() override;
    Routine Lift();
};

}  // namespace game
