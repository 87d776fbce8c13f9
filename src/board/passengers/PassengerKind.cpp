/*
 * Holds the behaviour shared by all kinds of passenger. Availability, walking and sitting all
 * become a mesh state, and ShowState turns that state into a mesh, an animation switch, the
 * permission to move and the height of the accessories. EnterGame has to come first, as nearly
 * everything here reaches through the passenger it stores.
 */
#include "board/passengers/PassengerKind.h"

#include "board/passengers/Passenger.h"
#include "board/passengers/PassengerAnimations.h"
#include "board/passengers/PassengerModel.h"
#include "board/passengers/PassengerVisuals.h"

namespace game {

void PassengerKind::ExitGame(bool needDisable) {
    if (needDisable) passenger_->SetActive(false);
    // The accessories hang on the figure and the surroundings on the passenger's object; both
    // outlive this component and would show on the next kind if left.
    if (accessories_) accessories_->Destroy();
    if (surroundings_) surroundings_->Destroy();
    Visuals().SetDisguise(std::nullopt);
    Destroy();
}

void PassengerKind::InitConfig(const PassengerConfig& /*passengerConfig*/, const ColorDetail& /*colors*/) {
    // The qualified call skips a kind's own SetAsNotAvailable during setup, though the
    // SetMeshByState inside it is still virtual.
    PassengerKind::SetAsNotAvailable();
}

void PassengerKind::SetMeshByState(PassengerMeshState state) {
    if (state != passengerMeshState_) ShowState(state);
}

void PassengerKind::SetAsAvailable() {
    // Tested before the state changes below, so only a passenger that was blocked until now hops;
    // a repeated call does not.
    if (passengerMeshState_ == PassengerMeshState::Idle_Not_Available) passenger_->characterAnimations->Hop();
    Visuals().SetAvailable(true);
    SetMeshByState(PassengerMeshState::Idle_Available);
}

void PassengerKind::SetAsNotAvailable() {
    Visuals().SetAvailable(false);
    SetMeshByState(PassengerMeshState::Idle_Not_Available);
}

void PassengerKind::ShowState(PassengerMeshState state) {
    passengerMeshState_ = state;
    if (state == PassengerMeshState::None) return Log::Error("PassengerMeshState not implemented: None");
    // Running and sitting leave the permission as it was.
    if (state == PassengerMeshState::Idle_Available) canMove_ = true;
    if (state == PassengerMeshState::Idle_Not_Available) canMove_ = false;
    if (state == PassengerMeshState::Sitting) Visuals().SetAvailable(true);

    Visuals().SetStaticMesh(MeshFor(state));
    Visuals().EnableDisableAnimations(state == PassengerMeshState::Running);
    // A dozing head lies 0.17 lower, so the accessories move to y = -0.17; an upright pose brings
    // them back to 0.
    if (accessories_) accessories_->SetLocalPosition({0, -HeadDropFor(state), 0});
}

MeshPtr PassengerKind::MeshFor(PassengerMeshState state) const {
    if (state == PassengerMeshState::Idle_Not_Available) return figure::Dozing();
    return state == PassengerMeshState::Sitting ? figure::Sitting() : figure::Standing();
}

float PassengerKind::HeadDropFor(PassengerMeshState state) const {
    if (state == PassengerMeshState::Idle_Not_Available) return figure::kDozingSlump;
    return state == PassengerMeshState::Sitting ? figure::kSittingSlump : 0;
}

PassengerVisuals& PassengerKind::Visuals() const {
    return *passenger_->characterVisuals;
}

Ref<Object> PassengerKind::Accessories() {
    if (!accessories_) {
        accessories_ = Object::Create("Accessories", Visuals().figure);
        // ShowState had nothing to move if the state was set earlier, so a late first use catches
        // up here.
        accessories_->SetLocalPosition({0, -HeadDropFor(passengerMeshState_), 0});
    }
    return accessories_;
}

Ref<Object> PassengerKind::Surroundings() {
    if (!surroundings_) surroundings_ = Object::Create("Surroundings", this);
    return surroundings_;
}

}  // namespace game
