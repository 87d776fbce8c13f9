#pragma once

#include "Prelude.h"
#include "board/passengers/IPassengerBehaviour.h"

namespace game {

class PassengerVisuals;

/// The base of every kind of passenger: a component that lives on the passenger for as long as it is of that kind.
/// As it stands it behaves like a plain passenger, so a kind overrides only its own rule, adds its kind interface,
/// and hangs what it wears or carries on `Accessories()`. It is listed in `PassengerFactory.cpp`.
class PassengerKind : public Component, public IPassengerBehaviour {
public:
    void EnterGame(Ref<Passenger> passenger) override { passenger_ = passenger; }
    void ExitGame(bool needDisable) override;
    void InitConfig(const PassengerConfig& passengerConfig, const ColorDetail& colors) override;
    void StartMovingPath() override { SetMeshByState(PassengerMeshState::Running); }
    /// Does nothing when that state is already shown.
    void SetMeshByState(PassengerMeshState state) override;
    void SetAsAvailable() override;
    void SetAsNotAvailable() override;
    void SitOnBus() override { SetMeshByState(PassengerMeshState::Sitting); }
    bool CanMove() const override { return canMove_; }

    const Ref<Passenger>& GetPassenger() const { return passenger_; }
    PassengerMeshState MeshState() const { return passengerMeshState_; }

protected:
    /// Shows a state even when it is the current one.
    void ShowState(PassengerMeshState state);
    /// The figure that stands or sits in that state; see `PassengerModel.h` for making other poses.
    virtual MeshPtr MeshFor(PassengerMeshState state) const;
    /// How far that figure's head lies below an upright one's; `Accessories()` follows it down.
    virtual float HeadDropFor(PassengerMeshState state) const;

    PassengerVisuals& Visuals() const;
    /// The parent of what this kind wears. It bobs and turns with the figure, is made on first use and goes with the
    /// kind.
    Ref<Object> Accessories();
    /// The same for what stands still around the figure, such as a block of ice.
    Ref<Object> Surroundings();

private:
    Ref<Passenger> passenger_;
    PassengerMeshState passengerMeshState_ = PassengerMeshState::None;
    bool canMove_ = false;
    Ref<Object> accessories_;
    Ref<Object> surroundings_;
};

/// The plain passenger.
class PassengerNormal final : public PassengerKind {};

}  // namespace game
