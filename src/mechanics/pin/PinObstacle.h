#pragma once

#include "Prelude.h"
#include "board/gameplay/Obstacle.h"
#include "board/gameplay/ObstacleModule.h"
#include "board/level/ObstacleData.h"

namespace game {

class GlassTunnel;

/// A long pin laid over a straight run of cells, its head held by the passenger (or the glass tunnel) on the cell just
/// behind it. When that holder leaves, the pin is pulled out for good and its cells join the board.
class PinObstacle : public Obstacle {
public:
    static constexpr ObstacleKind kKind = ObstacleKind::Pin;
    PinObstacle() : Obstacle(kKind) {}

    /// Lays the pin along its record and finds its holder.
    void InitConfig(Ref<Level> level) override;
    void RemoveBlockedSlots() override;
    /// A lifted holder lets go as one that walks off does.
    void OnPassengerPicked(Ref<Passenger> passenger) override { CheckPassengerMoved(passenger); }
    /// Pulls the pin out when this is the passenger that held it, or the one that has emptied its glass tunnel.
    void CheckPassengerMoved(const Ref<Passenger>& passenger);

    bool IsRemoved() const { return pinRemoved_; }
    const std::vector<Ref<Slot>>& BlockedSlots() const { return blockedSlots_; }

    /// Holds the rod, and is laid along the pin's direction.
    Ref<Object> model;
    /// Lays a rod over that many cells.
    std::function<void(int cells)> fitLength;

private:
    void OnCharacterMoved(Ref<Passenger> passenger, Ref<Slot> slot);
    void RemovePin();

    Ref<Level> level_;
    PinObstacleData data_;
    std::vector<Ref<Slot>> blockedSlots_;
    Ref<Passenger> targetPassenger_;
    Ref<GlassTunnel> behindGlassTunnel_;
    bool pinRemoved_ = false;
};

Ref<PinObstacle> BuildPinObstacle(const Target& parent);
/// The kind's descriptor, in the game's own list.
ObstacleModule PinObstacleModule();

}  // namespace game
