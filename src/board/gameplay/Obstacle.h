#pragma once

#include "Prelude.h"
#include "board/slots/IGridObject.h"

namespace game {

class Level;
class Passenger;
class Slot;
struct CellConfig;

/// The game's own kinds, each with its module in `BuiltInObstacles()`; `kObstacleKindCount` (`ObstacleModule.h`)
/// counts them up to the last, and a kind beyond them is registered by name.
enum class ObstacleKind { Stanchion, Chain, Bridge, Tunnel, GlassTunnel, Pin, Moving, LockedArea, Conveyor };

/// What the board asks of anything that a cell's record builds on the grid. Each subclass names its `kKind`.
class Obstacle : public GridObject {
public:
    explicit Obstacle(ObstacleKind kind) : kind_(kind) {}
    ObstacleKind Kind() const { return kind_; }

    /// Once every cell, passenger and exit of the stage exists.
    virtual void InitConfig(Ref<Level> /*level*/) {}
    /// Takes the slots it covers out of the stage's walkable list, after all obstacles are configured.
    virtual void RemoveBlockedSlots() {}
    /// A booster has lifted this passenger into a bus, which raises none of the events of a move.
    virtual void OnPassengerPicked(Ref<Passenger> /*passenger*/) {}
    /// The move of this passenger from that slot is being taken back. A locked area is given no slot.
    virtual void UndoPassenger(Ref<Passenger> /*passenger*/, Ref<Slot> /*slot*/) {}
    /// Whether it shuts this passenger away from what happens on the open board, as a closed locked area does.
    virtual bool IsHoldingClosed(const Ref<Passenger>& /*passenger*/) const { return false; }

    /// The record of the cell it is anchored on, set together with the grid index.
    std::shared_ptr<CellConfig> cellConfig;

private:
    ObstacleKind kind_;
};

}  // namespace game
