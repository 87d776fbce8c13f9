/*
 * Splits what a passenger does by its kind into one interface for all kinds and small ones for the
 * special kinds. Passenger holds the behaviour, forwards the common calls to it and reaches a
 * special interface through As, which is empty for any other kind. A new behaviour gets EnterGame
 * and then InitConfig; when the kind changes, the old one gets ExitGame first.
 */
#pragma once
// What a passenger asks of its kind, and what the board asks of the special kinds.

#include "Prelude.h"

namespace game {

class Passenger;
class Slot;
struct ColorDetail;
struct PassengerConfig;

enum class PassengerMeshState { None, Idle_Available, Idle_Not_Available, Running, Sitting };
// Starts at 1, so holding_hands is 2 and a zero is no reason at all.
enum class PassengerMoveReason : int { tap = 1, holding_hands };

/// What differs between the kinds of passenger. `PassengerKind` implements it for all of them.
class IPassengerBehaviour {
public:
    virtual ~IPassengerBehaviour() = default;

    // The passenger has already stored its new type and this behaviour when the call comes.
    virtual void EnterGame(Ref<Passenger> passenger) = 0;
    /// The behaviour is destroyed by this; `needDisable` hides the passenger too.
    virtual void ExitGame(bool needDisable) = 0;
    // Can come more than once for the same behaviour, as Reinitialize runs it again on a passenger
    // already set up.
    virtual void InitConfig(const PassengerConfig& passengerConfig, const ColorDetail& colors) = 0;
    virtual void StartMovingPath() = 0;
    virtual void SetMeshByState(PassengerMeshState state) = 0;
    /// A kind may refuse and stay unavailable.
    virtual void SetAsAvailable() = 0;
    virtual void SetAsNotAvailable() = 0;
    virtual void SitOnBus() = 0;
    virtual bool CanMove() const = 0;
};

class IPassengerBombBehaviour {
public:
    virtual ~IPassengerBombBehaviour() = default;
    virtual void UndoBomb() = 0;
    virtual void UndoTick() = 0;
    virtual void DifuseBomb() = 0;
};

class IPassengerChainedBehaviour {
public:
    virtual ~IPassengerChainedBehaviour() = default;
    virtual void Unchain() = 0;
    virtual void Chain() = 0;
};

class IPassengerCurtainBehaviour {
public:
    virtual ~IPassengerCurtainBehaviour() = default;
    virtual bool IsCurtained() const = 0;
    virtual void DisableCurtains() = 0;
};

class IPassengerFrozenBehaviour {
public:
    virtual ~IPassengerFrozenBehaviour() = default;
    virtual bool IsFrozen() const = 0;
    virtual void ReduceIceTimer() = 0;
    virtual void RenderActivatedFrozenState() = 0;
    virtual void UndoFreeze() = 0;
    virtual void DisableFreeze() = 0;
};

class IPassengerHoldingBehaviour {
public:
    virtual ~IPassengerHoldingBehaviour() = default;
    virtual void SetSlot(Ref<Slot> slot) = 0;
    virtual void Undo() = 0;
    virtual void ForceAsAvailable() = 0;
    virtual std::vector<Ref<Slot>> GetHoldedSlots() const = 0;
};

class IPassengerSpreadingBehaviour {
public:
    virtual ~IPassengerSpreadingBehaviour() = default;
    virtual void UndoSpreadingBomb() = 0;
    virtual void UndoSpreadingTick() = 0;
    virtual void DifuseSpreadingBomb() = 0;
};

class IPassengerSpreadingIvyBehaviour {
public:
    virtual ~IPassengerSpreadingIvyBehaviour() = default;
    virtual bool IsEntangled() const = 0;
    virtual void ReduceIvyTimer() = 0;
    // Has the same name as the method in IPassengerFrozenBehaviour, so a class that implements
    // both interfaces overrides both with one function.
    virtual void RenderActivatedFrozenState() = 0;
    virtual void UndoEntangled() = 0;
    virtual void DisableEntangled() = 0;
};

class IPassengerKeyBehaviour {
public:
    virtual ~IPassengerKeyBehaviour() = default;
    // Has to be called before the passenger changes kind, since ExitGame destroys the behaviour.
    virtual void UnlockChain() = 0;
};

class IPassengerWoodKeyBehaviour {
public:
    virtual ~IPassengerWoodKeyBehaviour() = default;
    virtual void UnlockWoodKey() = 0;
};

}  // namespace game
