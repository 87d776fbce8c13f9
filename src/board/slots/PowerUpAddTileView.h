#pragma once

#include "Prelude.h"

namespace game {

class SlotWaiting;

/// The arrival and the departure of the extra-tile power-up's place: the tile grows in, and breaks away once used.
class PowerUpAddTileView : public Component {
public:
    void Render(float delay, Ref<SlotWaiting> place);
    void Hide();

    Ref<SlotWaiting> powerUpSlot;

private:
    std::vector<Ref<Object>> Tiles() const;
};

/// Puts the view on the place's own object, so that showing the view makes the place usable.
Ref<PowerUpAddTileView> BuildPowerUpAddTileView(const Ref<SlotWaiting>& place);
/// The effect that is shown while the place is being added.
Ref<Object> BuildPowerUpSlotEffect(const Ref<SlotWaiting>& place);

}  // namespace game
