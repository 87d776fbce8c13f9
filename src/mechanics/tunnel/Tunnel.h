#pragma once

#include "Prelude.h"
#include "board/gameplay/Obstacle.h"
#include "board/gameplay/ObstacleModule.h"
#include "board/level/PassengerConfig.h"

namespace game {

class PassengerFactory;

/// A one-cell hut that holds a queue of passengers and lets them out, one at a time, onto the free cell in front of
/// it. Its own cell is never a slot. An undo of the move that freed the front cell takes the newcomer back in.
class Tunnel : public Obstacle {
public:
    static constexpr ObstacleKind kKind = ObstacleKind::Tunnel;
    Tunnel() : Obstacle(kKind) {}

    /// Faces its cell's orientation and takes the queue from its record.
    void InitConfig(Ref<Level> level) override;
    /// The passenger let out, if the front slot was free and somebody was queued.
    Ref<Passenger> AddCharacterToSlot(float moveCharacterDuration);
    /// Takes the passenger on the front slot back in, at the head of the queue, as the record that it now carries:
    /// those released before it may have left for good, straight into a bus or lifted by the pick.
    void RemoveCharacterFromSlot();
    /// Drops the first queued record of that colour; false when there is none.
    bool RemoveCharacterOfColor(ColorEnum colorToRemove);
    /// Those still to come out, the next first; none of them stands on the board yet.
    const std::deque<PassengerConfig>& QueuedPassengers() const { return passengersConfig_; }

    int PassengersLeft() const { return int(passengersConfig_.size()); }
    /// Where its passengers come out; empty when no slot lies in front of it.
    Ref<Slot> FrontSlot() const { return slotToPlaceCharacters_; }

    Ref<Object> model;
    Ref<WorldLabel> textCharactersLeft;
    /// Plays as a passenger comes out.
    std::function<void()> feelRelease;

private:
    void ShowCount();

    Ref<PassengerFactory> passengerFactory_;
    Ref<Slot> slotToPlaceCharacters_;
    std::deque<PassengerConfig> passengersConfig_;
    /// How many of those let out have not been taken back in.
    int released_ = 0;
};

Ref<Tunnel> BuildTunnel(const Target& parent);
/// The kind's descriptor, in the game's own list.
ObstacleModule TunnelModule();

/// Walks a passenger that a tunnel holds onto the slot that it already stands on in the board's eyes, under the
/// tunnel's object. With `grows` it has just been made and grows from nothing; with `straightens` it looks ahead again
/// once it is there. A tap may send it off before it arrives, and then its own walk takes over.
void WalkOutOfTunnel(const Ref<Passenger>& passenger, const Ref<Object>& tunnel, const Ref<Slot>& slot, float seconds,
                     bool grows, bool straightens);

}  // namespace game
