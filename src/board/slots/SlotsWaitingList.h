#pragma once

#include "Prelude.h"

namespace game {

class SlotWaiting;

/// The bench of one stage. It breaks a single-use place when its passenger leaves.
class SlotsWaitingList : public Component {
public:
    void OnExitSlot(Ref<SlotWaiting> place);
    void PlayBreakableTileAnim(Vec3 position);

    /// In bench order: seven base places, then the extra ones.
    std::vector<Ref<SlotWaiting>> slots;
    /// Its children are the break animations: each plays when shown and hides itself at its end.
    Ref<Object> breakableParticleParent;

private:
    void OnCreate() override;
};

}  // namespace game
