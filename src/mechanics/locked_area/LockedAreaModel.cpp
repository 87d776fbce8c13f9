// Two doors in the area's colour over a pit, with a padlock and the count of passengers still wanted. The doors fold
// towards their outer edges when it opens.

#include "art/KeptModels.h"
#include "art/Models.h"
#include "art/Theme.h"
#include "board/stage/StagePlan.h"
#include "mechanics/locked_area/LockedArea.h"

namespace game {
namespace {

// The hinge height of the doors, which the frame bars share. Door and edge positions are measured
// from a pivot placed at this height.
constexpr float kDoorY = 0.12f;
constexpr float kDoorThickness = 0.16f;
constexpr float kGap = 0.05f;
// The pit's bottom lies this far under the floor, and its walls take the same height, so the two
// stay joined when it changes.
constexpr float kPitDepth = 3.6f;
constexpr Color kPit = Color::Hex(0x1A1F4A);
constexpr Color kFrame = Color::Hex(0xFFF6E0);
/// The platform's floor as it reaches the board, in the light.
constexpr Color kPlatformEnd = Color::Hex(0xC9D3E8);

MeshPtr UnitBox() {
    // One function-local holder serves every call. The box has unit size, so the scale that a
    // caller hands to Scaled acts directly as the piece's measurements.
    static art::KeptModel mesh([] { return art::MeshBuilder().Tinted().Box(Vec3(0), Vec3(1)).Build(); });
    return mesh.Get();
}

MeshPtr DoorMesh() {
    static art::KeptModel mesh(
        [] { return art::MeshBuilder().Tinted().RoundedBox(Vec3(0), Vec3(1), 0.08f, 1).Build(); });
    return mesh.Get();
}

MeshPtr HoleMesh() {
    static art::KeptModel mesh([] { return art::MeshBuilder().Plate(Vec3(0), Vec2(1)).Build(); });
    return mesh.Get();
}

// Position and scale are local to the parent that the piece was made under, and both replace
// whatever the piece had.
Ref<Object> Scaled(const Ref<MeshRenderer>& piece, Vec3 at, Vec3 scale) {
    const Ref<Object> object = piece->SceneObject();
    object->SetLocalPosition(at);
    object->SetLocalScale(scale);
    return object;
}

}  // namespace

Ref<LockedArea> BuildLockedArea(const Target& parent) {
    const Ref<Object> root = Object::Create("LockedArea", parent);
    const Ref<LockedArea> area = root->Add<LockedArea>();
    LockedArea::Looks& looks = area->looks;
    looks.slotsParent = Object::Create("Slots", root);
    looks.charactersParent = Object::Create("Characters", root);
    // The signs, doors, frames and pit hang under the cover. The slots, the characters, the smoke
    // and the platform's floor do not, so whatever is done to the cover leaves them alone.
    const Ref<Object> cover = looks.cover = Object::Create("Cover", root);
    looks.counter = art::Sign(cover, "0", 0.8f, {0, 0.55f, -0.2f});
    const Ref<WorldLabel> lock = art::Sign(cover, "<sprite=lock>", 0.45f, {0, 0.6f, 0.45f});
    const Ref<WorldLabel> symbol = art::Sign(cover, "", 0.45f, {0.6f, 0.6f, 0.45f});
    looks.showSymbol = [symbol](std::string text) { symbol->SetText(std::move(text)); };

    // Shared between two lambdas: fit fills the list and openDoors reads it. Until fit has run the
    // list is empty and no door folds.
    const auto pivots = std::make_shared<std::vector<Ref<Object>>>();
    const Ref<ParticleSystem> smoke = art::Particles(root, "Smoke", art::Speck::Puff,
                                                     {.burst = 24,
                                                      .lifetime = {0.5f, 0.9f},
                                                      .speed = {1, 2.5f},
                                                      .size = {0.35f, 0.7f},
                                                      .spread = 100,
                                                      .drag = 2.5f,
                                                      .colors = {kWhite, kFrame}});
    // Filled by fit and read by paint, so a colour painted before the area is fitted reaches no
    // door.
    const auto doors = std::make_shared<std::vector<Ref<MeshRenderer>>>();
    const Ref<ParticleSystem> sparkle = art::Particles(cover, "Sparkle", art::Speck::Star,
                                                       {.burst = 8,
                                                        .lifetime = {0.3f, 0.5f},
                                                        .speed = {2, 3.5f},
                                                        .size = {0.2f, 0.35f},
                                                        .spread = 70,
                                                        .drag = 3,
                                                        .spin = 300,
                                                        .colors = {kWhite, kit::kGold}},
                                                       {0, 0.6f, -0.2f});
    // The sparkle of a counted passenger stays when the doors go.
    sparkle->SceneObject()->SetParent(root, false);
    const Ref<Object> counter = looks.counter->SceneObject();
    looks.feelCount = [sparkle, counter] {
        sparkle->Play();
        // The sparkle plays for every count, but the number is only punched while it is showing.
        if (counter->IsActive()) Tween::PunchScale(counter, Vec3(0.3f), 0.3f, 2);
    };
    looks.paint = [doors](Color color) {
        // Even entries are doors and odd ones are their edges, because fit pushes them in pairs: 0
        // door, 1 edge, 2 door, 3 edge. The edges get the darker shade. A piece pushed without its
        // partner would swap the shades of those after it.
        for (size_t i = 0; i < doors->size(); ++i) (*doors)[i]->color = i % 2 == 0 ? color : color.Darker(0.3f);
    };
    looks.floorStart = kPit;
    looks.floorEnd = kPlatformEnd;
    // The handles are captured by value, but looks by reference, since the floor made here is
    // stored in it. It belongs to the area's component, so this must not run after that component
    // is gone. Run it once per area: each run builds another set of pieces and adds to both lists.
    looks.fit = [=, &looks](Vec3 center, Vec2 size) {
        // The centre's height is dropped, so the cover's children are placed from the middle of
        // the area at height 0.
        cover->SetLocalPosition(center * Vec3(1, 0, 1));
        sparkle->SceneObject()->SetLocalPosition(center * Vec3(1, 0, 1) + Vec3(0, 0.6f, -0.2f));
        smoke->SceneObject()->SetLocalPosition(center * Vec3(1, 0, 1) + kUp * 0.3f);
        smoke->settings.area = {size.x / 2, 0, size.y / 2};
        // Raised a hair above the stage's floor, so that the hole's plate does not share a plane
        // with it and flicker.
        const float floor = stage::kFloorY + 0.005f;
        Scaled(art::Piece(cover, "Hole", HoleMesh(), {.surface = Surface::Hole}), {0, floor, 0}, {size.x, 1, size.y});
        const Material pit{.color = kPit, .gloss = 0};
        // The platform's floor goes down and up with the cells, under their tiles.
        looks.floor = art::Piece(looks.slotsParent, "PlatformFloor", UnitBox(), {.gloss = 0});
        // Its parent is not moved to the centre as the cover is, so the floor takes the centre
        // itself. At 0.1 thick and centred 0.08 down, its top lies 0.03 under the hole's plate.
        Scaled(looks.floor, {center.x, floor - 0.08f, center.z}, {size.x, 0.1f, size.y});
        // It starts in the pit's colour, the same as floorStart, and hidden.
        looks.floor->color = kPit;
        looks.floor->SceneObject()->SetActive(false);
        Scaled(art::Piece(cover, "PitFloor", UnitBox(), pit), {0, floor - kPitDepth, 0}, {size.x, 0.1f, size.y});
        for (const float side : {-1.f, 1.f}) {
            // Centred at half the depth, the walls span from the floor down to the pit's bottom:
            // 1.8 either way from the middle of 3.6.
            Scaled(art::Piece(cover, "PitWall", UnitBox(), pit), {side * size.x / 2, floor - kPitDepth / 2, 0},
                   {0.05f, kPitDepth, size.y});
            Scaled(art::Piece(cover, "PitWall", UnitBox(), pit), {0, floor - kPitDepth / 2, side * size.y / 2},
                   {size.x, kPitDepth, 0.05f});
        }
        // One door on each half, hinged at its outer edge.
        for (const float side : {-1.f, 1.f}) {
            const Ref<Object> pivot = Object::Create("Door_Pivot", cover);
            // The pivot sits on the area's outer edge and the door is set off from it towards the
            // middle. Flattening the pivot therefore draws the door to that edge rather than to
            // its own centre.
            pivot->SetLocalPosition({0, kDoorY, side * size.y / 2});
            const Ref<MeshRenderer> door = art::Piece(pivot, "Door", DoorMesh(), {.gloss = 0.3f});
            // For a depth of 2.6 the door is centred 0.65 from the middle and is 1.3 - 0.075 =
            // 1.225 deep. It spans 0.0375 to 1.2625, which leaves 0.075 between the two doors and
            // 0.0375 at the hinge.
            Scaled(door, {0, 0, -side * size.y / 4}, {size.x - kGap * 2, kDoorThickness, size.y / 2 - kGap * 1.5f});
            const Ref<MeshRenderer> edge = art::Piece(pivot, "Edge", UnitBox());
            Scaled(edge, {0, kDoorThickness / 2, -side * (kGap / 2)}, {size.x - kGap * 2, 0.03f, 0.06f});
            doors->push_back(door);
            doors->push_back(edge);
            pivots->push_back(pivot);
        }
        for (const float side : {-1.f, 1.f}) {
            // Bars are longer than their side by their own thickness of 0.08, so they meet at the
            // corners without a notch.
            Scaled(art::Piece(cover, "Frame", UnitBox(), {.color = kFrame}), {side * size.x / 2, kDoorY, 0},
                   {0.08f, 0.12f, size.y + 0.08f});
            Scaled(art::Piece(cover, "Frame", UnitBox(), {.color = kFrame}), {0, kDoorY, side * size.y / 2},
                   {size.x + 0.08f, 0.12f, 0.08f});
        }
    };
    looks.openDoors = [pivots, lock, symbol, smoke](float seconds) {
        smoke->Play();
        lock->SetActive(false);
        symbol->SetActive(false);
        for (const Ref<Object>& pivot : *pivots) {
            // Only the depth shrinks to zero, so each door keeps its width and height while it
            // closes up on its hinge. Both run at once and take the whole time given.
            Tween::Scale(pivot, Vec3(1, 1, 0), seconds).Ease(Ease::InSine);
        }
    };
    return area;
}

}  // namespace game
