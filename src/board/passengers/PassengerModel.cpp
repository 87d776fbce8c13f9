/*
 * Builds the passenger's meshes and the object tree that carries them. A FigurePose goes through
 * Build, which lathes the body, limbs and head and then lays the face on the head's skin; the
 * named poses keep their result in statics shared by all figures. BuildPassenger puts root, model
 * and figure inside one another and wires the visuals and animations to them.
 */
#include "board/passengers/PassengerModel.h"

#include "art/Models.h"
#include "board/passengers/Passenger.h"
#include "board/passengers/PassengerAnimations.h"
#include "board/passengers/PassengerVisuals.h"

namespace game {
namespace figure {
namespace {

constexpr Color kInk = Color::Hex(0x1B1D3A);
constexpr Color kLimbShade{0.93f, 0.93f, 0.93f};
constexpr Color kShoeShade{0.6f, 0.6f, 0.66f};
/// The face looks up, as the board is seen from above.
constexpr float kFaceTilt = 34;

/// A curved stroke like a smile.
void AddArc(art::MeshBuilder& builder, float halfWidth, float depth, float thickness) {
    // Three quads join the ends at z = 0 to a flat middle at z = -depth. Since +z runs up the
    // face, the ends point up and the stroke smiles. The 0.004 lifts it off the skin, so that the
    // two surfaces don't flicker.
    const Vec3 low{0, 0.004f, -depth};
    const Vec3 pen{0, 0, thickness};
    const Vec3 left{-halfWidth, 0.004f, 0};
    const Vec3 right{halfWidth, 0.004f, 0};
    const Vec3 lowLeft = low + Vec3(-halfWidth * 0.45f, 0, 0);
    const Vec3 lowRight = low + Vec3(halfWidth * 0.45f, 0, 0);
    builder.Face({left, left + pen, lowLeft + pen, lowLeft})
        .Face({lowLeft, lowLeft + pen, lowRight + pen, lowRight})
        .Face({lowRight, lowRight + pen, right + pen, right});
}

void AddFace(art::MeshBuilder& builder, Vec3 head, Eyes eyes) {
    if (eyes == Eyes::None) return;
    for (const float side : {-1.f, 1.f}) {
        if (eyes == Eyes::Open) {
            OnFace(builder, head, side * 22, 3, {1, 1.2f});
            builder.Paint(kWhite).Disc({0, 0.004f, 0}, 0.128f, 9);
            // The pupil lies above the white, at 0.02 against 0.004, and is shifted towards the
            // middle of the face.
            builder.Paint(kInk).Disc({-side * 0.015f, 0.02f, -0.005f}, 0.072f, 7);
        } else {
            OnFace(builder, head, side * 22, -3);
            AddArc(builder.Paint(kInk), 0.09f, 0.04f, 0.04f);
        }
    }
    // Only open eyes come with a mouth.
    if (eyes == Eyes::Shut) return;
    OnFace(builder, head, 0, -28);
    AddArc(builder.Paint(kInk), 0.1f, 0.055f, 0.045f);
}

void AddArm(art::MeshBuilder& builder, Vec3 shoulder, Vec3 hand) {
    // The lathe grows along +y while a look rotation aims +z, hence the extra 90 degrees of pitch
    // that lays the limb along the reach.
    const Vec3 reach = hand - shoulder;
    const float length = glm::length(reach);
    // The shoulder is buried in the body, so only the hand needs an end.
    builder.Tinted(kLimbShade).Place(shoulder, ToEuler(LookRotation(reach)) + Vec3(90, 0, 0));
    builder.Lathe(Vec3(0), {{0.1f, -0.05f}, {0.12f, length + 0.02f}, {0, length + 0.12f}}, 6).Place();
}

// One cycle over six frames. A foot is off the ground while it swings forward, towards -z, and max
// keeps it on the ground on the way back. Each hand swings against the foot on its side: at frame
// 1 the left foot is at y 0.08 and z -0.29, and the left hand at z 0.29.
FigurePose StridePose(int frame) {
    const float angle = 2 * kPi * float(frame) / kStrideFrames;
    const float swing = std::sin(angle);
    const float step = std::cos(angle);
    return {.leftHand = {-0.5f, 0.55f, 0.34f * swing},
            .rightHand = {0.5f, 0.55f, -0.34f * swing},
            .leftFoot = {-0.16f, std::max(0.f, 0.16f * step), -0.34f * swing},
            .rightFoot = {0.16f, std::max(0.f, -0.16f * step), 0.34f * swing}};
}

}  // namespace

void OnFace(art::MeshBuilder& builder, Vec3 head, float side, float up, Vec2 stretch) {
    // Tips the plane's normal from straight up towards the viewer. It ends 34 + up degrees above
    // level: 37 for an open eye with up = 3, and 6 for the mouth with up = -28.
    const Vec3 euler{kFaceTilt + up - 90, -side, 0};
    builder.Place(head + Euler(euler) * kUp * kHeadRadius, euler, {stretch.x, 1, stretch.y});
}

MeshPtr Build(const FigurePose& pose) {
    // Slump lowers shoulders and head together, while hands and feet stay where the pose puts
    // them. It has to stay below 0.24, or the body's third ring, at 0.48 - slump, would sink to
    // the second one at 0.24.
    const float shoulders = 0.66f - pose.slump;
    const Vec3 head = kHead - Vec3(0, pose.slump, 0);

    art::MeshBuilder builder;
    builder.Lathe(Vec3(0), {{0.22f, 0.08f}, {0.36f, 0.24f}, {0.35f, shoulders - 0.18f}, {0.2f, shoulders + 0.12f}}, 10);
    builder.Sphere(head, kHeadRadius, 12);
    AddArm(builder, {-0.27f, shoulders, 0}, pose.leftHand);
    AddArm(builder, {0.27f, shoulders, 0}, pose.rightHand);
    for (const Vec3 foot : {pose.leftFoot, pose.rightFoot}) {
        builder.Tinted(kShoeShade).Place(foot, Vec3(0), {1, 1, 1.9f});
        builder.Lathe({0, 0, -0.05f}, {{0.14f, 0}, {0.11f, 0.11f}, {0, 0.15f}}, 6);
    }
    AddFace(builder, head, pose.eyes);
    return builder.Build();
}

FigurePose DozingPose() {
    return {.leftHand = {-0.36f, 0.28f, -0.14f},
            .rightHand = {0.36f, 0.28f, -0.14f},
            .eyes = Eyes::Shut,
            .slump = kDozingSlump};
}

const MeshPtr& Standing() {
    // Built on first use and shared. Fidget compares mesh pointers with this one to decide on
    // blinking, so a figure with its own copy of the pose would not blink.
    static const MeshPtr mesh = Build({});
    return mesh;
}

const MeshPtr& Blinking() {
    // Only the eyes may differ from Standing, as the two are swapped in place.
    static const MeshPtr mesh = Build({.eyes = Eyes::Shut});
    return mesh;
}

const MeshPtr& Dozing() {
    static const MeshPtr mesh = Build(DozingPose());
    return mesh;
}

const MeshPtr& Sitting() {
    static const MeshPtr mesh = Build({.leftHand = {-0.4f, 0.36f, -0.14f},
                                       .rightHand = {0.5f, 0.78f, -0.2f},
                                       .leftFoot = {-0.16f, 0.08f, -0.15f},
                                       .rightFoot = {0.16f, 0.08f, -0.15f},
                                       .slump = kSittingSlump});
    return mesh;
}

const MeshPtr& Striding(int frame) {
    // The first call builds all six frames at once, so no later frame of a run has to wait for a
    // mesh.
    static const std::array<MeshPtr, kStrideFrames> meshes = [] {
        std::array<MeshPtr, kStrideFrames> built;
        for (int i = 0; i < kStrideFrames; ++i) built[i] = Build(StridePose(i));
        return built;
    }();
    // Frame 10 shows mesh 4. The frame must not be negative: the remainder would be negative too,
    // and at() would throw.
    return meshes.at(frame % kStrideFrames);
}

}  // namespace figure

Ref<MeshRenderer> BuildPassengerModel(const Target& parent, Color paint) {
    return art::Piece(parent, "Figure", figure::Standing(), {.color = paint});
}

Ref<Passenger> BuildPassenger(const Target& parent) {
    // A plain disc, as a hundred soft shadows would cost more than all the tiles.
    static const MeshPtr shadow = art::MeshBuilder().Disc({0.05f, 0.03f, 0}, 0.45f, 12).Build();
    const Ref<Object> root = Object::Create("Passenger", parent);
    // Low and shallow, so that it takes no tap meant for the one behind; it stays clear of its origin, from which the
    // slot below is looked for.
    root->Add<BoxCollider>(Vec3(1.1f, 1.1f, 0.6f), Vec3(0, 0.6f, 0));

    const Ref<Passenger> passenger = root->Add<Passenger>();
    // Movement turns the model while PassengerAnimations overwrites the pose of the figure inside
    // it each frame; on a single object the two would undo each other.
    passenger->model = Object::Create("Model", root);
    passenger->characterVisuals = root->Add<PassengerVisuals>();
    passenger->characterVisuals->figure = BuildPassengerModel(passenger->model, kWhite);
    // Hangs on the root, not on the figure, so it stays on the ground during a hop or stride.
    passenger->characterVisuals->shadow =
        art::Piece(root, "Shadow", shadow, {art::kShadow.WithAlpha(0.2f), Surface::Decal});
    passenger->characterVisuals->SetStaticMesh(figure::Standing());
    passenger->characterAnimations = root->Add<PassengerAnimations>();
    passenger->characterAnimations->visuals = passenger->characterVisuals;
    return passenger;
}

}  // namespace game
