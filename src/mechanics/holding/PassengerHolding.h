#pragma once

#include "Prelude.h"
#include "board/level/LevelEnums.h"
#include "board/passengers/PassengerKind.h"

namespace game {

class Level;

/// A passenger who holds the hand of its neighbour on the left, on the right or both. Sending one sends those it
/// holds, and theirs in turn; a partner that can move makes its holder available too. Its arms reach out to the
/// partners that stand beside it.
class PassengerHolding final : public PassengerKind, public IPassengerHoldingBehaviour {
public:
    void ExitGame(bool needDisable) override;
    void InitConfig(const PassengerConfig& passengerConfig, const ColorDetail& colors) override;
    /// Pulls its partners along, on its first move only.
    void StartMovingPath() override;
    /// Applied even when it is the current state, as the neighbours may have changed.
    void SetMeshByState(PassengerMeshState state) override;
    void SetAsAvailable() override;
    void SetAsNotAvailable() override;

    void SetSlot(Ref<Slot> slot) override { passengerSlot_ = slot; }
    void Undo() override;
    void ForceAsAvailable() override;
    /// The slots on which its partners still stand; one whom a conveyor carried there since is nobody's partner.
    std::vector<Ref<Slot>> GetHoldedSlots() const override;

    /// Takes the hands of the neighbours that stand beside it now, of whatever kind; only those of this kind hold
    /// back, and pull their own partners along.
    void GetPassengersConnections();
    /// The greyed look of a holder that cannot be reached yet, as inside a closed area: its hands reach to the cells
    /// beside it that the level file fills, whoever stands there now, and no partner makes it available.
    void SetMeshNotAvailableForce();

    const std::vector<Ref<Passenger>>& Partners() const { return passengersConnections_; }

protected:
    MeshPtr MeshFor(PassengerMeshState state) const override;

private:
    bool Holds(RotationEnum side) const;
    Ref<Level> OwnLevel() const;
    /// The passenger standing beside it on that side, if any.
    Ref<Passenger> PassengerBeside(RotationEnum side) const;
    bool IsPartnerFree(RotationEnum side) const;
    /// Whether the level file has passengers on the cell beside its own, on that side.
    bool IsFilledInFile(RotationEnum side) const;
    MeshPtr HandsMesh(bool left, bool right, bool isAvailable) const;

    std::vector<RotationEnum> handsConnections_;
    Ref<Slot> passengerSlot_;
    std::vector<Ref<Slot>> slotsConnections_;
    std::vector<Ref<Passenger>> passengersConnections_;
    bool isMoved_ = false;
    bool isAvailableForced_ = false;
    /// Its hands follow the level file's cells rather than the board's, until it takes its partners' hands.
    bool handsFromFile_ = false;
};

}  // namespace game
