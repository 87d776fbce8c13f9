#pragma once

#include "Prelude.h"
#include "board/passengers/PassengerKind.h"

namespace game {

/// A passenger who holds the end of a stanchion's tape, with one arm held out towards the post, until it leaves.
class PassengerStanchion final : public PassengerKind {
public:
    /// Where the tape ends, for a holder standing there turned by that yaw.
    static Vec3 HandPoint(Vec3 standingPosition, bool leftHand, float yaw);

    /// It has let go of its tape for good, and stands like anybody else.
    void LetGo();
    bool IsHolding() const;

protected:
    MeshPtr MeshFor(PassengerMeshState state) const override;
};

}  // namespace game
