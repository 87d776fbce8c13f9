#pragma once

#include "Prelude.h"
#include "board/gameplay/Obstacle.h"
#include "board/gameplay/ObstacleModule.h"
#include "board/level/PassengerConfig.h"

namespace game {

class PassengerFactory;

/// The barrier tape from a post to the passenger who holds its end.
class StanchionTape : public Component {
public:
    /// Stretches it from the post to that point.
    void SetLength(Vec3 from, Vec3 to);
    /// Lets it snap back into the post.
    void ReleaseTape();

    Ref<Object> band;
};

/// A post whose tapes, each held by a passenger, close the cells beneath them. A tape is let go when its holder
/// leaves, and never comes back in that stage.
class Stanchion : public Obstacle {
public:
    static constexpr ObstacleKind kKind = ObstacleKind::Stanchion;
    Stanchion() : Obstacle(kKind) {}

    void InitConfig(Ref<Level> level) override;
    void RemoveBlockedSlots() override;
    void OnPassengerPicked(Ref<Passenger> passenger) override;

    /// Places the next waiting holder on that cell; empty when the cell is missing or taken, or nobody waits.
    Ref<Passenger> AddCharacterToSlot(const Ref<Slot>& slot);
    /// Lets go of the tape whose holder stood on that slot.
    void ReleaseStanchion(const Ref<Passenger>& passenger, const Ref<Slot>& slot);

    /// The holders' cells, one for each tape, in the order of the records.
    const std::vector<Ref<Slot>>& SlotsToPlaceCharacters() const { return slotToPlaceCharacters_; }

    /// Set by the template; each tape is a copy of it.
    std::function<Ref<StanchionTape>(const Ref<Object>& parent)> buildTape;

private:
    void OnCharacterMoved(Ref<Passenger> passenger, Ref<Slot> slot);

    Ref<Level> level_;
    Ref<PassengerFactory> passengerFactory_;
    /// Tape records whose holder is still to be placed, the first in line first.
    std::deque<PassengerConfig> passengersConfig_;
    std::vector<Ref<Slot>> slotToPlaceCharacters_;
    /// Who was placed on each of those cells, for a booster that lifts a holder off.
    std::vector<Ref<Passenger>> holders_;
};

Ref<Stanchion> BuildStanchion(const Target& parent);
/// The kind's descriptor, in the game's own list.
ObstacleModule StanchionModule();

}  // namespace game
