/*
 * Builds the objects of a stage in code: the bus stop, the bench, the parents for grid cells and
 * passengers, and the templates for a cell and a waiting place. BuildStage assembles them and
 * hands the references to Level, which is how other code reaches them. BuildWaitingPlace also
 * supplies the callbacks that SlotWaiting calls for its lock text, its sparks and its opening.
 * Tile meshes are built once and shared by all the objects that use them.
 */
#include "board/stage/StageLayout.h"

#include "art/Models.h"
#include "board/buses/BusModel.h"
#include "board/buses/BusesPositions.h"
#include "board/gameplay/Level.h"
#include "board/pathfinding/Pathfinding.h"
#include "board/slots/Slot.h"
#include "board/slots/SlotWaiting.h"
#include "board/slots/SlotsWaitingList.h"
#include "board/stage/StagePlan.h"
#include "board/stage/StageTheme.h"
#include "board/stage/Surroundings.h"
#include "core/config/RemoteValues.h"

namespace game {
namespace {

using namespace stage;

constexpr int kBasePlaces = 7;
constexpr float kPlacePitch = 1.33f;
/// The extra places open from the middle outwards, and are a little smaller so that all nine fit.
constexpr std::array kExtraColumns{-1, 0, 1, -2, 2, -3, 3, -4, 4};
// Scales both the size and the spacing. The outermost column stands at 4 * 1.33 * 0.88 = 4.68, and
// half of its 1.24 wide tile adds 0.55, so the row ends at about 5.23, inside the 5.35 that the
// camera keeps in view.
constexpr float kExtraScale = 0.88f;
constexpr int kBreakAnimations = 4;
/// The board centres its grid as if a cell were one unit wide.
constexpr float kGridCenteringX = (kCell - 1) / 2;

constexpr Color kTemporaryPlace = Color::Hex(0xFFD66B);
constexpr Color kLockedPlace = Color::Hex(0xA7A9BE);

Ref<Object> Anchor(const Target& parent, std::string name, Vec3 at) {
    const Ref<Object> anchor = Object::Create(std::move(name), parent);
    anchor->SetLocalPosition(at);
    return anchor;
}

/// A slab whose thickness is only a darker plate beneath it.
const MeshPtr& TileMesh() {
    // The plate is 1.19 wide in a cell of 1.3, which leaves a gap of 0.11 between neighbours where
    // the floor shows.
    static const MeshPtr mesh = art::MeshBuilder()
                                    .Plate(Vec3(0), Vec2(1.19f), 0.17f, 2)
                                    .Tinted({0.8f, 0.81f, 0.88f})
                                    .Plate({0, -0.07f, -0.02f}, Vec2(1.19f), 0.17f, 2)
                                    .Build();
    return mesh;
}

const MeshPtr& PlaceMesh() {
    // Each wider plate lies below the narrower one, so that it shows as a rim around it. The
    // regular, temporary and locked looks share this mesh and differ in the colour passed to Slab.
    static const MeshPtr mesh = art::MeshBuilder()
                                    .Paint(Color::Hex(0xC9A977))
                                    .Plate({0, -0.07f, -0.04f}, Vec2(1.24f), 0.26f)
                                    .Paint(kWhite)
                                    .Plate({0, -0.015f, 0}, Vec2(1.22f), 0.25f)
                                    .Tinted()
                                    .Plate(Vec3(0), Vec2(1.02f), 0.17f)
                                    .Build();
    return mesh;
}

Ref<Object> Slab(const Target& parent, std::string name, const MeshPtr& mesh, Color color, float height = 0) {
    return art::Piece(parent, std::move(name), mesh, {.color = color, .gloss = 0}, {0, height, 0})->SceneObject();
}

SlotWaiting::Tile BuildPlaceTile(const Ref<Object>& place, const Theme& theme) {
    const Ref<Object> root = Object::Create("Tile", place);
    // Both looks start out shown; SlotWaiting::SetDefaultMaterial hides one of them.
    return {root, Slab(root, "Regular", PlaceMesh(), theme.tile),
            Slab(root, "Temporary", PlaceMesh(), kTemporaryPlace)};
}

/// Hides its object again once the particles on it have fallen.
class BriefEffect : public Component {
    void LateUpdate() override {
        // Hiding the object also returns it to the idle ones among which PlayBreakableTileAnim
        // picks, and the next SetActive(true) starts the burst again.
        if (!SceneObject()->Find<ParticleSystem>()->IsPlaying()) SetActive(false);
    }
};

Ref<Object> BuildBreakAnimations(const Ref<Object>& bench) {
    const Ref<Object> parent = Object::Create("BreakAnimations", bench);
    for (int i = 0; i < kBreakAnimations; ++i) {
        const auto shards = art::Particles(parent, "Break", art::Speck::Shard,
                                           {.burst = 16,
                                            .speed = {3, 5.5f},
                                            .size = {0.25f, 0.45f},
                                            .spread = 40,
                                            .area = {0.45f, 0, 0.45f},
                                            .gravity = {0, -16, 0},
                                            .spin = 500,
                                            .colors = {kTemporaryPlace, kWhite},
                                            .playsOnEnable = true});
        shards->SceneObject()->Add<BriefEffect>();
        // Hidden from the start, because the burst plays as soon as the object is enabled.
        shards->SetActive(false);
    }
    return parent;
}

Ref<SlotsWaitingList> BuildBench(const Ref<Object>& stage) {
    const Ref<Object> root = Object::Create("Bench", stage);
    const Ref<SlotsWaitingList> bench = root->Add<SlotsWaitingList>();
    const auto addPlace = [&](float x, float z) {
        // The id is the index in the list, so the order of the calls below matters: base places
        // get 0 to 6 and extras 7 to 15. The level locks go by these ids, and SlotsManager finds
        // the extra places by their index.
        bench->slots.push_back(BuildWaitingPlace(root, int(bench->slots.size())));
        bench->slots.back()->SceneObject()->SetLocalPosition({x, 0, z});
        return bench->slots.back()->SceneObject();
    };
    // With seven places the factor runs from -3 to 3, so x runs from -3.99 to 3.99 around the
    // middle of the stage. The level-locked places 0 and 6 are the two ends.
    for (int i = 0; i < kBasePlaces; ++i) addPlace((i - kBasePlaces / 2) * kPlacePitch, kBenchZ);
    for (const int column : kExtraColumns) {
        const Ref<Object> place = addPlace(column * kPlacePitch * kExtraScale, kExtraPlacesZ);
        place->SetLocalScale(kExtraScale);
        // Stays hidden, and so not usable, until SlotsManager opens it.
        place->SetActive(false);
    }
    bench->breakableParticleParent = BuildBreakAnimations(root);
    return bench;
}

Ref<BusesPositions> BuildBusStop(const Ref<Object>& stage) {
    // The anchors below are local to the lane, so they share the height of the road and the z of
    // the buses. Along x they run from the arrival at -14, through the queue at -6.3 and the stop
    // at 0, to the exit at 14.
    const Ref<Object> lane = Anchor(stage, "BusLane", {0, kRoadY, kBusZ});
    const Ref<BusesPositions> positions = lane->Add<BusesPositions>();
    positions->gamePosition = Anchor(lane, "Stop", Vec3(0));
    positions->queuePosition = Anchor(lane, "Queue", {-6.3f, 0, 0});
    positions->instantiatePosition = Anchor(lane, "Arrival", {-14, 0, 0});
    positions->exitPosition = Anchor(lane, "Exit", {14, 0, 0});
    positions->entryDoorsPosition = Anchor(lane, "Entry", kBusEntry);
    return positions;
}

}  // namespace

// The collider is a full cell wide although the tile is narrower, so a ray between two tiles still
// hits a cell. Its height spans -0.11 to -0.01. Tiles for both environments are made here, without
// choosing between them.
Ref<Slot> BuildSlot(Ref<Object> parent) {
    const Ref<Object> root = Object::Create("Slot", parent);
    // Wholly below the origin, so that a ray cast down from there finds it.
    root->Add<BoxCollider>(Vec3(kCell, 0.1f, kCell), Vec3(0, -0.06f, 0));
    const Ref<Slot> slot = root->Add<Slot>();
    slot->model = Object::Create("Model", root);
    slot->defaultModel = Slab(slot->model, "Tile", TileMesh(), kTown.tile);
    slot->newEnvironmentModel = Slab(slot->model, "SeasideTile", TileMesh(), kSeaside.tile);
    return slot;
}

Ref<SlotWaiting> BuildWaitingPlace(Ref<Object> parent, int id) {
    const Ref<Object> root = Object::Create("WaitingPlace", parent);
    const Ref<SlotWaiting> place = root->Add<SlotWaiting>();
    // SlotWaiting::InitConfig uses the id, both tiles, the lock and its text callback, so they
    // must all be set before it runs.
    place->id = id;
    place->defaultTile = BuildPlaceTile(root, kTown);
    place->newEnvironmentTile = BuildPlaceTile(root, kSeaside);

    // Raised by 0.03 so that the lock covers the tile, which has the same outline.
    const Ref<Object> lock = place->holderLocked = Slab(root, "Lock", PlaceMesh(), kLockedPlace, 0.03f);
    art::Sign(lock, "<sprite=lock>", 0.48f, {0, 0, 0.2f});
    const Ref<WorldLabel> price = art::Sign(lock, "", 0.25f, {0, 0, -0.3f});
    place->setLockText = [price](const std::string& text) { price->SetText(text); };

    const Ref<ParticleSystem> sparks = art::Particles(root, "Sparks", art::Speck::Star,
                                                      {.speed = {3, 5},
                                                       .size = {0.25f, 0.45f},
                                                       .area = {0.4f, 0, 0.4f},
                                                       .drag = 3,
                                                       .spin = 300,
                                                       .colors = {kWhite, kit::kGold}});
    place->particleUnlock = [sparks] { sparks->Play(); };
    // A wobble of 0.4 seconds, then a shrink of 0.25. Together with the half second that
    // SlotWaiting waits beforehand, the lock is gone about 1.15 seconds after ResetLockStatus.
    place->feelUnlockLevel = [lock, sparks] {
        Tween::Sequence(lock)
            .Append(Tween::PunchRotation(lock, {0, 14, 0}, 0.4f, 5))
            .Append(Tween::Scale(lock, 0.01f, 0.25f).Ease(Ease::InBack))
            .OnComplete([lock, sparks] {
                // The full scale is restored once the lock is hidden; otherwise it would come back
                // at a hundredth of its size when ShowLock shows it again.
                lock->SetActive(false);
                lock->SetLocalScale(1);
                sparks->Play();
            });
    };
    return place;
}

Ref<Level> BuildStage(Ref<Object> parent) {
    const Ref<Object> root = Object::Create("Stage", parent);
    const Ref<Level> level = root->Add<Level>();
    level->pathfinding = root->Add<Pathfinding>();
    level->busesPositions = BuildBusStop(root);
    level->slotsWaitingList = BuildBench(root);
    // Shifted by (1.3 - 1) / 2 = 0.15 to make up for the board's centring. The slots and exits
    // below are its children and move with it.
    level->gridParent = Anchor(root, "Grid", {kGridCenteringX, 0, kGridZ});
    level->slotsParent = Object::Create("Slots", level->gridParent);
    level->slotsExitParent = Object::Create("Exits", level->gridParent);
    // One local unit is a cell along x and the distance from the first grid row to the exit row
    // along z, here -2 - (-3) = 1. A child at local z 1 therefore stands on the exit row.
    level->slotsExitParent->SetLocalScale({kCell, 1, kExitZ - kGridZ});
    level->charsParent = Object::Create("Passengers", root);
    BuildSurroundings(level, RemoteValues::IsNewEnvironmentActive());
    return level;
}

}  // namespace game
