#pragma once

#include "Prelude.h"

namespace game {

/// The home screen's way to the no-ads offer.
class NoAdsMainButton : public Component {
public:
    /// `onClick` runs for as long as `manager` exists.
    void Initialize(Owner manager, Action onClick);
    void ClearClickListeners() { button->onClick.Clear(); }

    Ref<ui::Button> button;
    Ref<ui::Text> limitedTimeText;
};

}  // namespace game
