#pragma once

#include "Prelude.h"
#include "board/gameplay/Obstacle.h"
#include "board/gameplay/ObstacleModule.h"
#include "board/level/PassengerConfig.h"

namespace game {

class PassengerFactory;

/// A clear tube over a straight run of cells, whose queue stands in line inside it. Only the passenger at the mouth
/// can be tapped; whenever the mouth is free, everybody steps up one cell and the back fills from the queue.
class GlassTunnel : public Obstacle {
public:
    static constexpr ObstacleKind kKind = ObstacleKind::GlassTunnel;
    GlassTunnel() : Obstacle(kKind) {}

    /// Takes the run along its cell's orientation and the queue from its record.
    void InitConfig(Ref<Level> level) override;
    /// The inside of the tube is nobody's way; the mouth is an ordinary cell.
    void RemoveBlockedSlots() override;
    /// Steps the queue up when the mouth is free, and returns the passengers that this made.
    std::vector<Ref<Passenger>> AddCharacterToSlot(float moveCharacterDuration);
    /// Undoes one step: the passenger at the back goes into the queue again, as the record that it now carries, and
    /// the others step back from the mouth.
    void RemoveCharacterFromSlot();
    /// Drops the first queued record of that colour; false when there is none.
    bool RemoveCharacterOfColor(ColorEnum colorToRemove);
    /// Those still to come out, the next first; none of them stands on the board yet.
    const std::deque<PassengerConfig>& QueuedPassengers() const { return passengersConfig_; }

    /// Those queued and those inside, leaving out the one at the mouth.
    int GetPassengerCountInTunnel() const;
    /// The cells from the back to the mouth.
    const std::vector<Ref<Slot>>& RunSlots() const { return slotsToPlaceCharacters_; }
    Ref<Slot> ExitSlot() const { return slotsToPlaceCharacters_.empty() ? nullptr : slotsToPlaceCharacters_.back(); }
    /// The passenger most recently put at the mouth.
    Ref<Passenger> LastPassenger() const { return lastPassenger_; }

    Ref<Object> model;
    Ref<WorldLabel> textCharactersLeft;
    /// Shapes the tube to a run of that many cells.
    std::function<void(int cells)> fitLength;

private:
    void PutOnCell(const Ref<Passenger>& passenger, size_t cell, float seconds, bool grows);
    void ShowCount();

    Ref<Level> level_;
    Ref<PassengerFactory> passengerFactory_;
    std::vector<Ref<Slot>> slotsToPlaceCharacters_;
    std::deque<PassengerConfig> passengersConfig_;
    /// How many of those made have not been taken back in.
    int released_ = 0;
    Ref<Passenger> lastPassenger_;
};

Ref<GlassTunnel> BuildGlassTunnel(const Target& parent);
/// The kind's descriptor, in the game's own list.
ObstacleModule GlassTunnelModule();

}  // namespace game
