/*
 * Builds the scenery around a stage for the town or the seaside. Each environment consists of
 * patches, in which ground and props are merged into one mesh and their shadows into another; it
 * is built on first use and then shared by all stages. BuildSurroundings shows the street at once,
 * while GridDressing waits for the first LateUpdate to place the flanks and the foreground,
 * because their positions depend on the size of the level's grid.
 */
#include "board/stage/Surroundings.h"
#include "core/config/CaptureSettings.h"

#include "art/Models.h"
#include "board/gameplay/Level.h"
#include "board/stage/StagePlan.h"
#include "board/stage/StageTheme.h"

namespace game {
namespace {

using namespace art::scenery;
using namespace stage;

// Road, kerbs and paving reach this far to either side, so that those of neighbouring stages meet.
constexpr float kHalfStage = Level::kDistanceBetweenStages / 2;
constexpr int kRowsPerFlank = 3;
constexpr float kCrossingX = 4.9f;
constexpr float kCrossingWidth = 1.9f;
constexpr Color kRoadPaint = Color::Hex(0xF2F4FA);
constexpr Color kBayPaint = Color::Hex(0xFFD34D);
constexpr Color kCoral = Color::Hex(0xF2705F);
constexpr Color kSky = Color::Hex(0x4C9BF0);
constexpr Color kAmber = Color::Hex(0xFFAE3D);
constexpr Color kMint = Color::Hex(0x3DC2B0);
constexpr Color kLilac = Color::Hex(0x9E7BE8);
constexpr Color kStone = Color::Hex(0xC9CEDD);

struct Prop {
    // A function rather than a mesh: Patch calls it for the geometry and also compares it to tell
    // the kinds of props apart.
    const MeshPtr& (*mesh)();
    Vec2 at;
    Color tint = kWhite;
    float scale = 1;
};

/// Props merged into one mesh, and their shadows into another.
struct Patch {
    // `ground` may already hold geometry, such as paving or paths; the props are added to the same
    // builder. `height` is the level on which all of them stand.
    Patch(art::MeshBuilder ground, float height, const std::vector<Prop>& props) {
        art::MeshBuilder shade;
        for (const Prop& prop : props) {
            const Vec3 foot{prop.at.x, height, prop.at.y};
            ground.Place(foot, Vec3(0), Vec3(prop.scale)).Paint(prop.tint).Append(prop.mesh());
            // These two get no shadow.
            if (prop.mesh == Flowers || prop.mesh == Fence) continue;
            const bool isPole = prop.mesh == Lamp || prop.mesh == StopSign;
            // A pole gets a fixed width instead of one derived from its mesh. For other props, a
            // radius of 1 at scale 0.9 gives a blob 1.215 wide and 0.85 deep.
            const float width = isPole ? 0.7f : prop.mesh()->radius * prop.scale * 1.35f;
            // Moved a little sideways, and lifted by 0.05 so that it does not lie in the same
            // plane as the ground.
            shade.Paint(art::kShadow).Blob(foot + Vec3(0.15f, 0.05f, 0), {width, width * 0.7f});
        }
        solid = ground.Build();
        shadows = shade.Build();
    }

    // May be called repeatedly: each call makes new objects that share the two meshes, with the
    // shadows as a child that follows when the patch is moved.
    Ref<Object> Show(const Target& parent, std::string name) const {
        const Ref<Object> object = art::Piece(parent, std::move(name), solid, {.gloss = 0})->SceneObject();
        art::Piece(object, "Shadows", shadows, {.surface = Surface::Decal});
        return object;
    }

