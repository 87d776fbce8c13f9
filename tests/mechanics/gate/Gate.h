#pragma once
// An obstacle of the tests' own: its folder, its one module and a level file that names it, with no file of the game
// touched.

#include "Prelude.h"
#include "board/gameplay/ObstacleModule.h"
#include "platform/json/Records.h"

namespace game {

/// The gate's fields in a level file, under "obstacleFields": {"Gate": {...}} of the cell it closes.
struct GateData {
    /// How many passengers must leave before it opens.
    int Count = 0;
    JSON_FIELDS(Count)
};

/// A gate over its cell, which shuts the cell's passenger in until `Count` passengers have left the board. An undone
/// move counts its passenger back while the gate is still shut.
class Gate : public Obstacle {
public:
    static inline const ObstacleKind kKind = RegisterObstacleKind("Gate");
    Gate() : Obstacle(kKind) {}

    void InitConfig(Ref<Level> level) override;
    void RemoveBlockedSlots() override;
    void OnPassengerPicked(Ref<Passenger> passenger) override { Count(passenger); }
    void UndoPassenger(Ref<Passenger> passenger, Ref<Slot> slot) override;

    bool IsOpen() const { return open_; }
    int Remaining() const { return data_.Count - int(counted_.size()); }

private:
    void Count(const Ref<Passenger>& passenger);
    void Open();

    Ref<Level> level_;
    Ref<Slot> slot_;
    GateData data_;
    std::vector<Ref<Passenger>> counted_;
    bool open_ = false;
};

ObstacleModule GateModule();

}  // namespace game
