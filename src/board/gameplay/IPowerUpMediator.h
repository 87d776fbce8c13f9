#pragma once

#include "Prelude.h"

namespace game {

class BusesManager;
class GlassTunnel;
class Passenger;
class Slot;
class Tunnel;
struct LevelConfig;
struct PowerUpsConfig;

/// The ids by which power-ups are configured, stored and reported.
namespace powerups {
inline constexpr int kRemoveColor = 0;
inline constexpr int kRemoveMechanic = 1;
inline constexpr int kExtraSlot = 2;
inline constexpr int kExtraTime = 3;
inline constexpr int kCount = 4;
}  // namespace powerups

/// The power-ups chosen before a level, which the board applies to its first stage; registered by the power-ups. Each
/// effect calls `onFinish` when the board may go on.
class IPowerUpMediator {
public:
    virtual ~IPowerUpMediator() = default;

    virtual const PowerUpsConfig& Config() const = 0;
    /// The configuration's switch.
    virtual bool ArePowerUpsEnabled() const = 0;
    virtual bool ArePowerUpsUnlocked() const = 0;
    /// Offers the choice before a level.
    virtual void ShowPopup(Action onPlay, Action onCancel) = 0;
    /// Offers it again before another attempt at a failed level.
    virtual void ShowFailPopup(Action onPlay) = 0;
    virtual std::vector<int> AppliedPowerUpIds() const = 0;
    /// Spends the chosen power-ups on the coming level.
    virtual void ApplyPowerUps(std::vector<int> ids) = 0;
    /// Grants them for the coming level without spending anything.
    virtual void ApplyPowerUpsFree(std::vector<int> ids) = 0;
    /// Whether the level could have its countdown, which extra time needs.
    virtual bool IsExtraTimeAvailable(const LevelConfig& config) const = 0;
    virtual bool IsUnlimited(int id) const = 0;
    virtual void SetPowerUpAsUnlimited(int id) = 0;

    virtual void ApplyPowerUpRemoveMechanic(std::vector<Ref<Passenger>> passengers, Action onFinish) = 0;
    virtual void ApplyExtraTimeCarrier(std::vector<Ref<Passenger>> passengers, Action onFinish) = 0;
    virtual void ApplyPowerUpRemoveColor(Ref<BusesManager> busesManager, std::vector<Ref<Slot>> slots,
                                         std::vector<Ref<Tunnel>> tunnels, std::vector<Ref<GlassTunnel>> glassTunnels,
                                         Action onFinish) = 0;

    /// Raised for each id that a level is started with.
    Event<int> OnPowerUpUsed;
};

}  // namespace game
