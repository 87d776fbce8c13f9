/*
 * Builds the open-top bus from meshes made in code and scene objects. Dimensions turns the seat
 * count into a length, and both the body mesh and the seat objects take their places from it, so
 * cushions and passengers line up. x runs along the bus with the nose at +x, y is up, and the
 * doors are on the -z side. BuildClassicBus picks a shared body mesh for the seat count, then adds
 * the shadow, axles, doors and seats.
 */
#include "board/buses/ClassicBusModel.h"

#include "art/Models.h"
#include "board/buses/RollingWheels.h"
#include "board/buses/VehiclePaint.h"

namespace game {
namespace {

using namespace paint;

constexpr int kFewestSeats = 2;
constexpr float kSeatPitch = 1.15f;
constexpr float kCabLength = 1.55f;
constexpr float kTailLength = 0.4f;
constexpr float kHalfWidth = 0.95f;
constexpr float kSillY = 0.25f;
constexpr float kDeckY = 1.7f;
constexpr float kWindowY = 1.12f;
constexpr float kWheelRadius = 0.42f;
constexpr float kDoorWidth = 0.44f;
/// Passengers turn from the road towards the viewer.
constexpr float kSeatYaw = -12;

constexpr Color kDeck = Color::Hex(0xCDBB9C);

struct Dimensions {
    // The bus is centred on the origin: 2 seats give (0.4 + 2.3 + 1.55) / 2 = 2.125 each way, 4
    // give 3.275. With 2 seats, SeatX puts seat 0 at 2.125 - 1.55 - 0.575 = 0 and seat 1 at -1.15,
    // which leaves the tail's 0.4 behind it.
    explicit Dimensions(int seatCount)
        : seats(seatCount), nose((kTailLength + seatCount * kSeatPitch + kCabLength) / 2) {}

    /// Seats fill from the front.
    float SeatX(int seat) const { return nose - kCabLength - (seat + 0.5f) * kSeatPitch; }

