/*
 * Supplies buses and reuses those that earlier stages have finished with. The hub's destroy event
 * files a bus under its skin, `GetBus` takes back one that fits, and a new one is built only when
 * none does.
 */
#include "board/buses/BusFactory.h"

#include "board/buses/Bus.h"
#include "board/buses/BusModel.h"
#include "board/buses/BusSkinManager.h"
#include "core/hub/GamePlayActions.h"

namespace game {

void PoolingBuses::OnCreate() {
    Hub().OnDestroyBus.Add(this, &PoolingBuses::AddBusToPool);
}

void PoolingBuses::AddBusToPool(Ref<Bus> bus) {
    // Nothing is cleared here; that is the work of `Bus::ResetBus`.
    busesPool_[bus->busSkin].push_back(bus);
}

Ref<Bus> PoolingBuses::GetBusFromPool(BusSkin skin, int capacity) {
    std::vector<Ref<Bus>>& idle = busesPool_[skin];
    const auto found = std::ranges::find(idle, capacity, [](const Ref<Bus>& bus) { return bus->PassengerCapacity(); });
    if (found == idle.end()) return nullptr;
    const Ref<Bus> bus = *found;
    idle.erase(found);
    return bus;
}

void PoolingBuses::ReleaseIdle() {
    // The pool is emptied before anything is destroyed, so it can't hand out a bus that is on its
    // way out.
    for (const auto& [skin, idle] : std::exchange(busesPool_, {})) {
        for (const Ref<Bus>& bus : idle) {
            if (bus) bus->SceneObject()->Destroy();
        }
    }
}

Ref<Bus> BusFactory::GetBus(ColorEnum colorType, int passengerCapacity) {
    const BusSkin skin = BusSkinManager::CurrentSkin();
    const int seats = passengerCapacity == 2 || passengerCapacity == 4 ? passengerCapacity : 3;
    // The pool compares the capacity last given to `InitConfig`, so it is asked for the requested
    // number and not for the seats built.
    Ref<Bus> bus = poolingBuses->GetBusFromPool(skin, passengerCapacity);
    if (!bus) bus = Instantiate(BuildBus, SceneObject(), skin, seats);
    // Needed in both cases: a pooled bus still wears its last colour, and a new one is white.
    bus->SetColor(colorType);
    return bus;
}

}  // namespace game
