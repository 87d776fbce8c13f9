/*
 * Builds five vehicles, from a plane to a speed train, out of meshes made in code. Each has a
 * function that returns its Frame, one that shapes a body from that Frame, and a Build function
 * that calls Assemble, which adds the shadow, axles, doors and seats. x runs along the vehicle
 * with the nose at +x, y is up, and the doors are on the -z side. A change to a Frame moves the
 * parts derived from it, but numbers written out in the body and Build functions have to be kept
 * in step by hand.
 */
#include "board/buses/VehicleModels.h"

#include "art/MeshBuilder.h"
#include "art/Models.h"
#include "board/buses/RollingWheels.h"
#include "board/buses/VehiclePaint.h"

namespace game {
namespace {

using namespace paint;

// Subtracted from the seat count to index the table of bodies: 2 to 4 seats give 0 to 2, and the
// lookup throws for any other count.
constexpr int kFewestSeats = 2;
constexpr float kSeatPitch = 1.1f;
constexpr float kDoorWidth = 0.44f;
/// Passengers turn from the road towards the viewer.
constexpr float kSeatYaw = -12;

constexpr Color kLamp = Color::Hex(0xFFF08A);
constexpr Color kTail = Color::Hex(0xFF4040);
constexpr Color kIron = Color::Hex(0x3A3F5C);
constexpr Color kBrass = Color::Hex(0xF2B632);
constexpr Color kRed = Color::Hex(0xD9412E);

/// The measures of one vehicle: where its seats run, how high they are and where its wheels turn.
struct Frame {
    // The vehicles' Frames are filled by position, so a field moved or added in between shifts the
    // numbers that follow.
    int seats;
    /// What lies ahead of the first seat and behind the last.
    float front;
    float back;
    float deckY;
    float halfWidth;
    float wheelRadius;
    /// Half the distance between the wheels of an axle.
    float track;

