// The calls that reach a passenger's behaviour only when it is of the kind that they are meant for.

#include "board/passengers/Passenger.h"

namespace game {
namespace {

// Looks up the passenger's behaviour of the class that the member pointer belongs to and calls the
// method on it. `Kind` is deduced from that pointer, so the method named at the call also chooses
// the behaviour. A passenger without that behaviour is left alone, so callers need no test first.
template <class Kind, class... Args>
void Tell(const Passenger& passenger, void (Kind::*operation)(Args...), Args... args) {
    if (const Ref<Kind> kind = passenger.As<Kind>()) ((*kind).*operation)(args...);
}

// The counterpart of `Tell` for questions: a passenger that lacks the behaviour answers false, so
// one that cannot freeze counts as not frozen.
template <class Kind>
bool Ask(const Passenger& passenger, bool (Kind::*query)() const) {
    const Ref<Kind> kind = passenger.As<Kind>();
    // The test of `kind` must come first, as the query is called through it.
    return kind && ((*kind).*query)();
}

}  // namespace

void Passenger::SetSlot(Ref<Slot> slot) {
    Tell(*this, &IPassengerHoldingBehaviour::SetSlot, slot);
}

void Passenger::UndoCharactersUnchained() {
    // The list is emptied before the first neighbour is told, so a second undo finds nothing to
    // chain again, and anything added to the member meanwhile is not visited by this loop.
    for (const Ref<Passenger>& neighbour : std::exchange(listCharactersUnchained_, {})) {
        // A neighbour that already sits in the bus stays unchained, though it has left the list
        // too.
        if (!neighbour->isInBus) Tell(*neighbour, &IPassengerChainedBehaviour::Chain);
    }
}

void Passenger::Unchain() {
    Tell(*this, &IPassengerChainedBehaviour::Unchain);
}

void Passenger::UndoCharacterBomb() {
    Tell(*this, &IPassengerBombBehaviour::UndoBomb);
}

void Passenger::UndoTickBomb() {
    Tell(*this, &IPassengerBombBehaviour::UndoTick);
}

void Passenger::UndoCharacterSpreading() {
    Tell(*this, &IPassengerSpreadingBehaviour::UndoSpreadingBomb);
}

void Passenger::UndoTickSpreading() {
    Tell(*this, &IPassengerSpreadingBehaviour::UndoSpreadingTick);
}

bool Passenger::IsFrozen() const {
    return Ask(*this, &IPassengerFrozenBehaviour::IsFrozen);
}

void Passenger::ReduceIceTimer() {
    Tell(*this, &IPassengerFrozenBehaviour::ReduceIceTimer);
}

void Passenger::RenderActivatedFrozenState() {
    Tell(*this, &IPassengerFrozenBehaviour::RenderActivatedFrozenState);
}

void Passenger::UndoFreeze() {
    // Once the passenger is in the bus, the undo leaves its ice as it is; `UndoEntangled` keeps
    // the same rule for ivy.
    if (!isInBus) Tell(*this, &IPassengerFrozenBehaviour::UndoFreeze);
}

bool Passenger::IsEntangled() const {
    return Ask(*this, &IPassengerSpreadingIvyBehaviour::IsEntangled);
}

void Passenger::ReduceIvyTimer() {
    Tell(*this, &IPassengerSpreadingIvyBehaviour::ReduceIvyTimer);
}

void Passenger::RenderActivatedEntangledState() {
    Tell(*this, &IPassengerSpreadingIvyBehaviour::RenderActivatedFrozenState);
}

void Passenger::UndoEntangled() {
    if (!isInBus) Tell(*this, &IPassengerSpreadingIvyBehaviour::UndoEntangled);
}

bool Passenger::IsCurtained() const {
    return Ask(*this, &IPassengerCurtainBehaviour::IsCurtained);
}

void Passenger::UnlockChain() {
    Tell(*this, &IPassengerKeyBehaviour::UnlockChain);
}

void Passenger::UnlockWoodKey() {
    Tell(*this, &IPassengerWoodKeyBehaviour::UnlockWoodKey);
}

// Passes through the kinds of restraint in turn. One passenger may have several of them or none,
// and each step that finds no matching behaviour does nothing.
void Passenger::ShedRestraints() {
    Tell(*this, &IPassengerCurtainBehaviour::DisableCurtains);
    Tell(*this, &IPassengerBombBehaviour::DifuseBomb);
    Tell(*this, &IPassengerSpreadingBehaviour::DifuseSpreadingBomb);
    Tell(*this, &IPassengerFrozenBehaviour::DisableFreeze);
    Tell(*this, &IPassengerSpreadingIvyBehaviour::DisableEntangled);
    UnlockChain();
    UnlockWoodKey();
}

}  // namespace game