    MeshPtr solid;
    MeshPtr shadows;
};

void AddRoadMarkings(art::MeshBuilder& builder) {
    // Just above the road surface, so that the paint does not flicker against it.
    constexpr float kY = kRoadY + 0.015f;
    constexpr float kBayHalfLength = 3.5f;
    constexpr float kLaneZ = kBusZ + 1.45f;

    builder.Paint(kRoadPaint);
    for (float x = -kHalfStage + 1; x < kHalfStage; x += 2) {
        // Leaves out the dashes whose centre is within 1.9 of the crossing, from x 3.0 to 6.8, so
        // that none runs into the stripes.
        if (std::abs(x - kCrossingX) > kCrossingWidth) builder.Plate({x, kY, kLaneZ + 0.35f}, {1.1f, 0.14f});
    }
    // Six stripes, at z 2.1 to 5.9. Each is 0.42 deep, which leaves 0.34 of road between them.
    for (float z = kKerbZ + 0.5f; z < kFarKerbZ - 0.3f; z += 0.76f)
        builder.Plate({kCrossingX, kY, z}, {kCrossingWidth, 0.42f});

    // The extra 0.12 is the width of the side lines, so the corners are filled. The bay has no
    // line along the kerb, where passengers board.
    builder.Paint(kBayPaint).Plate({0, kY, kLaneZ}, {kBayHalfLength * 2 + 0.12f, 0.12f});
    for (const float side : {-1.f, 1.f}) {
        builder.Plate({side * kBayHalfLength, kY, (kKerbZ + kLaneZ) / 2}, {0.12f, kLaneZ - kKerbZ});
    }
}

void AddKerbs(art::MeshBuilder& builder) {
    constexpr float kStoneLength = 1.5f;
    constexpr float kBoardingHalfLength = 3;
    for (float x = -kHalfStage + kStoneLength / 2; x < kHalfStage; x += kStoneLength) {
        // Slightly shorter than the step, which leaves a joint of 0.05. In height a stone spans
        // -0.27 to -0.03: it reaches below the road and stands 0.07 above the floor.
        const Vec3 size{kStoneLength - 0.05f, 0.24f, 0.3f};
        builder.Paint(std::abs(x) < kBoardingHalfLength ? kBayPaint : kKerb)
            .Box({x, kRoadY + 0.1f, kKerbZ - 0.1f}, size);
        builder.Paint(kKerb).Box({x, kRoadY + 0.1f, kFarKerbZ}, size);
    }
}

/// Flagstones in the town, planks by the sea.
void AddPaving(art::MeshBuilder& builder, const Theme& theme, Vec2 slab) {
    constexpr float kJoint = 0.05f;
    // The fixed seed gives the same pattern of shades each time the paving is built.
    Random shades(7);
    int row = 0;
    // Rows run from just behind the kerb towards the grid. The slab depths divide this strip of
    // 3.7 almost evenly: four town rows of 0.925, or seven seaside rows of 0.53. Another depth
    // could leave a bare strip or run in under the grid.
    for (float z = kKerbZ - 0.25f - slab.y / 2; z > kGridFrontZ; z -= slab.y, ++row) {
        // Odd rows start half a slab further on, so that the joints are staggered.
        for (float x = -kHalfStage + slab.x * (row % 2 ? 0.5f : 0); x < kHalfStage; x += slab.x) {
            builder.Paint(theme.paving.Lighter(shades.Range(0.08f, 0.24f)))
                .Plate({x, kFloorY + 0.012f, z}, slab - kJoint);
        }
    }
}

Patch Street(bool isSeaside) {
    constexpr float kPavementZ = kFarKerbZ + 0.9f;
    constexpr float kFrontsZ = kFarPavementZ + 1.3f;
    constexpr float kBackZ = kFrontsZ + 3.3f;
    // The layout below serves both environments; by the sea both kinds of tree become palms.
    const auto tree = isSeaside ? Palm : Tree;
    const auto conifer = isSeaside ? Palm : Pine;

    art::MeshBuilder ground;
    AddRoadMarkings(ground);
    AddKerbs(ground);
    AddPaving(ground, isSeaside ? kSeaside : kTown, isSeaside ? Vec2(3, 0.53f) : Vec2(1.5f, 0.925f));
    return {std::move(ground),
            kFloorY,
            {{StopSign, {-4.7f, kFarKerbZ + 0.5f}, kSky},
             {Shelter, {-2.2f, kPavementZ}, kSky},
             {Lamp, {3.3f, kFarKerbZ + 0.5f}},
             {Lamp, {-7.6f, kFarKerbZ + 0.5f}},
             {Lamp, {10, kFarKerbZ + 0.5f}},
             {StopSign, {6.2f, kKerbZ - 0.6f}, kSky},
             {Bench, {-6.6f, kBenchZ + 0.2f}},
             {House, {-11, kFrontsZ}, kAmber},
             {House, {-5.6f, kFrontsZ}, kCoral},
             {Shop, {1.9f, kFrontsZ}, kCoral},
             {House, {5.4f, kFrontsZ}, kLilac},
             {Shop, {11.5f, kFrontsZ}, kMint},
             {House, {-1.9f, kFrontsZ + 0.9f}, kAmber},
             {tree, {-8.3f, kFrontsZ - 0.4f}, kLeaf},
             {tree, {8.2f, kFrontsZ - 0.4f}, kLeaf},
             {tree, {14.8f, kFrontsZ}, kLeaf},
             {conifer, {-4.2f, kBackZ}, kDarkLeaf, 1.2f},
             {tree, {0.8f, kBackZ}, kLeaf, 1.2f},
             {conifer, {3.8f, kBackZ}, kDarkLeaf},
             {tree, {6.6f, kBackZ + 0.5f}, kDarkLeaf, 1.1f},
             {conifer, {-7, kBackZ}, kDarkLeaf}}};
}

// The next two are laid out from the edge of the grid that they stand beside.

/// One stretch of the grid's right side; `side` -1 gives the left.
Patch Flank(bool isSeaside, float side) {
    const bool isLeft = side < 0;
    std::vector<Prop> props;
    if (isSeaside) {
        props = {{Rock, {0.9f, -0.9f}, isLeft ? kStone : kCoral, 0.7f}, {Palm, {2.5f, -2.6f}, kLeaf, 0.85f}};
    } else {
        props = {{Flowers, {0.85f, -0.8f}, isLeft ? kWhite : kBlossom},
                 {Tree, {2.7f, -2.2f}, isLeft ? kLeaf : kBlossom, 0.9f},
                 {Bush, {1, -2.3f}, kDarkLeaf, 0.75f}};
    }
    // Mirrors the positions but not the meshes: a tree at x 2.7 on the right stands at -2.7 on the
    // left.
    for (Prop& prop : props) prop.at.x *= side;
    // No ground of its own. Props stand on the lawn in the town, but at floor height by the sea.
    return {{}, isSeaside ? kFloorY : kLawnY, props};
}

/// Between the grid and the viewer.
Patch Foreground(bool isSeaside) {
    if (isSeaside) {
        return {{},
                kFloorY,
                {{Parasol, {-3.3f, -2.5f}, kAmber, 0.9f},
                 {Rock, {-1.2f, -1.4f}, kCoral, 0.6f},
                 {Rock, {1.4f, -2}, kStone},
                 {Rock, {1.9f, -2.3f}, kStone, 0.6f},
                 {Parasol, {4.6f, -2.6f}, kMint, 0.9f}}};
    }
    constexpr float kPlazaZ = -4.2f;
    art::MeshBuilder paths;
    paths.Paint(kPaving)
        .Disc({0, kLawnY + 0.02f, kPlazaZ}, 2.4f, 24)
        .Plate({0, kLawnY + 0.02f, kPlazaZ}, {22, 1.1f}, 0.55f);
    // Centred 8 behind the plaza and 16 long, so it starts at the fountain's middle and runs
    // towards the viewer.
    paths.Plate({0, kLawnY + 0.02f, kPlazaZ - 8}, {1.2f, 16});
    std::vector<Prop> props{{Fountain, {0, kPlazaZ}}};
    // Both sides use the same distances from the middle, while most colours are swapped to hide
    // the symmetry.
    for (const float side : {-1.f, 1.f}) {
        const bool isLeft = side < 0;
        props.insert(props.end(), {{Flowers, {side * 1.1f, -1.05f}, isLeft ? kWhite : kBlossom},
                                   {Bush, {side * 2.6f, -1.5f}, isLeft ? kLeaf : kDarkLeaf, 0.85f},
                                   {Flowers, {side * 4.2f, -1.3f}, isLeft ? kBlossom : kWhite},
                                   {Bench, {side * 3.7f, kPlazaZ + 1}},
                                   {Bush, {side * 6.2f, -2}, kDarkLeaf},
                                   {Flowers, {side * 2.5f, -6.6f}, kWhite},
                                   {Tree, {side * 4.7f, -7.4f}, isLeft ? kBlossom : kLeaf},
                                   {Pine, {side * 2.9f, -10.8f}, kDarkLeaf}});
    }
    return {std::move(paths), kLawnY, props};
}

struct Environment {
    explicit Environment(bool isSeaside)
        : street(Street(isSeaside)),
          left(Flank(isSeaside, -1)),
          right(Flank(isSeaside, 1)),
          foreground(Foreground(isSeaside)) {}

