// What lies under and around all the stages of a level, and the services that furnish them.

#include "art/Models.h"
#include "board/buses/BusFactory.h"
#include "board/buses/BusesManager.h"
#include "board/environment/GroundController.h"
#include "board/environment/NewEnvironmentController.h"
#include "board/environment/WallRenderer.h"
#include "board/passengers/PassengerFactory.h"
#include "board/stage/StageLayout.h"
#include "board/stage/StagePlan.h"
#include "board/stage/StageTheme.h"
#include "core/config/CaptureSettings.h"

namespace game {
namespace {

using namespace stage;

/// The ground runs on beneath a dozen stages.
constexpr float kWorldLeft = -40;
constexpr float kWorldRight = 380;
constexpr float kWorldDepth = 60;
/// Even the smallest grid's walls reach this far, and the lawn takes over from them.
constexpr float kWallsEndZ = -17.5f;
constexpr Material kLevelGround{.surface = Surface::Ground};
/// Turns an object so that its y lies along z, and a level mesh back to match.
constexpr Vec3 kLieFlat{90, 0, 0};

// Spans the whole world in x: centre (-40 + 380) / 2 = 170, width 420. nearZ must be the smaller
// z, or the plate's depth comes out negative.
void AddStrip(art::MeshBuilder& builder, float nearZ, float farZ, float height) {
    builder.Plate({(kWorldLeft + kWorldRight) / 2, height, (nearZ + farZ) / 2},
                  {kWorldRight - kWorldLeft, farZ - nearZ});
}

// The land's own mesh is the two pavements; road and background are its children, so switching the
// returned object switches the whole street. Nothing here covers landZ to kGridFrontZ: a caller
// that passes less than kGridFrontZ has to fill that gap, as BuildTown does.
Ref<Object> BuildLand(const Ref<Object>& ground, std::string name, const Theme& theme, float landZ) {
    art::MeshBuilder background, builder, road;
    AddStrip(background.Tinted(theme.land), -kWorldDepth, landZ, kFloorY);
    AddStrip(background, kFarPavementZ, kWorldDepth, kFloorY);
    AddStrip(builder.Tinted(theme.paving.Darker(0.04f)), kGridFrontZ, kKerbZ, kFloorY);
    AddStrip(builder.Tinted(theme.paving), kFarKerbZ, kFarPavementZ, kFloorY);
    // The road has its own height, so it runs 0.2 past both kerbs to overlap the pavements and
    // leave no slit between them.
    AddStrip(road.Tinted(theme.road), kKerbZ - 0.2f, kFarKerbZ + 0.2f, kRoadY);

    // Apart, so that the difficulty theming can tint each; it finds them by these names.
    const Ref<Object> land = art::Piece(ground, std::move(name), builder.Build(), kLevelGround)->SceneObject();
    art::Piece(land, "BACKGROUND_1", road.Build(), kLevelGround);
    art::Piece(land, "BACKGROUND_3", background.Build(), kLevelGround);
    return land;
}

Ref<Object> BuildTown(const Ref<Object>& ground) {
    const Ref<Object> town = BuildLand(ground, "OldEnvironment", kTown, kWallsEndZ);
    art::MeshBuilder floor;
    AddStrip(floor, kWallsEndZ, kGridFrontZ, kFloorY);

    const Ref<GroundController> controller = town->Add<GroundController>();
    controller->defaultMaterial = {kTown.floor, Surface::Ground};
    controller->stencilMaterial = {kTown.floor.Darker(0.1f), Surface::Ground};
    controller->backGround = art::Piece(town, "Floor", floor.Build(), controller->defaultMaterial);
    return town;
}

/// From foam to deep water over one unit of depth, and deep water from there on.
MeshPtr SeaMesh() {
    constexpr std::array kBands{0xEFD08Cu, 0xFFFFFFu, 0xA4EEF0u, 0x6FDCEAu, 0x48C4E8u};
    // One more entry than kBands: band i fills the space from entry i down to entry i + 1, so a
    // new colour needs a new edge too.
    constexpr std::array kBandStarts{0.5f, 0.42f, 0.37f, 0.15f, -0.15f, -8.f};
    constexpr float kStep = 0.5f;
    const auto edge = [&](size_t band, float x) {
        // Neighbouring bands share this edge, so they meet without cracks. The half-radian shift
        // per band brings two neighbouring edges at most about 0.012 closer, less than the
        // narrowest band's 0.05, so they never cross.
        return Vec3(x, 0, kBandStarts[band] + 0.025f * std::sin(x * 1.1f + band * 0.5f));
    };

    art::MeshBuilder builder;
    builder.Place(Vec3(0), -kLieFlat);
    for (size_t band = 0; band < kBands.size(); ++band) {
        builder.Paint(Color::Hex(kBands[band]));
        // A step of 0.5 is exact in binary, so x lands on 12 without drift: 104 quads in each
        // band.
        for (float x = -40; x < 12; x += kStep) {
            builder.Face({edge(band + 1, x), edge(band, x), edge(band, x + kStep), edge(band + 1, x + kStep)});
        }
    }
    return builder.Build();
}

// Takes a mesh built with -kLieFlat. The 0.01 lift keeps it from flickering against the land,
// which lies at kFloorY itself.
Ref<Object> FlatPiece(const Ref<Object>& parent, std::string name, MeshPtr mesh, float z) {
    const Ref<Object> piece =
        art::Piece(parent, std::move(name), std::move(mesh), kLevelGround, {0, kFloorY + 0.01f, z})->SceneObject();
    piece->SetLocalEuler(kLieFlat);
    return piece;
}

void BuildSeaside(const Ref<Object>& ground, NewEnvironmentController& controller) {
    // The size at which the controller's scale makes the floor as large as the grid.
    constexpr float kFloorSize = kCell / 0.2535f;
    // The plate runs back from its origin rather than around it, so scaling keeps its front edge
    // on kGridFrontZ. A scale of 0.2535 makes it one kCell wide.
    const MeshPtr floor = art::MeshBuilder()
                              .Place(Vec3(0), -kLieFlat)
                              .Paint(kSeaside.floor)
                              .Plate({0, 0, -kFloorSize / 2}, Vec2(kFloorSize))
                              .Build();
    const MeshPtr post = art::MeshBuilder()
                             .Place({0, 0, 0.3f})
                             .Paint(kSeaside.wallSide)
                             .Cylinder(Vec3(0), {0, 0.6f, 0}, 0.17f, 8)
                             .Paint(kSeaside.wallCap)
                             .Sphere({0, 0.68f, 0}, 0.2f, 8)
                             .Build();

    // The land runs up to kGridFrontZ here, beneath the floor, so no gap shows whatever size the
    // floor is scaled to.
    const Ref<Object> seaside = controller.newEnvironment = BuildLand(ground, "NewEnvironment", kSeaside, kGridFrontZ);
    controller.mask = FlatPiece(seaside, "Floor", floor, kGridFrontZ);
    controller.gradientSprite = FlatPiece(seaside, "Sea", SeaMesh(), -kWorldDepth);
    controller.gradientStartPos = Object::Create("Shore", seaside);
    controller.leftCornerMask = art::Piece(seaside, "LeftPost", post, {}, {0, kFloorY, 0})->SceneObject();
    controller.rightCornerMask = art::Piece(seaside, "RightPost", post, {}, {0, kFloorY, 0})->SceneObject();
    // Hidden last, with its children in place; the town is the one that shows at first.
    seaside->SetActive(false);
}

Ref<Camera> BuildCamera() {
    const CameraPreset preset;
    const Ref<Object> object = Object::Create("BoardCamera");
    object->SetPosition(preset.cameraPosition);
    object->SetLocalEuler(preset.cameraRotation);
    const Ref<Camera> camera = object->Add<Camera>();
    camera->fieldOfView = preset.cameraFov;
    // Anything nearer than 5 units is clipped; a near plane this far out leaves more depth
    // precision for the board.
    camera->nearPlane = 5;
    camera->background = kTown.land;
    return camera;
}

void InstallFactories() {
    const Ref<Object> passengers = Object::Create("PassengerFactory");
    // The right side of an assignment runs first, so the pool is added before the factory.
    passengers->Add<PassengerFactory>()->poolingPassengers = passengers->Add<PoolingPassengers>();

    const Ref<Object> buses = Object::Create("Buses");
    const Ref<BusFactory> busFactory = buses->Add<BusFactory>();
    busFactory->poolingBuses = buses->Add<PoolingBuses>();
    buses->Add<BusesManager>()->busFactory = busFactory;

    const Ref<Object> walls = Object::Create("Walls");
    walls->SetPosition({0, 0, kGridZ});
    walls->Add<WallRenderer>();
}

}  // namespace

// The ground is made before both environments, which hang from it. BuildTown returns its object to
// be stored, while BuildSeaside fills in the controller itself.
BoardWorld InstallBoardWorld() {
    const BoardWorld world{BuildCamera(), Object::Create("Ground")};
    world.ground->Add<GreenScreenTarget>();
    const auto environments = Object::Create("NewEnvironmentController")->Add<NewEnvironmentController>();
    environments->mainCamera = world.camera;
    environments->oldEnvironment = BuildTown(world.ground);
    BuildSeaside(world.ground, *environments);
    InstallFactories();
    return world;
}

}  // namespace game
