/*
 * Turns the bare model of a skin into a working bus. `BuildBusModel` picks the builder for the
 * skin and paints the result, which is enough for a vehicle that is only looked at. `BuildBus`
 * adds the component, the animators, the seats and the flag to it. The clip names made here are
 * the ones that `Bus` and its animation manager ask for, so both sides must change together.
 */
#include "board/buses/BusModel.h"

#include "art/Models.h"
#include "board/buses/Bus.h"
#include "board/buses/ClassicBusModel.h"
#include "board/buses/VehicleModels.h"
#include "board/slots/SlotBus.h"

namespace game {
namespace {

/// The length of bus that the queue's anchor is placed for.
constexpr float kQueueLength = 5.4f;
constexpr float kDoorTravel = 0.4f;
constexpr Color kFlagColor = Color::Hex(0xFFC629);
constexpr Color kFlagDoneColor = Color::Hex(0x4DC01E);

// The animator sits on the root but moves only the body, so the wheels stay on the road while it
// rocks.
Ref<Animator> AnimateBody(const BusModel& model) {
    // Placed at the tail, half a length behind the origin, and blown backwards, since vehicles
    // drive towards +x.
    const Ref<ParticleSystem> exhaust = art::Particles(model.root, "Exhaust", art::Speck::Puff,
                                                       {.burst = 3,
                                                        .rate = 22,
                                                        .duration = 0.5f,
                                                        .speed = {0.6f, 1.6f},
                                                        .size = {0.35f, 0.7f},
                                                        .direction = {-1, 0.7f, 0},
                                                        .spread = 35,
                                                        .trails = true},
                                                       {-model.length / 2, 0.4f, -0.6f});
    const Ref<Object> body = model.body;
    const Ref<Animator> animator = model.root->Add<Animator>();
    // The single rotation and scale keys bring the body back to rest, because the other two clips
    // tilt and stretch it.
    animator->AddClip("Idle", 0.5f)
        .Position(body, {{0, Vec3(0)}, {0.25f, {0, 0.018f, 0}}, {0.5f, Vec3(0)}})
        .Rotation(body, {{0, Vec3(0)}})
        .Scale(body, {{0, Vec3(1)}})
        .Loop();
    // The nose lifts and the body stretches as the bus pulls away, with the exhaust fired almost
    // at once.
    animator->AddClip("Accelerate", 0.9f)
        .Rotation(body, {{0, Vec3(0)}, {0.15f, {0, 0, 4.5f}}, {0.9f, Vec3(0)}})
        .Scale(body, {{0, Vec3(1)}, {0.15f, {1.06f, 0.95f, 1}}, {0.9f, Vec3(1)}})
        .Cue(0.01f, [exhaust] { exhaust->Play(); })
        .Then("Idle");
    // The nose dips and then swings back in shrinking steps, from -4.5 to 2 to -0.7 degrees,
    // before it settles.
    animator->AddClip("Break", 0.7f)
        .Rotation(body,
                  {{0, Vec3(0)}, {0.16f, {0, 0, -4.5f}}, {0.38f, {0, 0, 2}}, {0.55f, {0, 0, -0.7f}}, {0.7f, Vec3(0)}})
        .Scale(body, {{0, Vec3(1)}, {0.16f, {0.95f, 1.05f, 1}}, {0.38f, {1.02f, 0.98f, 1}}, {0.7f, Vec3(1)}})
        .Then("Idle");
    return animator;
}

// The doors have an animator of their own, so they can open whatever clip the body is playing. The
// clip holds them open until 0.55 s and has them shut again by 0.75 s, so no closing request is
// needed.
Ref<Animator> AnimateDoors(const BusModel& model) {
    const Ref<Animator> animator = model.body->Add<Animator>();
    Clip& clip = animator->AddClip("OpenDoors", 0.75f);
    for (const Ref<Object>& door : model.doors) {
        // The present position is taken as the shut one, so the doors must not have moved before
        // this runs.
        const Vec3 shut = door->LocalPosition();
        // Each leaf moves away from the middle, by the sign of its own x: one shut at 0.3 opens to
        // 0.7, and one at -0.3 to -0.7.
        const Vec3 open = shut + kRight * std::copysign(kDoorTravel, shut.x);
        clip.Position(door, {{0, shut}, {0.12f, open}, {0.55f, open}, {0.75f, shut}});
    }
    return animator;
}

/// The flag that counts the reserved seats, and turns green when they are all taken.
void AddFlag(Bus& bus, const BusModel& model) {
    constexpr Vec3 kTop{0, 1.35f, 0};
    constexpr Vec3 kClothCenter{-0.58f, 0, 0};
    // Static, so both meshes are built once, for the first bus, and shared by the later ones.
    static const MeshPtr poleMesh = art::MeshBuilder().Paint(kWhite).Cylinder(Vec3(0), kTop, 0.05f, 6).Build();
    // The tinted plate is 0.12 smaller each way than the white one below it, which leaves a white
    // border 0.06 wide all round.
    static const MeshPtr clothMesh = art::MeshBuilder()
                                         .Place(kClothCenter, {-50, 0, 0})
                                         .Paint(kWhite)
                                         .Plate(Vec3(0), {1.25f, 0.8f}, 0.16f)
                                         .Tinted()
                                         .Plate({0, 0.02f, 0}, {1.13f, 0.68f}, 0.11f)
                                         .Build();

    const Ref<Object> flag = art::Piece(model.body, "Flag", poleMesh, {}, model.flagFoot)->SceneObject();
    const Ref<MeshRenderer> cloth = art::Piece(flag, "Cloth", clothMesh, {.color = kFlagColor, .glow = 0.5f}, kTop);
    const Ref<WorldLabel> tick = art::Sign(cloth, "<sprite=check>", 0.55f, kClothCenter);
    // Makes a track that ignores the time and sets the same state at each call, so it doesn't
    // matter how often a clip runs it. The references are captured by value because the clips
    // outlive this function.
    const auto showDone = [cloth, tick](bool isDone) {
        return [=](float) {
            cloth->color = isDone ? kFlagDoneColor : kFlagColor;
            tick->SetActive(isDone);
        };
    };
    tick->SetActive(false);
    bus.reservedSlotsHolder = flag;
    bus.reservedSlotsText = art::Sign(cloth, "", 0.48f, kClothCenter);
    bus.flagParticles = art::Particles(
        cloth, "Sparks", art::Speck::Star,
        {.size = {0.25f, 0.45f}, .spread = 180, .drag = 3, .colors = {kFlagColor, kWhite}}, kClothCenter);

    const Ref<Animator> animator = bus.flagAnim = flag->Add<Animator>();
    // Swings the pole over, back by a third and upright again: 22 degrees gives 22, about -7.3 and
    // then 0.
    const auto whip = [&](const std::string& name, float degrees) {
        animator->AddClip(name, 0.7f)
            .Rotation(flag, {{0, Vec3(0)}, {0.18f, {0, 0, degrees}}, {0.45f, {0, 0, -degrees / 3}}, {0.7f, Vec3(0)}})
            .Then("Idle");
    };
    // The return type is spelled out because a lambda would otherwise return a copy of the clip,
    // and the track added to "Green" below would be lost.
    const auto pop = [&](const std::string& name) -> Clip& {
        return animator->AddClip(name, 0.4f)
            .UniformScale(cloth, {{0, 1}, {0.12f, 1.35f}, {0.4f, 1, Ease::OutBack}})
            .Then("Idle");
    };
    // Besides swaying the flag, this sets the cloth back to full size, in case a pop was cut
    // short.
    animator->AddClip("Idle", 1.6f)
        .Rotation(flag, {{0, {0, -6, 0}}, {0.8f, {0, 6, 0}}, {1.6f, {0, -6, 0}}})
        .UniformScale(cloth, {{0, 1}})
        .Loop();
    whip("Start", 22);
    whip("Stop", -22);
    pop("Bounce");
    // The colour and the tick outlast the clip, since "Idle" leaves them alone; only "Reset" takes
    // them back.
    pop("Green").Track(showDone(true));
    animator->AddClip("Reset", 0.1f).Track(showDone(false)).Then("Idle");
}

Ref<SlotBus> AddSeat(const Ref<Object>& seat) {
    const Ref<SlotBus> slot = seat->Add<SlotBus>();
    slot->fxExplosion = art::Particles(seat, "Landing", art::Speck::Star,
                                       {.burst = 7,
                                        .lifetime = {0.3f, 0.5f},
                                        .speed = {3, 5},
                                        .size = {0.25f, 0.42f},
                                        .drag = 4,
                                        .spin = 360,
                                        .colors = {kWhite, kFlagColor},
                                        .playsOnEnable = true},
                                       {0, 0.6f, 0})
                            ->SceneObject();
    // The stars play whenever they are enabled, so they are stopped straight away and kept for a
    // landing.
    slot->StopFXExplosion();
    return slot;
}

}  // namespace

void BusModel::Paint(Color paint) const {
    for (const Ref<MeshRenderer>& renderer : painted) renderer->color = paint;
}

BusModel BuildBusModel(const Target& parent, BusSkin skin, int seats, Color paint) {
    // The classic bus is built after the switch, so a number that matches no skin ends up there
    // too instead of without a model.
    const BusModel model = [&] {
        switch (skin) {
            case BusSkin::Plane: return BuildPlane(parent, seats);
            case BusSkin::Car: return BuildCar(parent, seats);
            case BusSkin::OldTrain: return BuildOldTrain(parent, seats);
            case BusSkin::SpeedTrain: return BuildSpeedTrain(parent, seats);
            case BusSkin::Truck: return BuildTruck(parent, seats);
            case BusSkin::Bus: break;
        }
        return BuildClassicBus(parent, seats);
    }();
    model.Paint(paint);
    return model;
}

Ref<Bus> BuildBus(const Target& parent, BusSkin skin, int seats) {
    // White is only a start; `Bus::SetColor` paints the same renderers later.
    const BusModel model = BuildBusModel(parent, skin, seats, kWhite);
    const Ref<Bus> bus = model.root->Add<Bus>();
    bus->busSkin = skin;
    bus->paintedRenderers = model.painted;
    // Lines up the noses in the queue. A length of 5.4 gives no offset; one of 4.4 gives 0.5, and
    // its nose, 2.2 ahead of the origin, again lies 2.7 from the anchor.
    bus->queuePosXOffset = (kQueueLength - model.length) / 2;
    // Hung on the root and not on the body, so the entry point doesn't rock with the bus.
    bus->localEntryPosition = Object::Create("Entry", model.root);
    bus->localEntryPosition->SetLocalPosition(kBusEntry);
    bus->symbol = art::Sign(model.body, "", 0.8f, model.symbolPoint);
    bus->anim = {AnimateBody(model), AnimateDoors(model)};
    // The order must be kept, because `Bus` fills the first empty seat in this list.
    for (const Ref<Object>& seat : model.seats) bus->slotsBus.push_back(AddSeat(seat));
    AddFlag(*bus, model);
    return bus;
}

}  // namespace game
