#pragma once

#include "Prelude.h"
#include "core/hub/GamePlayActions.h"

namespace game {

/// Shields the board from taps while a popup asks for it.
class BlockGameplayRays : public Component {
public:
    Ref<Object> blockRaysCollider;

protected:
    void Start() override {
        Hub().OnBlockUnblockGameplayRays.Add(this, [this](bool block) { blockRaysCollider->SetActive(block); });
    }
};

}  // namespace game
