#pragma once
// The passenger's figure. It stands on its origin and faces the viewer, along -z.

#include "Prelude.h"

namespace game {

class Passenger;
namespace art {
class MeshBuilder;
}

enum class Eyes { Open, Shut, None };

/// How a figure holds itself. Hands and feet are points in the figure's space; left is the viewer's.
struct FigurePose {
    Vec3 leftHand{-0.52f, 0.46f, -0.08f};
    Vec3 rightHand{0.52f, 0.46f, -0.08f};
    Vec3 leftFoot{-0.16f, 0, -0.08f};
    Vec3 rightFoot{0.16f, 0, -0.08f};
    Eyes eyes = Eyes::Open;
    /// How far the head has sunk into the shoulders.
    float slump = 0;
};

namespace figure {

/// The centre of an upright figure's head.
inline constexpr Vec3 kHead{0, 1.02f, 0};
inline constexpr float kHeadRadius = 0.39f;
inline constexpr int kStrideFrames = 6;
/// How far the head sinks while dozing and while sitting; what is worn on the head sinks with it.
inline constexpr float kDozingSlump = 0.17f;
inline constexpr float kSittingSlump = 0.12f;

/// Every mesh costs a draw call: keep the result in a `static const MeshPtr`.
MeshPtr Build(const FigurePose& pose);

/// Makes the level plane the skin of the head, at that many degrees to the side and up; its +z is up the face.
void OnFace(art::MeshBuilder& builder, Vec3 head, float side, float up, Vec2 stretch = Vec2(1));

/// Slumped, with its eyes shut.
FigurePose DozingPose();

const MeshPtr& Standing();
const MeshPtr& Blinking();
const MeshPtr& Dozing();
const MeshPtr& Sitting();
/// A frame of the running cycle, which wraps around.
const MeshPtr& Striding(int frame);

}  // namespace figure

/// A standing figure without behaviour, for menus and pictures.
Ref<MeshRenderer> BuildPassengerModel(const Target& parent, Color paint);
Ref<Passenger> BuildPassenger(const Target& parent);

}  // namespace game
