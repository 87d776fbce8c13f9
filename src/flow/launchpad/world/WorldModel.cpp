/*
 * Builds the home screen's 3D scene as one object tree and wires its controllers together. The
 * root carries the scroll controller, the builder and the camera; below it, one scrolled object
 * holds both road and bus, so moving that object leaves the camera where it is. The bus is nested
 * as stand, model, steering and vehicle, which keeps sliding, turning and rocking on separate
 * objects. The scroll controller must exist before the bus is built, because the bus hands it the
 * two exhausts.
 */
#include "flow/launchpad/world/WorldModel.h"

#include "art/Models.h"
#include "art/Scenery.h"
#include "board/buses/BusModel.h"
#include "board/passengers/ColorTables.h"
#include "board/passengers/PassengerModel.h"
#include "flow/launchpad/world/LaunchpadBusController.h"
#include "flow/launchpad/world/LaunchpadScrollController.h"
#include "flow/launchpad/world/LaunchpadWorldAnimator.h"
#include "flow/launchpad/world/LaunchpadWorldBuilder.h"
#include "flow/launchpad/world/RoadModel.h"
#include "flow/launchpad/world/SegmentFactory.h"
#include "flow/launchpad/world/SegmentModel.h"

namespace game {

namespace {

/// Out of sight of the board's camera.
constexpr Vec3 kWorldOrigin{-2000, 0, 0};
constexpr Vec3 kCameraFocus{0, 0, 1};
constexpr float kCameraPitch = 53;
constexpr float kCameraDistance = 42;
constexpr float kBusLength = 4.2f;
// The count also sets the bus's seats, so another colour here adds a seat along with its rider.
constexpr std::array kRiders{ColorEnum::Purple, ColorEnum::LightBlue, ColorEnum::Pink};

Ref<Object> BuildCamera(const Target& parent) {
    const Ref<Object> object = Object::Create("WorldCamera", parent);
    object->SetLocalEuler({kCameraPitch, 0, 0});
    // Backing off from the focus along the view direction keeps that point in the centre of the
    // picture at any pitch or distance. The rotation is read here, so it has to be set first.
    object->SetLocalPosition(kCameraFocus - object->LocalRotation() * kForward * kCameraDistance);
    const auto camera = object->Add<Camera>();
    camera->nearPlane = 15;
    camera->farPlane = 90;
    camera->background = art::scenery::kGrass;
    return object;
}

/// The bus and its riders, facing forward. Answers the part that rocks on the wheels.
Ref<Object> BuildVehicle(const Target& parent) {
    const BusModel bus = BuildBusModel(parent, BusSkin::Bus, int(kRiders.size()), PaintOf(ColorEnum::Orange));
    bus.root->SetLocalEuler({0, -90, 0});
    // Dividing by the model's own length makes the bus 4.2 long whatever its source size: a model
    // 6 long is scaled by 0.7.
    bus.root->SetLocalScale(kBusLength / bus.length);
    for (size_t i = 0; i < kRiders.size(); ++i) {
        BuildPassengerModel(bus.seats.at(i), PaintOf(kRiders[i]))->mesh = figure::Sitting();
    }
    return bus.body;
}

Ref<Object> BuildExhaust(const Target& parent, std::string name, float rate, float speed, Vec2 size) {
    // Puffs start half a bus length behind the centre, at -2.1, and fly at 70 to 100 percent of
    // `speed`: 1.26 to 1.8 for the trail.
    const ParticleSettings settings{.burst = 0,
                                    .rate = rate,
                                    .lifetime = {0.6f, 1},
                                    .speed = {speed * 0.7f, speed},
                                    .size = size,
                                    .direction = {0, 0.5f, -1},
                                    .spread = 16,
                                    .colors = {kWhite, Color::Hex(0xE6EAF5)},
                                    .playsOnEnable = true};
    return art::Particles(parent, std::move(name), art::Speck::Puff, settings, {0.45f, 0.3f, -kBusLength / 2})
        ->SceneObject();
}

/// The model slides along its parent's forward axis, which points to the left; `steering` turns it along the road.
void AddBusClips(Animator& animator, Ref<Object> steering, Ref<Object> body) {
    const Ref<Object> model = animator.SceneObject();
    // The left turn covers z 0 to 6 and the right one 6 to 12. Out-quad has covered three quarters
    // of the way at half time, so the left turn is then at 4.5.
    const auto addTurn = [&](const char* name, float fromZ) {
        constexpr float kSeconds = LaunchpadWorldAnimator::kTravelDuration;
        animator.AddClip(name, kSeconds).Then(LaunchpadBusController::kIdle).Track([=](float time) {
            // The same ease as the road's, so that the bus stays on it.
            const float z = fromZ + kLevelSpacing * Eased(Ease::OutQuad, time / kSeconds);
            // Forward is left here, hence the reversed difference: a road centre 1 further right
            // gives -1, which moves the bus right.
            model->SetLocalPosition(kForward * (RoadCentre(0).x - RoadCentre(z).x));
            // The 90 degrees undo the stand's yaw of -90, so the road's direction applies in the
            // road's own axes.
            steering->SetLocalRotation(Euler({0, 90, 0}) * LookRotation(RoadDirection(z)));
        });
    };
    addTurn(LaunchpadBusController::kLeftTurn, 0);
    addTurn(LaunchpadBusController::kRightTurn, kLevelSpacing);
    // Idle has no position track, so this clip does not itself move the bus from where a turn
    // ended.
    animator.AddClip(LaunchpadBusController::kIdle, 0.5f)
        .Rotation(steering, {{0, {0, 90, 0}}})
        .Scale(body, {{0, Vec3(1)}, {0.25f, {1, 1.05f, 1}}, {0.5f, Vec3(1)}})
        .Loop();
}

Ref<LaunchpadBusController> BuildHomeBus(const Target& parent, LaunchpadScrollController& scroll) {
    const Ref<Object> stand = Object::Create("BusStand", parent);
    stand->SetLocalPosition(RoadCentre(0) + kUp * kRoadHeight);
    stand->SetLocalEuler({0, -90, 0});
    const Ref<Object> model = Object::Create("HomeBus", stand);
    const Ref<Object> steering = Object::Create("Steering", model);

    const auto controller = stand->Add<LaunchpadBusController>();
    controller->animator = model->Add<Animator>();
    AddBusClips(*controller->animator, steering, BuildVehicle(steering));
    // The exhausts hang on the steering, not the body, so they turn with the bus but do not
    // stretch with its idle.
    scroll.busSmoke = BuildExhaust(steering, "Smoke", 3, 1, {0.35f, 0.55f});
    scroll.busSmokeTrail = BuildExhaust(steering, "SmokeTrail", 4, 1.8f, {0.15f, 0.28f});
    return controller;
}

}  // namespace

HomeWorld BuildHomeWorld(const Target& parent) {
    const Ref<Object> root = Object::Create("HomeWorld", parent);
    root->SetLocalPosition(kWorldOrigin);
    const Ref<Object> scrolled = Object::Create("Scrolled", root);

    const auto scroll = root->Add<LaunchpadScrollController>();
    scroll->worldTransform = scrolled;
    scroll->scrollCurve = {{0, 1}, {0.6f, 0.25f, Ease::OutCubic}};
    scroll->scrollBackSpeed = 6;

    const auto builder = root->Add<LaunchpadWorldBuilder>();
    builder->segmentFactory = Object::Create("Road", scrolled)->Add<SegmentFactory>();
    builder->segmentFactory->segmentTemplate = {"RoadSegment", BuildRoadSegment};
    builder->launchpadWorldAnimator = root->Add<LaunchpadWorldAnimator>();
    builder->launchpadWorldAnimator->segmentFactory = builder->segmentFactory->SceneObject();
    builder->launchpadWorldAnimator->busController = BuildHomeBus(scrolled, *scroll);
    return {BuildCamera(root), builder, scroll};
}

}  // namespace game