    int seats;
    /// Half the length.
    float nose;
};

void AddWindow(art::MeshBuilder& builder, float x, Vec2 size, float y = kWindowY) {
    builder.Paint(kGlass).Plate({x, 0.02f, y}, size, 0.11f, 2);
    builder.Paint(kGlint).Plate({x, 0.035f, y + size.y * 0.22f}, {size.x - 0.2f, 0.1f}, 0.04f, 1);
}

/// Drawn on the level plane, with +z up the side.
void AddFlank(art::MeshBuilder& builder, const Dimensions& bus) {
    constexpr float kFirstWindowX = kDoorWidth + 0.12f;
    const float span = bus.nose - 0.35f - kFirstWindowX;
    // Rounds to whole windows, which are then stretched to fill the span: with 3 seats 1.79 / 0.85
    // gives 2 windows with a pitch of 0.895.
    const int windows = int(std::round(span / 0.85f));
    const float pitch = span / windows;

    builder.Paint(kWhite).Plate({0, 0.012f, 0.7f}, {bus.nose * 2 - 0.6f, 0.12f});
    // The dark doorway, 0.008 above the stripe so that it covers it. Both flanks get one, but door
    // leaves hang only on the -z side.
    builder.Paint(kTyre).Plate({0, 0.02f, 0.88f}, {kDoorWidth * 2, 1.08f}, 0.06f, 1);
    for (int i = 0; i < windows; ++i) {
        for (const float end : {-1.f, 1.f})
            AddWindow(builder, end * (kFirstWindowX + (i + 0.5f) * pitch), {pitch - 0.12f, 0.54f});
    }
}

void AddUpperDeck(art::MeshBuilder& builder, const Dimensions& bus) {
    const float back = -bus.nose + 0.25f;
    const float front = bus.nose - kCabLength + 0.1f;
    const float middle = (back + front) / 2;
    constexpr float kRailZ = kHalfWidth - 0.2f;

    builder.Paint(kDeck).Plate({middle, kDeckY + 0.015f, 0}, {front - back, kRailZ * 2});
    builder.Tinted();
    for (const float side : {-1.f, 1.f}) {
        builder.RoundedBox({middle, kDeckY + 0.04f, side * kRailZ}, {front - back + 0.16f, 0.34f, 0.2f}, 0.09f, 1);
    }
    builder.RoundedBox({back, kDeckY + 0.04f, 0}, {0.2f, 0.34f, kRailZ * 2}, 0.09f, 1);
    // The pane leans by turning the builder's frame; the empty Place turns it back, or the
    // cushions would lean too.
    builder.Paint(kGlint)
        .Place({front + 0.05f, kDeckY + 0.2f, 0}, {0, 0, 18})
        .RoundedBox(Vec3(0), {0.1f, 0.6f, 1.5f}, 0.05f, 1)
        .Place();
    for (int seat = 0; seat < bus.seats; ++seat) {
        builder.Paint(kCushion).RoundedBox({bus.SeatX(seat), kDeckY + 0.08f, 0}, {0.8f, 0.2f, 0.92f}, 0.1f, 1);
        builder.Paint(kWhite).RoundedBox({bus.SeatX(seat) - 0.42f, kDeckY + 0.28f, 0}, {0.2f, 0.6f, 0.92f}, 0.1f, 1);
    }
}

void AddEnds(art::MeshBuilder& builder, const Dimensions& bus) {
    builder.Paint(kGlass).RoundedBox({bus.nose - 0.2f, kWindowY + 0.24f, 0}, {0.48f, 0.72f, 1.45f}, 0.22f, 2);
    builder.Paint(kWhite).RoundedBox({bus.nose - 0.9f, kDeckY, 0}, {0.55f, 0.14f, 0.9f}, 0.07f, 1);
    // The loop value picks front or back for the chrome bumpers, but left or right for the parts
    // below them.
    for (const float end : {-1.f, 1.f}) {
        builder.Paint(kChrome).RoundedBox({end * (bus.nose - 0.08f), 0.38f, 0}, {0.42f, 0.24f, 1.9f}, 0.11f, 1);
        builder.Paint(Color::Hex(0xFFF08A)).Sphere({bus.nose - 0.1f, 0.72f, end * 0.72f}, 0.17f, 6);
        builder.Paint(Color::Hex(0xFF4040)).Box({0.08f - bus.nose, 0.75f, end * 0.74f}, {0.16f, 0.26f, 0.2f});
        builder.Paint(kTyre).Box({bus.nose - 0.3f, 1.32f, end * (kHalfWidth + 0.1f)}, {0.1f, 0.26f, 0.22f});
    }
}

MeshPtr BodyMesh(const Dimensions& bus) {
    art::MeshBuilder builder;
    builder.RoundedBox({0, (kSillY + kDeckY) / 2, 0}, {bus.nose * 2, kDeckY - kSillY, kHalfWidth * 2}, 0.28f, 3);
    AddUpperDeck(builder, bus);
    AddEnds(builder, bus);
    // Flanks are drawn flat, so -90 about x stands them up, and a yaw of 180 puts the second on
    // the +z side. They come last, as the builder's frame is not put back.
    for (const float yaw : {0.f, 180.f}) {
        AddFlank(builder.Place(Euler({0, yaw, 0}) * Vec3(0, 0, -kHalfWidth), {-90, yaw, 0}), bus);
    }
    return builder.Build();
}

/// With bolts on the hub, so that it is seen to turn.
const MeshPtr& AxleMesh() {
    // Each part reaches further out than the one before, 1.06, 1.09 and 1.1, so hub and bolts show
    // on the wheel's face.
    static const MeshPtr mesh = art::MeshBuilder()
                                    .Paint(kTyre)
                                    .Cylinder({0, 0, -1.06f}, {0, 0, 1.06f}, kWheelRadius, 14)
                                    .Paint(kChrome)
                                    .Cylinder({0, 0, -1.09f}, {0, 0, 1.09f}, 0.23f, 10)
                                    .Paint(kGlass)
                                    .Box({0.11f, 0, 0}, {0.08f, 0.08f, 2.2f})
                                    .Box({-0.11f, 0, 0}, {0.08f, 0.08f, 2.2f})
                                    .Build();
    return mesh;
}

const MeshPtr& DoorMesh() {
    static const MeshPtr mesh = [] {
        art::MeshBuilder builder;
        // The frame is turned after the box, so that AddWindow's flat drawing stands on the leaf's
        // outer face at z = -0.03.
        builder.Paint(kWhite).Box(Vec3(0), {kDoorWidth - 0.02f, 1.08f, 0.06f}).Place({0, 0, -0.03f}, {-90, 0, 0});
        AddWindow(builder, 0, {kDoorWidth - 0.14f, 0.75f}, 0.08f);
        return builder.Build();
    }();
    return mesh;
}

}  // namespace

BusModel BuildClassicBus(const Target& parent, int seats) {
    // Built once, for 2 to 4 seats; another count makes the lookup below throw std::out_of_range.
    static const std::array bodies{BodyMesh(Dimensions(2)), BodyMesh(Dimensions(3)), BodyMesh(Dimensions(4))};
    const Dimensions bus(seats);

    BusModel model{.root = Object::Create("Bus", parent), .length = bus.nose * 2};
    model.painted = {art::Piece(model.root, "Body", bodies.at(seats - kFewestSeats), {.gloss = 0.3f, .glow = 0.1f})};
    // Doors and seats hang from the body, axles and shadow from the root, so moving the body alone
    // leaves the wheels where they are.
    model.body = model.painted.front()->SceneObject();
    model.flagFoot = {bus.nose - 0.35f, kDeckY - 0.1f, 0.55f};
    model.symbolPoint = {bus.nose - 0.85f, kDeckY + 0.1f, -0.1f};
    art::BlobShadow(model.root, {model.length + 1.6f, 3.4f});

    for (const float end : {-1.f, 1.f}) {
        const Vec3 hub{end * (bus.nose - 1), kWheelRadius, 0};
        art::Piece(model.root, "Axle", AxleMesh(), {}, hub)->SceneObject()->Add<RollingWheels>(kWheelRadius);
        const Vec3 leaf{end * kDoorWidth / 2, 0.88f, -kHalfWidth - 0.06f};
        model.doors.push_back(art::Piece(model.body, "Door", DoorMesh(), {}, leaf)->SceneObject());
    }
    for (int i = 0; i < seats; ++i) {
        const Ref<Object> seat = model.seats.emplace_back(Object::Create("Seat", model.body));
        seat->SetLocalPosition({bus.SeatX(i) + 0.05f, kDeckY + 0.1f, 0});
        seat->SetLocalEuler({0, kSeatYaw, 0});
    }
    return model;
}

}  // namespace game
