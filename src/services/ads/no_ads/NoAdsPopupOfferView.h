#pragma once

#include "Prelude.h"

namespace game {

/// Presents the no-ads product.
class NoAdsPopupOfferView : public Component {
public:
    /// Declining hides the popup; after accepting, that is up to `onAccept`.
    void Render(Action onAccept, Action onReject);
    void Hide();
    bool IsShown() const { return holderPopup->IsActiveSelf(); }

    Ref<Object> holderPopup;
    Ref<ui::Button> btnAccept;
    Ref<ui::Button> btnDecline;
    Ref<ui::Text> period;
};

}  // namespace game
