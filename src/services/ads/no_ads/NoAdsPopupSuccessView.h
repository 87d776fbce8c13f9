#pragma once

#include "Prelude.h"

namespace game {

/// Confirms that the ads are gone.
class NoAdsPopupSuccessView : public Component {
public:
    void Render();
    void Hide();

    Ref<Object> holderPopup;
    Ref<ui::Button> btnAccept;
    Ref<ui::Text> description;
    Ref<ParticleSystem> confetti;
};

}  // namespace game