    // The origin is the middle: a plane with 2 seats measures 1.5 + 1.2 + 2.2 = 4.9, so it runs
    // from -2.45 to 2.45.
    float Length() const { return front + back + seats * kSeatPitch; }
    float Nose() const { return Length() / 2; }
    /// Seats fill from the front.
    float SeatX(int seat) const { return Nose() - front - (seat + 0.5f) * kSeatPitch; }
    // Not the origin, as front and back differ: in the plane with 2 seats, at 0.4 and -0.7, it is
    // -0.15. Parts that lie under the seats are centred on it.
    float SeatsMiddle() const { return (SeatX(0) + SeatX(seats - 1)) / 2; }
};

void AddCushions(art::MeshBuilder& builder, const Frame& frame, float width) {
    for (int seat = 0; seat < frame.seats; ++seat) {
        const float x = frame.SeatX(seat);
        builder.Paint(kCushion).RoundedBox({x, frame.deckY + 0.06f, 0}, {0.78f, 0.18f, width}, 0.08f, 1);
        // The back rest ends 0.51 behind the seat's centre, inside the seat's own half pitch of
        // 0.55, so it clears the cushion behind.
        builder.Paint(kWhite).RoundedBox({x - 0.42f, frame.deckY + 0.26f, 0}, {0.18f, 0.56f, width}, 0.08f, 1);
    }
}

void AddLamps(art::MeshBuilder& builder, float nose, float y, float z) {
    for (const float side : {-1.f, 1.f}) {
        builder.Paint(kLamp).Sphere({nose - 0.06f, y, side * z}, 0.15f, 6);
        builder.Paint(kTail).Box({0.06f - nose, y, side * z}, {0.14f, 0.22f, 0.2f});
    }
}

/// A pair of wheels on one axle, with bolts so that it is seen to turn.
MeshPtr AxleMesh(float radius, float track, Color rim) {
    // One roller spans both wheels. Hub and bolts reach 0.03 and 0.05 beyond it so that they show.
    // The car's and the truck's tracks exceed their half width by 0.03 and 0.02, which brings the
    // wheels' faces outside the body.
    return art::MeshBuilder()
        .Paint(kTyre)
        .Cylinder({0, 0, -track}, {0, 0, track}, radius, 12)
        .Paint(rim)
        .Cylinder({0, 0, -track - 0.03f}, {0, 0, track + 0.03f}, radius * 0.55f, 8)
        .Paint(kIron)
        .Box({radius * 0.26f, 0, 0}, {0.08f, 0.08f, track * 2 + 0.1f})
        .Box({-radius * 0.26f, 0, 0}, {0.08f, 0.08f, track * 2 + 0.1f})
        .Build();
}

MeshPtr DoorMesh(float height) {
    art::MeshBuilder builder;
    // Tinted like the body, which is why Assemble adds the leaves to the painted parts; the 0.02
    // taken off the width leaves a gap between the two.
    builder.Tinted().Box(Vec3(0), {kDoorWidth - 0.02f, height, 0.06f});
    builder.Paint(kGlass).Box({0, height * 0.18f, -0.04f}, {kDoorWidth - 0.14f, height * 0.45f, 0.02f});
    return builder.Build();
}

/// Puts the body, its axles, doors and seats together into a model.
BusModel Assemble(const Target& parent, std::string name, const MeshPtr& body, const Frame& frame, const MeshPtr& axle,
                  std::vector<float> axleXs, float doorHeight, float doorY, Vec3 flagFoot, Vec3 symbolPoint) {
    BusModel model{.root = Object::Create(std::move(name), parent), .length = frame.Length()};
    model.painted = {art::Piece(model.root, "Body", body, {.gloss = 0.3f, .glow = 0.1f})};
    model.body = model.painted.front()->SceneObject();
    model.flagFoot = flagFoot;
    model.symbolPoint = symbolPoint;
    art::BlobShadow(model.root, {model.length + 1.6f, frame.halfWidth * 2 + 1.6f});

    for (const float x : axleXs) {
        // The centre lies one radius up, so the wheel touches the road at y = 0, and RollingWheels
        // needs the same radius to turn at the rate the wheel travels.
        art::Piece(model.root, "Axle", axle, {}, {x, frame.wheelRadius, 0})
            ->SceneObject()
            ->Add<RollingWheels>(frame.wheelRadius);
    }
    // Two shared meshes serve all the vehicles. doorHeight only chooses between them, 1.1 if it is
    // over 1 and 0.9 otherwise, so a new height needs a mesh of its own here.
    static const MeshPtr doors[] = {DoorMesh(0.9f), DoorMesh(1.1f)};
    const MeshPtr& door = doors[doorHeight > 1 ? 1 : 0];
    for (const float end : {-1.f, 1.f}) {
        const Ref<MeshRenderer> leaf =
            art::Piece(model.body, "Door", door, {}, {end * kDoorWidth / 2, doorY, -frame.halfWidth - 0.05f});
        model.doors.push_back(leaf->SceneObject());
        model.painted.push_back(leaf);
    }
    for (int i = 0; i < frame.seats; ++i) {
        const Ref<Object> seat = model.seats.emplace_back(Object::Create("Seat", model.body));
        seat->SetLocalPosition({frame.SeatX(i) + 0.05f, frame.deckY + 0.08f, 0});
        seat->SetLocalEuler({0, kSeatYaw, 0});
    }
    return model;
}

template <class BuildBody>
const MeshPtr& BodyFor(int seats, BuildBody build) {
    static const std::array bodies{build(2), build(3), build(4)};
    return bodies.at(size_t(seats - kFewestSeats));
}

// The plane: a stubby fuselage whose passengers ride on an open deck along its back.

Frame PlaneFrame(int seats) {
    return {seats, 1.5f, 1.2f, 1.75f, 0.8f, 0.3f, 0.55f};
}

MeshPtr PlaneBody(int seats) {
    const Frame f = PlaneFrame(seats);
    const float nose = f.Nose();
    art::MeshBuilder builder;
    // The ends are drawn in by the radius, 0.75, so the rounded caps reach exactly to -nose and
    // nose.
    builder.Capsule({-nose + 0.75f, 1.15f, 0}, {nose - 0.75f, 1.15f, 0}, 0.75f, 12);
    builder.RoundedBox({f.SeatsMiddle(), 1.55f, 0}, {f.seats * kSeatPitch + 0.3f, 0.3f, 1.3f}, 0.12f, 1);
    // Wings, tailplane and fin.
    builder.RoundedBox({0.2f, 1.0f, 0}, {1.2f, 0.14f, 3.4f}, 0.07f, 1);
    builder.RoundedBox({0.35f - nose, 1.3f, 0}, {0.7f, 0.1f, 1.9f}, 0.05f, 1);
    // The empty Place puts the builder's frame back upright, as do the later ones; without it the
    // next parts would lean as well.
    builder.Place({0.45f - nose, 2.0f, 0}, {0, 0, -18}).RoundedBox(Vec3(0), {0.75f, 1.1f, 0.12f}, 0.06f, 1).Place();
    builder.Paint(kWhite);
    // The wings' top is at 1.07 and these stripes reach 1.1, so they show.
    for (const float side : {-1.f, 1.f}) builder.Box({0.2f, 1.08f, side * 1.35f}, {1.0f, 0.04f, 0.3f});
    // Nose, spinner and propeller.
    builder.Paint(kChrome).Sphere({nose - 0.02f, 1.15f, 0}, 0.22f, 8);
    builder.Paint(kIron).Box({nose + 0.12f, 1.15f, 0}, {0.06f, 1.5f, 0.16f});
    builder.Paint(kGlass)
        .Place({nose - 0.85f, 1.72f, 0}, {0, 0, 25})
        .RoundedBox(Vec3(0), {0.12f, 0.45f, 1.1f}, 0.05f, 1);
    builder.Place();
    // Only on the door side, and set so that about half of each sphere stands out of the fuselage.
    for (int i = 0; i < 3; ++i) builder.Paint(kGlint).Sphere({nose - 1.3f - i * 0.7f, 1.2f, -0.74f}, 0.16f, 6);
    // Legs of the undercarriage.
    builder.Paint(kIron);
    // The legs stand over the axles that BuildPlane passes, at nose - 1.1 and 0.7 - nose; change
    // both together.
    for (const float x : {nose - 1.1f, 0.7f - nose}) builder.Box({x, 0.55f, 0}, {0.12f, 0.6f, 0.9f});
    AddCushions(builder, f, 0.95f);
    return builder.Build();
}

// The car: a low open-top limousine, longer with every seat.

Frame CarFrame(int seats) {
    return {seats, 1.5f, 0.6f, 0.85f, 0.95f, 0.42f, 0.98f};
}

MeshPtr CarBody(int seats) {
    const Frame f = CarFrame(seats);
    const float nose = f.Nose();
    art::MeshBuilder builder;
    builder.RoundedBox({0, 0.78f, 0}, {f.Length(), 0.72f, f.halfWidth * 2}, 0.3f, 2);
    builder.RoundedBox({nose - 0.65f, 1.06f, 0}, {1.2f, 0.22f, f.halfWidth * 2 - 0.1f}, 0.1f, 1);
    builder.Tinted(Color::Hex(0xDDDDDD))
        .RoundedBox({f.SeatsMiddle(), 0.78f, 0}, {f.seats * kSeatPitch, 0.6f, 1.5f}, 0.1f, 1);
    builder.Paint(kGlass).Place({nose - 1.35f, 1.3f, 0}, {0, 0, 30}).RoundedBox(Vec3(0), {0.1f, 0.5f, 1.6f}, 0.05f, 1);
    builder.Place();
    builder.Paint(kChrome);
    for (const float end : {-1.f, 1.f})
        builder.RoundedBox({end * (nose - 0.05f), 0.5f, 0}, {0.2f, 0.2f, 1.9f}, 0.08f, 1);
    builder.Box({nose - 0.08f, 0.82f, 0}, {0.1f, 0.3f, 0.7f});
    AddLamps(builder, nose, 0.85f, 0.68f);
    AddCushions(builder, f, 1.3f);
    return builder.Build();
}

// The truck: a tall cab ahead of a flatbed that carries the seats.

Frame TruckFrame(int seats) {
    // The 1.8 in front holds the cab, 1.6 long, and a gap of 0.2 before the bed.
    return {seats, 1.8f, 0.35f, 1.15f, 1.0f, 0.48f, 1.02f};
}

MeshPtr TruckBody(int seats) {
    const Frame f = TruckFrame(seats);
    const float nose = f.Nose();
    const float bedLength = f.seats * kSeatPitch + f.back;
    // With 2 seats the truck is 4.35 long and the bed 2.55, so the bed is centred at -2.175 +
    // 1.275 = -0.9 and ends at 0.375.
    const float bedMiddle = -nose + bedLength / 2;
    art::MeshBuilder builder;
    builder.RoundedBox({nose - 0.8f, 1.3f, 0}, {1.6f, 1.9f, f.halfWidth * 2}, 0.3f, 2);
    builder.Tinted(Color::Hex(0xE8E8E8))
        .RoundedBox({bedMiddle, 0.95f, 0}, {bedLength, 0.3f, f.halfWidth * 2}, 0.08f, 1);
    builder.Tinted();
    for (const float side : {-1.f, 1.f})
        builder.RoundedBox({bedMiddle, 1.25f, side * (f.halfWidth - 0.06f)}, {bedLength, 0.34f, 0.12f}, 0.05f, 1);
    builder.RoundedBox({0.06f - nose, 1.25f, 0}, {0.12f, 0.34f, f.halfWidth * 2}, 0.05f, 1);
    builder.Paint(kIron).Box({0, 0.62f, 0}, {f.Length() - 0.3f, 0.3f, 1.2f});
    builder.Paint(kGlass).RoundedBox({nose - 0.05f, 1.75f, 0}, {0.14f, 0.6f, 1.6f}, 0.06f, 1);
    for (const float side : {-1.f, 1.f})
        builder.RoundedBox({nose - 0.75f, 1.75f, side * (f.halfWidth + 0.01f)}, {0.8f, 0.55f, 0.06f}, 0.05f, 1);
    builder.Paint(kChrome).RoundedBox({nose - 0.02f, 0.78f, 0}, {0.16f, 0.3f, 1.9f}, 0.08f, 1);
    // The exhaust stands in the gap behind the cab, on the side away from the doors.
    builder.Cylinder({nose - 1.65f, 1.2f, 0.8f}, {nose - 1.65f, 2.6f, 0.8f}, 0.09f, 8);
    AddLamps(builder, nose, 1.0f, 0.72f);
    AddCushions(builder, f, 1.3f);
    return builder.Build();
}

// The old train: a steam engine with a tall chimney, and an open carriage on the same frame.

Frame OldTrainFrame(int seats) {
    return {seats, 2.3f, 0.3f, 1.25f, 0.9f, 0.45f, 0.55f};
}

MeshPtr OldTrainBody(int seats) {
    const Frame f = OldTrainFrame(seats);
    const float nose = f.Nose();
    const float carriage = f.seats * kSeatPitch + f.back;
    // Measured from the rear, like the truck's bed: the carriage ends at nose - 2.3, and the
    // boiler begins at nose - 2.15.
    const float carriageMiddle = -nose + carriage / 2;
    art::MeshBuilder builder;
    builder.Cylinder({nose - 2.15f, 1.35f, 0}, {nose - 0.2f, 1.35f, 0}, 0.62f, 14);
    builder.RoundedBox({carriageMiddle, 1.05f, 0}, {carriage, 0.5f, f.halfWidth * 2}, 0.1f, 1);
    for (const float side : {-1.f, 1.f})
        builder.RoundedBox({carriageMiddle, 1.4f, side * (f.halfWidth - 0.05f)}, {carriage, 0.3f, 0.1f}, 0.04f, 1);
    builder.Paint(kIron);
    builder.Box({0, 0.72f, 0}, {f.Length() - 0.2f, 0.22f, 1.5f});
    builder.Cylinder({nose - 0.7f, 1.8f, 0}, {nose - 0.7f, 2.55f, 0}, 0.2f, 10);
    builder.Cone({nose - 0.7f, 2.5f, 0}, {nose - 0.7f, 2.85f, 0}, 0.22f, 0.36f, 10);
    builder.Disc({nose - 0.19f, 1.35f, 0}, 0.6f, 14);
    builder.Place({nose + 0.05f, 0.75f, 0}, {0, 0, 35}).Box(Vec3(0), {0.12f, 0.6f, 1.3f}).Place();
    builder.Paint(kBrass);
    // The bands have a radius of 0.65 round a boiler of 0.62, so they stand 0.03 proud of it.
    for (const float x : {nose - 0.3f, nose - 1.3f, nose - 2.05f})
        builder.Cylinder({x, 1.35f, 0}, {x + 0.08f, 1.35f, 0}, 0.65f, 14);
    builder.Sphere({nose - 1.45f, 2.0f, 0}, 0.22f, 8);
    builder.Paint(kLamp).Sphere({nose - 0.1f, 1.95f, 0}, 0.17f, 6);
    builder.Paint(kRed).Box({0.08f - nose, 0.9f, 0}, {0.16f, 0.2f, 1.6f});
    AddCushions(builder, f, 1.3f);
    return builder.Build();
}

// The speed train: a sleek nose and a glass band, with the passengers riding on its open roof.

Frame SpeedTrainFrame(int seats) {
    return {seats, 1.9f, 0.6f, 1.7f, 0.9f, 0.3f, 0.55f};
}

MeshPtr SpeedTrainBody(int seats) {
    const Frame f = SpeedTrainFrame(seats);
    const float nose = f.Nose();
    art::MeshBuilder builder;
    // Shifted back by 0.6 and shortened by 1.2, the hull runs from -nose to nose - 1.2; the
    // ellipsoid below, which reaches 1.25 each way, fills the rest up to the nose.
    builder.RoundedBox({-0.6f, 1.0f, 0}, {f.Length() - 1.2f, 1.3f, f.halfWidth * 2}, 0.4f, 3);
    builder.Ellipsoid({nose - 1.25f, 0.95f, 0}, {1.25f, 0.62f, f.halfWidth}, 14);
    builder.Paint(kWhite);
    for (const float side : {-1.f, 1.f})
        builder.Box({-0.4f, 0.55f, side * (f.halfWidth + 0.005f)}, {f.Length() - 1.4f, 0.16f, 0.02f});
    builder.Paint(kGlass);
    for (const float side : {-1.f, 1.f})
        builder.Box({-0.5f, 1.15f, side * (f.halfWidth + 0.01f)}, {f.Length() - 1.8f, 0.36f, 0.02f});
    builder.Ellipsoid({nose - 0.95f, 1.3f, 0}, {0.7f, 0.26f, 0.62f}, 10);
    builder.Paint(kIron).Box({0, 0.33f, 0}, {f.Length() - 0.6f, 0.2f, 1.3f});
    // The hull's top is at 1.65, so the plate lies 0.01 above it and is not hidden.
    builder.Paint(kWhite).Plate({f.SeatsMiddle(), 1.66f, 0}, {f.seats * kSeatPitch, 1.3f}, 0.15f, 2);
    builder.Paint(kLamp).Sphere({nose - 0.2f, 0.75f, 0.45f}, 0.1f, 6).Sphere({nose - 0.2f, 0.75f, -0.45f}, 0.1f, 6);
    AddCushions(builder, f, 1.1f);
    return builder.Build();
}

}  // namespace

BusModel BuildPlane(const Target& parent, int seats) {
    const Frame f = PlaneFrame(seats);
    // Built on the first call and then shared. It fits every seat count, as wheelRadius and track
    // do not depend on it; the same goes for the other vehicles' axles.
    static const MeshPtr axle = AxleMesh(f.wheelRadius, f.track, kChrome);
    return Assemble(parent, "Plane", BodyFor(seats, PlaneBody), f, axle, {f.Nose() - 1.1f, 0.7f - f.Nose()}, 0.9f,
                    1.15f, {0.55f - f.Nose(), 2.1f, 0.2f}, {f.Nose() - 0.6f, 1.9f, -0.2f});
}

BusModel BuildCar(const Target& parent, int seats) {
    const Frame f = CarFrame(seats);
    static const MeshPtr axle = AxleMesh(f.wheelRadius, f.track, kChrome);
    return Assemble(parent, "Car", BodyFor(seats, CarBody), f, axle, {f.Nose() - 0.8f, 0.8f - f.Nose()}, 0.9f, 0.75f,
                    {0.35f - f.Nose(), 1.1f, 0.55f}, {f.Nose() - 0.65f, 1.3f, -0.1f});
}

BusModel BuildTruck(const Target& parent, int seats) {
    const Frame f = TruckFrame(seats);
    static const MeshPtr axle = AxleMesh(f.wheelRadius, f.track, kChrome);
    // The flag's foot is on the cab's roof, at 1.3 + 1.9 / 2 = 2.25.
    return Assemble(parent, "Truck", BodyFor(seats, TruckBody), f, axle, {f.Nose() - 0.9f, 0.9f - f.Nose()}, 1.1f,
                    1.35f, {f.Nose() - 0.5f, 2.25f, 0.55f}, {f.Nose() - 0.8f, 2.4f, -0.1f});
}

BusModel BuildOldTrain(const Target& parent, int seats) {
    const Frame f = OldTrainFrame(seats);
    static const MeshPtr axle = AxleMesh(f.wheelRadius, f.track, kRed);
    // Two axles under the engine and one under the carriage's tail.
    std::vector<float> axles{f.Nose() - 0.6f, f.Nose() - 1.6f, 0.7f - f.Nose()};
    return Assemble(parent, "OldTrain", BodyFor(seats, OldTrainBody), f, axle, std::move(axles), 0.9f, 1.15f,
                    {f.Nose() - 1.9f, 1.9f, 0.3f}, {f.Nose() - 1.1f, 2.2f, -0.1f});
}

BusModel BuildSpeedTrain(const Target& parent, int seats) {
    const Frame f = SpeedTrainFrame(seats);
    static const MeshPtr axle = AxleMesh(f.wheelRadius, f.track, kChrome);
    // The four axles form a pair near each end, 0.7 apart.
    return Assemble(parent, "SpeedTrain", BodyFor(seats, SpeedTrainBody), f, axle,
                    {f.Nose() - 1.2f, f.Nose() - 1.9f, 1.2f - f.Nose(), 1.9f - f.Nose()}, 1.1f, 0.9f,
                    {0.35f - f.Nose(), 1.7f, 0.5f}, {f.Nose() - 1.0f, 1.8f, -0.1f});
}

}  // namespace game