    Patch street, left, right, foreground;
};

// Each static sits in its own branch, so an environment that is not asked for is not built. The
// returned reference stays valid until the program ends, which GridDressing relies on because it
// stores it.
const Environment& EnvironmentOf(bool isSeaside) {
    if (isSeaside) {
        static const Environment seaside(true);
        return seaside;
    }
    static const Environment town(false);
    return town;
}

/// Lays the patches out around the grid, before the stage is first drawn.
class GridDressing : public Component {
public:
    GridDressing(Ref<Level> level, const Environment& environment) : level_(level), environment_(environment) {}

private:
    void LateUpdate() override {
        const LevelConfig& config = level_->CurrentLevelConfig();
        const float halfWidth = config.gridX * kCell / 2;
        // One stretch for every three rows, but none that would start at the last row. A grid of 7
        // rows gets stretches at rows 0 and 3, one of 8 also at row 6, and a single row gets none.
        // Row 3 starts at z -2.35 - 3.9 = -6.25.
        for (int row = 0; row + 1 < config.gridY; row += kRowsPerFlank) {
            const float z = kGridFrontZ - row * kCell;
            environment_.left.Show(this, "Left")->SetLocalPosition({-halfWidth, 0, z});
            environment_.right.Show(this, "Right")->SetLocalPosition({halfWidth, 0, z});
        }
        // The foreground starts at the near edge of the grid: for 7 rows that is z -2.35 - 9.1 =
        // -11.45.
        environment_.foreground.Show(this, "Foreground")->SetLocalPosition({0, 0, GridBackZ(config.gridY)});
        // The work is done once; otherwise each later frame would add another set of patches.
        Destroy();
    }

    Ref<Level> level_;
    const Environment& environment_;
};

}  // namespace

void BuildSurroundings(const Ref<Level>& level, bool isSeaside) {
    const Environment& environment = EnvironmentOf(isSeaside);
    const Ref<Object> surroundings = environment.street.Show(level, "Surroundings");
    // Added to the street's object, so the patches that it creates later become part of the same
    // surroundings.
    surroundings->Add<GridDressing>(level, environment);
    surroundings->Add<GreenScreenTarget>();
}

}  // namespace game
