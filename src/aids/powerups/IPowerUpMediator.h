#pragma once

#include "Prelude.h"

namespace game {

class BusesManager;
class GlassTunnel;
class Passenger;
class Slot;
class Tunnel;

/// The ids by which power-ups are configured, stored and reported.
namespace powerups {
inline constexpr int kRemoveColor = 0;
inline constexpr int kRemoveMechanic = 1;
inline constexpr int kExtraSlot = 2;
inline constexpr int kExtraTime = 3;
}  // namespace powerups

/// The power-ups chosen before a level. Each effect calls `onFinish` when the board may go on.
class IPowerUpMediator {
public:
    virtual ~IPowerUpMediator() = default;

    /// The configuration's switch.
    virtual bool IsEnabled() const = 0;
    /// Offers the choice before a level.
    virtual void ShowPopup(Action onPlay, Action onCancel) = 0;
    virtual std::vector<int> AppliedPowerUpIds() const = 0;
    virtual void ApplyPowerUpRemoveMechanic(std::vector<Ref<Passenger>> passengers, Action onFinish) = 0;
    virtual void ApplyExtraTimeCarrier(std::vector<Ref<Passenger>> passengers, Action onFinish) = 0;
    virtual void ApplyPowerUpRemoveColor(Ref<BusesManager> busesManager, std::vector<Ref<Slot>> slots,
                                         std::vector<Ref<Tunnel>> tunnels, std::vector<Ref<GlassTunnel>> glassTunnels,
                                         Action onFinish) = 0;
};

}  // namespace game
