#pragma once

#include "Prelude.h"

namespace game {

/// The shop screen.
/// TODO(shop): always switched off.
class IAPShopMediator : public Component {
public:
    void ShowPopup() {}
    void ShowPopupInBusSkins() {}
    void HidePopupFromLaunchpad() {}
};

}  // namespace game
