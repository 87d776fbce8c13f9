/*
 * Shows a passenger with one arm held out for as long as its record has a positive tape length.
 * HandPoint gives the same hand position in the world, so that the tape can end there.
 */
#include "mechanics/stanchion/PassengerStanchion.h"

#include "art/KeptModels.h"
#include "board/passengers/Passenger.h"
#include "board/passengers/PassengerModel.h"

namespace game {
namespace {

constexpr float kReach = 0.72f;
constexpr float kHandHeight = 0.6f;

FigurePose Holding(bool leftHand, bool awake) {
    FigurePose pose = awake ? FigurePose{} : figure::DozingPose();
    (leftHand ? pose.leftHand : pose.rightHand) = {leftHand ? -kReach : kReach, kHandHeight, -0.05f};
    return pose;
}

const MeshPtr& HoldingMesh(bool leftHand, bool awake) {
    // Keyed by hand and wakefulness, so at most four meshes are built.
    static art::KeptModels<std::pair<bool, bool>> meshes(
        [](const std::pair<bool, bool>& pose) { return figure::Build(Holding(pose.first, pose.second)); });
    return meshes.Get({leftHand, awake});
}

}  // namespace

// The offset has to match the one in Holding, or the tape would miss the hand. At yaw 0 the right
// hand is 0.72 to the +x side and 0.6 up.
Vec3 PassengerStanchion::HandPoint(Vec3 standingPosition, bool leftHand, float yaw) {
    return standingPosition + Euler(Vec3(0, yaw, 0)) * Vec3(leftHand ? -kReach : kReach, kHandHeight, -0.05f);
}

void PassengerStanchion::LetGo() {
    // The length is written before the state is shown again, because MeshFor reads it through
    // IsHolding.
    GetPassenger()->passengerConfig.stanchionData.stanchionLength = -1;
    ShowState(MeshState());
}

bool PassengerStanchion::IsHolding() const {
    return GetPassenger()->passengerConfig.stanchionData.stanchionLength > 0;
}

MeshPtr PassengerStanchion::MeshFor(PassengerMeshState state) const {
    const bool isIdle = state == PassengerMeshState::Idle_Available || state == PassengerMeshState::Idle_Not_Available;
    if (!isIdle || !IsHolding()) return PassengerKind::MeshFor(state);
    const bool leftHand = GetPassenger()->passengerConfig.stanchionData.leftHand;
    return HoldingMesh(leftHand, state == PassengerMeshState::Idle_Available);
}

}  // namespace game
