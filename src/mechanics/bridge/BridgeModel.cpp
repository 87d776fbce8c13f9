/*
 * Builds the bridge's look in two stages. BuildBridge makes the template with an empty deck, an
 * empty river and the ripple effect, while Bridge::BuildModel adds what depends on the cells: the
 * pit and water, the plank places, the posts and ropes, and the sign. BuildModel runs from
 * InitConfig, which must already have set level_ and totalCount_. The small meshes are unit shapes
 * held in function-local statics, and Place moves, turns and stretches them to fit.
 */
#include "art/KeptModels.h"
#include "art/Models.h"
#include "board/gameplay/Level.h"
#include "board/stage/StagePlan.h"
#include "mechanics/bridge/Bridge.h"

namespace game {
namespace {

constexpr float kHalfCell = Level::kDistanceBetweenSlots / 2;
/// Above every floor that the environments lay, which all lie within a few hundredths of the floor line.
constexpr float kHoleY = stage::kFloorY + 0.04f;
constexpr float kWaterY = -0.55f;
constexpr float kPitBottomY = -0.7f;
constexpr float kDeckY = 0.12f;
constexpr float kRopeY = 0.55f;
/// How far the two planks of a row lie from its middle.
constexpr float kPlankOffset = 0.3f;
constexpr Color kWater = Color::Hex(0x48C4E8);
constexpr Color kBank = Color::Hex(0x8A6A48);
constexpr Color kRope = Color::Hex(0xE9D6A8);

/// A unit square, moved and stretched over the river's rectangle.
const MeshPtr& SquareMesh() {
    static art::KeptModel mesh([] { return art::MeshBuilder().Plate(Vec3(0), Vec2(1)).Build(); });
    return mesh.Get();
}

/// A unit block standing on its origin; the pit's walls are made of it.
const MeshPtr& BlockMesh() {
    // The box is centred at y 0.5 with a height of 1, so scaling it in y makes it grow upwards
    // from where it is placed.
    static art::KeptModel mesh([] { return art::MeshBuilder().Box({0, 0.5f, 0}, Vec3(1)).Build(); });
    return mesh.Get();
}

const MeshPtr& PostMesh() {
    static art::KeptModel mesh([] {
        return art::MeshBuilder()
            .Cylinder({0, -0.2f, 0}, {0, 0.62f, 0}, 0.09f, 8)
            .Paint(kRope)
            .Sphere({0, 0.64f, 0}, 0.1f, 6)
            .Build();
    });
    return mesh.Get();
}

const MeshPtr& RopeMesh() {
    static art::KeptModel mesh(
        [] { return art::MeshBuilder().Cylinder({0, 0, -0.5f}, {0, 0, 0.5f}, 0.035f, 5).Build(); });
    return mesh.Get();
}

const MeshPtr& SignMesh() {
    static art::KeptModel mesh([] {
        return art::MeshBuilder()
            .Cylinder({0, 0, 0}, {0, 0.5f, 0}, 0.05f, 6)
            .RoundedBox({0, 0.62f, 0}, {0.6f, 0.42f, 0.08f}, 0.06f, 1)
            .Build();
    });
    return mesh.Get();
}

// Position and yaw are set in world space, so callers can pass grid positions directly, whereas
// the scale is relative to the parent.
Ref<Object> Place(const Ref<Object>& parent, const std::string& name, const MeshPtr& mesh, const Material& material,
                  Vec3 at, Vec3 scale, float yaw = 0) {
    const Ref<Object> object = art::Piece(parent, name, mesh, material)->SceneObject();
    object->SetPosition(at);
    object->SetRotation(Euler({0, yaw, 0}));
    object->SetLocalScale(scale);
    return object;
}

}  // namespace

Color WoodColor(BridgeObstacleColor color) {
    return color == BridgeObstacleColor::Dark ? Color::Hex(0x8A5A34) : Color::Hex(0xE0A862);
}

// The stripe is centred at y 0.051 and is 0.002 thick, so it rises from the plank's top at 0.05 to
// 0.052 and stays visible.
const MeshPtr& PlankMesh() {
    static art::KeptModel mesh([] {
        return art::MeshBuilder()
            .RoundedBox(Vec3(0), {1, 0.1f, 0.5f}, 0.04f, 1)
            .Tinted(Color::Hex(0xB0B0B0))
            .Box({0, 0.051f, 0.1f}, {0.9f, 0.002f, 0.03f})
            .Build();
    });
    return mesh.Get();
}

// The mask, the count label and the plank places do not exist yet after this; they appear with
// InitConfig, which has to come before any plank is received.
Ref<Bridge> BuildBridge(const Target& parent) {
    const Ref<Object> root = Object::Create("Bridge", parent);
    const Ref<Bridge> bridge = root->Add<Bridge>();
    bridge->deck = Object::Create("Deck", root);
    bridge->river = Object::Create("River", root);
    bridge->waterRipple = art::Particles(root, "Ripple", art::Speck::Puff,
                                         {.burst = 10,
                                          .speed = {1.5f, 3},
                                          .size = {0.2f, 0.35f},
                                          .spread = 70,
                                          .gravity = {0, -6, 0},
                                          .colors = {kWhite, Color::Hex(0xA4EEF0)}});
    return bridge;
}

void Bridge::BuildModel(const std::vector<Vec2Int>& bridgeCells, const std::vector<Vec2Int>& riverCells) {
    const BridgeObstacleData& data = Data();
    const auto world = [&](Vec2Int cell) { return level_->GetGridWorldPosition(cell); };

    // The river: the ground is cut away over every cell, and water lies at the bottom of the pit.
    Vec3 low = world(GridIndex());
    // Both corners start at the anchor cell and grow over the bridge's and the river's cells, so
    // the direction of the bridge does not matter.
    Vec3 high = low;
    for (const auto* cells : {&bridgeCells, &riverCells}) {
        for (const Vec2Int cell : *cells) {
            low = glm::min(low, world(cell));
            high = glm::max(high, world(cell));
        }
    }
    // Cell positions are centres, so half a cell is added all round. Three cells in a line span
    // two distances between centres and give a pit three distances long.
    low -= Vec3(kHalfCell, 0, kHalfCell);
    high += Vec3(kHalfCell, 0, kHalfCell);
    const Vec3 middle = (low + high) * 0.5f;
    const Vec3 size = high - low;
    mask = Place(river, "Hole", SquareMesh(), {.surface = Surface::Hole}, {middle.x, kHoleY, middle.z},
                 {size.x, 1, size.z});
    Place(river, "Water", SquareMesh(), {.color = kWater, .gloss = 0.9f}, {middle.x, kWaterY, middle.z},
          {size.x, 1, size.z});
    // The walls stand on the pit's bottom, so this height brings their tops exactly to the floor
    // line.
    const float depth = stage::kFloorY - kPitBottomY;
    for (const float side : {-1.f, 1.f}) {
        Place(river, "Bank", BlockMesh(), {.color = kBank, .gloss = 0},
              {middle.x + side * size.x / 2, kPitBottomY, middle.z}, {0.02f, depth, size.z});
        Place(river, "Bank", BlockMesh(), {.color = kBank.Darker(0.1f), .gloss = 0},
              {middle.x, kPitBottomY, middle.z + side * size.z / 2}, {size.x, depth, 0.02f});
    }

    // The crossing runs from the first row to the last; the planks lie across it.
    const Vec2Int lastRow = bridgeCells.at(size_t(data.VerticalLength - 1));
    const Vec2Int farCorner = bridgeCells.back();
    const Vec3 start = world(GridIndex());
    // A single row has no second cell to point to, and normalizing a zero vector would give
    // invalid numbers, so the direction is left at zero and replaced below.
    const Vec3 alongUnit = data.VerticalLength > 1 ? glm::normalize(world(lastRow) - start) : Vec3(0);
    const Vec3 acrossSpan = world(farCorner) - world(lastRow);
    const Vec3 acrossUnit = data.HorizontalLength > 1 ? glm::normalize(acrossSpan) : Vec3(1, 0, 0);
    // For one row the direction is taken at a right angle to the crossing's width: an across of
    // (1, 0, 0) gives (0, 0, 1).
    const Vec3 along = alongUnit == Vec3(0) ? Vec3(-acrossUnit.z, 0, acrossUnit.x) : alongUnit;
    // The yaw that turns +z towards along: 0 for +z and 90 for +x. Planks are long in x and so lie
    // across, while ropes are long in z and run along.
    const float yaw = glm::degrees(std::atan2(along.x, along.z));
    // The span runs from centre to centre, so one cell is added to reach the outer edges, less 0.1
    // at each side.
    const float width = glm::length(acrossSpan) + Level::kDistanceBetweenSlots - 0.2f;
    const Material wood{.color = WoodColor(data.Color), .gloss = 0.1f};
    const Material outline{.color = kWhite.WithAlpha(0.5f), .surface = Surface::Glass};

    woods_.clear();
    for (int place = 0; place < totalCount_; ++place) {
        // Places fill row by row from the anchor: 0 and 1 lie in row 0 at -0.3 and +0.3, and place
        // 3 is row 1 at +0.3. The planks are 0.5 deep and their centres 0.6 apart, which leaves a
        // gap of 0.1 within a row.
        const int row = place / 2;
        const float offset = (place % 2 == 0 ? -kPlankOffset : kPlankOffset);
        const Vec3 at = start + acrossSpan * 0.5f + along * (float(row) * Level::kDistanceBetweenSlots + offset) +
                        Vec3(0, kDeckY, 0);
        const Vec3 scale{width, 1, 1};
        WoodItem item{Place(deck, "Plank", PlankMesh(), wood, at, scale, yaw),
                      Place(deck, "PlankOutline", PlankMesh(), outline, at, scale, yaw)};
        // The outline stays visible in the same spot until Bridge::BuildBridge swaps the two.
        item.wood->SetActive(false);
        woods_.push_back(item);
    }

    // Posts at the four corners, with a rope along each side.
    const float length = float(data.VerticalLength) * Level::kDistanceBetweenSlots;
    // Half a cell before the first row's centre, so adding the full length lands half a cell past
    // the last row.
    const Vec3 nearMiddle = start + acrossSpan * 0.5f - along * kHalfCell;
    for (const float side : {-0.5f, 0.5f}) {
        // The extra 0.1 is shared by both sides, which puts the posts 0.05 outside the plank ends.
        const Vec3 edge = nearMiddle + acrossUnit * (width + 0.1f) * side;
        const Material post{.color = WoodColor(data.Color).Darker(0.2f), .gloss = 0.1f};
        Place(deck, "Post", PostMesh(), post, edge, Vec3(1));
        Place(deck, "Post", PostMesh(), post, edge + along * length, Vec3(1));
        // The rope mesh is one unit long and centred on its origin, so it goes at the middle of
        // the side and is stretched by the length.
        Place(deck, "Rope", RopeMesh(), {.color = kRope, .gloss = 0}, edge + along * (length / 2) + Vec3(0, kRopeY, 0),
              {1, 1, length}, yaw);
    }

    // A sign at the near end tells how many planks are still missing.
    const Vec3 signAt = nearMiddle + acrossUnit * (width / 2 + 0.5f) - along * 0.1f;
    Place(deck, "Sign", SignMesh(), {.color = WoodColor(data.Color), .gloss = 0}, signAt, Vec3(1));
    countLabel = art::Sign(deck, "", 0.42f, Vec3(0));
    // The board is 0.08 thick, so its front lies at z -0.04 and the number 0.02 before it. The
    // offset is in world axes, which fits because the sign is placed without a yaw.
    countLabel->SceneObject()->SetPosition(signAt + Vec3(0, 0.62f, -0.06f));
}

}  // namespace game
