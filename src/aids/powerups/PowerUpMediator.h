#pragma once

#include "Prelude.h"
#include "aids/powerups/IPowerUpMediator.h"
#include "core/registry/ServiceLocator.h"

namespace game {

/// TODO(powerups): none can be chosen yet.
class PowerUpMediator : public Component, public IPowerUpMediator {
public:
    bool IsEnabled() const override { return false; }
    void ShowPopup(Action onPlay, Action /*onCancel*/) override { onPlay(); }
    std::vector<int> AppliedPowerUpIds() const override { return {}; }
    void ApplyPowerUpRemoveMechanic(std::vector<Ref<Passenger>>, Action onFinish) override { onFinish(); }
    void ApplyExtraTimeCarrier(std::vector<Ref<Passenger>>, Action onFinish) override { onFinish(); }
    void ApplyPowerUpRemoveColor(Ref<BusesManager>, std::vector<Ref<Slot>>, std::vector<Ref<Tunnel>>,
                                 std::vector<Ref<GlassTunnel>>, Action onFinish) override {
        onFinish();
    }

private:
    void OnCreate() override { ServiceLocator::Add<IPowerUpMediator>(this); }
};

}  // namespace game
