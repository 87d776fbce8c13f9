#pragma once

#include "Prelude.h"

namespace game {

/// What the VIP offer shows. Every amount is what the claim pays: nothing on the way doubles it again.
struct VIPOfferModel {
    int baseReward = 0;
    int multiplier = 3;
    int delayDecline = 0;
    /// Whether the multiplied claim is offered at all.
    bool isMultiplierEnabled = false;
};

/// The popup that opens when the VIP passenger has left: a regular claim, or a multiplied one for a ticket or a video.
class VIPOfferView : public Component {
public:
    void Render(const VIPOfferModel& model, Action onBase, Action onMultiplied);
    void Hide() { holder->SetActive(false); }
    bool IsShown() const { return holder->IsActiveSelf(); }

    Ref<Object> holder;
    Ref<ui::Text> reward;
    Ref<ui::Button> baseButton;
    Ref<ui::Button> multiplyButton;
};

}  // namespace game
