#pragma once

#include "Prelude.h"
#include "board/buses/BusSkin.h"
#include "board/level/LevelEnums.h"

namespace game {

class Bus;

/// Keeps the buses of earlier stages, by skin.
class PoolingBuses : public Component {
public:
    void AddBusToPool(Ref<Bus> bus);
    /// Empty when none of that skin and size is idle.
    Ref<Bus> GetBusFromPool(BusSkin skin, int capacity);
    /// Destroys the idle buses, of every skin.
    void ReleaseIdle();

private:
    void OnCreate() override;

    std::map<BusSkin, std::vector<Ref<Bus>>> busesPool_;
};

/// Hands out buses in the player's skin.
class BusFactory : public Component {
public:
    /// Any capacity but two or four gets three seats.
    Ref<Bus> GetBus(ColorEnum colorType, int passengerCapacity);

    Ref<PoolingBuses> poolingBuses;
};

}  // namespace game
