// A dark belt with chevrons that point the way it runs, rails along its open sides, and green pads with gates where
// its passengers may step off.

#include "art/KeptModels.h"
#include "art/Models.h"
#include "mechanics/Headings.h"
#include "mechanics/conveyor/ConveyorObstacle.h"

namespace game {
namespace {

constexpr float kCell = 1.3f;
constexpr float kHalf = kCell / 2;
constexpr Color kBelt = Color::Hex(0x3B416B);
constexpr Color kChevron = Color::Hex(0xFFD43B);
constexpr Color kRail = Color::Hex(0xBCC2D6);
constexpr Color kExitPad = Color::Hex(0x4DC01E);
constexpr Color kGate = Color::Hex(0xE8343F);
constexpr Material kBeltMaterial{.color = kBelt, .gloss = 0.05f};

MeshPtr PlateMesh() {
    static art::KeptModel mesh(
        [] { return art::MeshBuilder().Tinted().Plate({0, -0.02f, 0}, Vec2(kCell - 0.04f), 0.12f, 2).Build(); });
    return mesh.Get();
}

/// Points along +z, the way the belt runs.
MeshPtr ChevronMesh() {
    static art::KeptModel mesh([] {
        return art::MeshBuilder()
            .Paint(kChevron)
            .Prism({{0, 0.32f}, {0.36f, -0.04f}, {0.2f, -0.04f}, {0, 0.15f}, {-0.2f, -0.04f}, {-0.36f, -0.04f}}, 0.0f,
                   0.03f)
            .Build();
    });
    return mesh.Get();
}

/// Along the cell's +z side.
MeshPtr RailMesh() {
    static art::KeptModel mesh([] {
        return art::MeshBuilder()
            .Paint(kRail)
            .Capsule({-kHalf + 0.1f, 0.12f, kHalf - 0.06f}, {kHalf - 0.1f, 0.12f, kHalf - 0.06f}, 0.06f, 5)
            .Build();
    });
    return mesh.Get();
}

MeshPtr ExitPadMesh() {
    static art::KeptModel mesh([] {
        return art::MeshBuilder()
            .Paint(kExitPad)
            .Plate({0, 0.0f, 0}, Vec2(kCell - 0.04f), 0.12f, 2)
            .Paint(kBelt)
            .Plate({0, 0.01f, 0}, Vec2(kCell - 0.3f), 0.1f, 2)
            .Build();
    });
    return mesh.Get();
}

/// A bar across the cell's +z side, on two posts.
MeshPtr GateMesh() {
    static art::KeptModel mesh([] {
        return art::MeshBuilder()
            .Paint(kGate)
            .Capsule({-kHalf + 0.12f, 0.45f, kHalf - 0.05f}, {kHalf - 0.12f, 0.45f, kHalf - 0.05f}, 0.06f, 5)
            .Paint(kWhite)
            .Cylinder({-kHalf + 0.1f, 0, kHalf - 0.05f}, {-kHalf + 0.1f, 0.5f, kHalf - 0.05f}, 0.06f, 6)
            .Cylinder({kHalf - 0.1f, 0, kHalf - 0.05f}, {kHalf - 0.1f, 0.5f, kHalf - 0.05f}, 0.06f, 6)
            .Build();
    });
    return mesh.Get();
}

/// Turns a piece drawn along +z to the side of a cell. On the grid, `Up` is +z.
float YawOfSide(RotationEnum side) {
    return YawFacingExits(side);
}

/// The way along the grid that a side of a cell lies.
Vec3 WayOf(RotationEnum side) {
    const Vec2Int step = GridStep(side);
    return {float(step.x), 0, -float(step.y)};
}

constexpr float kChevronNudge = 0.3f;

/// The chevrons of the belt, each with the way that it points.
using Chevrons = std::vector<std::pair<Ref<Object>, Vec3>>;

std::vector<Ref<Object>> Dress(const Ref<Object>& root, const std::vector<ConveyorObstacle::BeltCell>& cells,
                               Chevrons& chevrons) {
    std::vector<Ref<Object>> gates;
    for (const ConveyorObstacle::BeltCell& cell : cells) {
        const Ref<Object> piece = Object::Create("Belt", root);
        piece->SetLocalPosition(cell.position);
        if (cell.isExit) {
            art::Piece(piece, "ExitPad", ExitPadMesh());
        } else {
            art::Piece(piece, "Plate", PlateMesh(), kBeltMaterial);
        }
        const Ref<Object> chevron = art::Piece(piece, "Chevron", ChevronMesh(), {.glow = 0.4f})->SceneObject();
        chevron->SetLocalEuler({0, YawOfSide(cell.toNext), 0});
        chevrons.emplace_back(chevron, WayOf(cell.toNext));
        for (const RotationEnum side :
             {RotationEnum::Up, RotationEnum::Right, RotationEnum::Down, RotationEnum::Left}) {
            const bool isOpen = side != cell.toPrevious && side != cell.toNext;
            if (isOpen && !cell.isExit) {
                art::Piece(piece, "Rail", RailMesh())->SceneObject()->SetLocalEuler({0, YawOfSide(side), 0});
            }
            const bool closesTheBelt =
                (side == cell.toPrevious && !cell.isPreviousExit) || (side == cell.toNext && !cell.isNextExit);
            if (cell.isExit && closesTheBelt) {
                const Ref<Object> holder = Object::Create("GateHolder", piece);
                holder->SetLocalEuler({0, YawOfSide(side), 0});
                gates.push_back(art::Piece(holder, "Gate", GateMesh())->SceneObject());
            }
        }
    }
    return gates;
}

}  // namespace

Ref<ConveyorObstacle> BuildConveyorObstacle(const Target& parent) {
    const Ref<Object> root = Object::Create("ConveyorObstacle", parent);
    const Ref<ConveyorObstacle> conveyor = root->Add<ConveyorObstacle>();
    const auto chevrons = std::make_shared<Chevrons>();
    conveyor->dress = [root, chevrons](const auto& cells) { return Dress(root, cells, *chevrons); };
    conveyor->feelTurn = [chevrons](float seconds, bool forward) {
        for (const auto& [chevron, way] : *chevrons) {
            Tween::KillAll(chevron);
            chevron->SetLocalPosition(Vec3(0));
            Tween::PunchPosition(chevron, way * (forward ? kChevronNudge : -kChevronNudge), seconds, 1, 0);
        }
    };
    return conveyor;
}

}  // namespace game
