// Every wall shape is put together from four quarters of four kinds, so that all walls cost a handful of draw calls.

#include "art/Models.h"
#include "art/Scenery.h"
#include "board/environment/WallView.h"
#include "board/stage/StagePlan.h"
#include "board/stage/StageTheme.h"

namespace game {
namespace {

/// A piece stands 0.3 below the board, and is scaled to a cell.
constexpr float Height(float worldY) {
    // Turns a world height into the piece's own units, undoing first the drop and then the scale.
    return (worldY + 0.3f) / stage::kCell;
}

constexpr float kFoot = Height(stage::kFloorY);
constexpr float kTop = Height(stage::kLawnY);
// Half a quarter's width. The piece is one unit across, so each quarter is 0.5 wide and centred
// 0.25 from the middle on both axes.
constexpr float kHalf = 0.25f;
// Has to stay above the rim's largest inset, 0.19, because an outer corner's arcs have this radius
// less the inset.
constexpr float kCornerRadius = 0.26f;
constexpr int kCornerSteps = 3;

/// By what lies open beside it: nothing, its +z side, its +z and +x sides, or only the corner between those.
enum class Quarter { Filled, Edge, OuterCorner, InnerCorner };

/// A point of the rim's cross-section, and the colour of the strip that leads up to it.
struct RimPoint {
    float inset;
    float height;
    Color color;
};

struct WallStyle {
    std::vector<RimPoint> rim;
    /// What lies within the rim; nothing for a bare border.
    std::optional<Color> fill;
};

// The rim runs from the outside inwards: up the side, over the cap, then down to the fill, or to
// the foot when there is none. The first point only starts the section, so its colour is not
// drawn.
WallStyle RaisedBed(Color side, Color cap, std::optional<Color> fill) {
    const float inside = fill ? kTop : kFoot;
    return {{{0.02f, kFoot, side},
             {0.02f, kTop - 0.02f, side},
             {0.055f, kTop + 0.04f, cap},
             {0.16f, kTop + 0.04f, cap},
             {0.19f, inside, fill ? fill->Darker(0.2f) : side}},
            fill};
}

/// The line that runs clockwise along a quarter's open side, that far in.
std::vector<Vec2> Outline(Quarter quarter, float inset) {
    if (quarter == Quarter::Edge) return {{-kHalf, kHalf - inset}, {kHalf, kHalf - inset}};

    // With inset 0.02, an outer corner starts at (-0.25, 0.23), follows an arc of radius 0.24
    // about (-0.01, -0.01) and ends at (0.23, -0.25). An inner corner is just an arc of radius
    // 0.02 about (0.25, 0.25), where the open diagonal cell touches.
    const bool isOuter = quarter == Quarter::OuterCorner;
    std::vector<Vec2> points;
    if (isOuter) points.emplace_back(-kHalf, kHalf - inset);
    for (int step = 0; step <= kCornerSteps; ++step) {
        const float angle = kPi / 2 * step / kCornerSteps;
        points.push_back(isOuter ? Vec2(kHalf - kCornerRadius) +
                                       Vec2(std::sin(angle), std::cos(angle)) * (kCornerRadius - inset)
                                 : Vec2(kHalf) - Vec2(std::cos(angle), std::sin(angle)) * inset);
    }
    if (isOuter) points.emplace_back(kHalf - inset, -kHalf);
    return points;
}

Vec3 At(Vec2 point, float height) {
    return {point.x, height, point.y};
}

// Null for a filled quarter of a style without fill, which AddPart then skips.
MeshPtr QuarterMesh(Quarter quarter, const WallStyle& style) {
    art::MeshBuilder builder;
    if (quarter == Quarter::Filled)
        return style.fill ? builder.Paint(*style.fill).Plate({0, kTop, 0}, Vec2(kHalf * 2)).Build() : nullptr;

    // Corners are turned to lie along z, which makes them their own mirror images.
    if (quarter != Quarter::Edge) builder.Place(Vec3(0), {0, -45, 0});
    for (size_t i = 1; i < style.rim.size(); ++i) {
        const RimPoint& from = style.rim[i - 1];
        const RimPoint& to = style.rim[i];
        // The number of points depends on the quarter and not on the inset, so point j of one
        // outline always pairs with point j of the other.
        const std::vector<Vec2> outer = Outline(quarter, from.inset);
        const std::vector<Vec2> inner = Outline(quarter, to.inset);
        for (size_t j = 1; j < outer.size(); ++j) {
            builder.Paint(to.color).Face({At(outer[j - 1], from.height), At(outer[j], from.height),
                                          At(inner[j], to.height), At(inner[j - 1], to.height)});
        }
    }
    if (style.fill) {
        // One polygon, clockwise from the corner nearest the piece's middle for an outer corner.
        // The outline covers the open sides, and the corners added around it close the sides that
        // join other quarters.
        std::vector<Vec3> corners{At(Vec2(-kHalf), kTop)};
        if (quarter == Quarter::InnerCorner) corners.push_back(At({-kHalf, kHalf}, kTop));
        for (const Vec2 point : Outline(quarter, style.rim.back().inset)) corners.push_back(At(point, kTop));
        if (quarter != Quarter::OuterCorner) corners.push_back(At({kHalf, -kHalf}, kTop));
        builder.Paint(*style.fill).Face(corners);
    }
    return builder.Build();
}

/// The meshes of one style of wall.
struct WallKit {
    explicit WallKit(const WallStyle& style) {
        // The enum's values serve as indexes here and in AddQuarters, so its order and the array's
        // size have to change together.
        for (size_t i = 0; i < quarters.size(); ++i) quarters[i] = QuarterMesh(Quarter(i), style);
        if (style.fill) whole = art::MeshBuilder().Paint(*style.fill).Plate({0, kTop, 0}, Vec2(1)).Build();
    }

    std::array<MeshPtr, 4> quarters;
    MeshPtr whole;
};

constexpr Material kMatte{.gloss = 0};

void AddPart(WallView& view, const Ref<Object>& parent, const MeshPtr& mesh, Vec3 at = Vec3(0), float yaw = 0) {
    if (!mesh) return;
    view.parts.push_back(art::Piece(parent, "Part", mesh, kMatte, at)->SceneObject());
    view.parts.back()->SetLocalEuler({0, yaw, 0});
}

void AddQuarters(WallView& view, const Ref<Object>& parent, const WallKit& kit) {
    // A piece with walls all round has no rim, so a single plate replaces four quarters; the bare
    // border has no plate and draws nothing.
    if (view.wallType == WallType::all_walls) {
        if (kit.whole) parent->Add<MeshRenderer>(kit.whole, kMatte);
        return;
    }
    const WallNeighbours walls = WallNeighbours::Of(view.wallType);
    for (int corner = 0; corner < 4; ++corner) {
        // Corner i lies between sides i and i + 1, and corner 3 wraps round to side 0.
        const bool before = walls.sides[corner];
        const bool after = walls.sides[(corner + 1) % 4];
        // Corner meshes already carry a turn of -45 degrees. At corner 0 another -45 makes -90,
        // which moves their open sides from +z and +x to -x and +z.
        const float cornerYaw = 90.f * corner - 45;
        const Vec3 center = Euler({0, 90.f * corner, 0}) * Vec3(-kHalf, 0, kHalf);
        const auto add = [&](Quarter quarter, float yaw) {
            AddPart(view, parent, kit.quarters[size_t(quarter)], center, yaw);
        };

        if (before != after) {
            // An edge is modelled open towards +z. At corner 0, a wall on the left alone gives -45
            // + 45 = 0, and a wall on the exits' side alone gives -90, which opens it to the left.
            add(Quarter::Edge, cornerYaw + (before ? 45 : -45));
        } else if (walls.corners[corner]) {
            add(Quarter::Filled, 0);
        } else {
            // Both sides agree here: two walls around an open diagonal make a notch, two open
            // sides a rounded outer end.
            add(before ? Quarter::InnerCorner : Quarter::OuterCorner, cornerYaw);
        }
    }
}

Ref<WallView> BuildGardenWall(const Ref<Object>& root, WallType type) {
    // Built on the first call and shared by every later piece, so a new wall adds objects but no
    // meshes.
    static const WallKit kit(RaisedBed(stage::kTown.wallSide, stage::kTown.wallCap, stage::kTown.land));
    const Ref<WallView> view = root->Add<WallView>();
    view->wallType = type;
    AddQuarters(*view, root, kit);
    return view;
}

Ref<WallView> BuildSeasideWall(const Ref<Object>& root, WallType type) {
    const stage::Theme& theme = stage::kSeaside;
    static const WallKit border(RaisedBed(theme.wallSide, theme.wallCap, std::nullopt));
    static const WallKit block(RaisedBed(theme.wallSide, theme.wallCap, theme.land));
    // Lies just above the floor, and slightly wider than the piece so that neighbouring masks
    // overlap without a gap.
    static const MeshPtr mask =
        art::MeshBuilder().Paint(theme.land).Plate({0, kFoot + 0.015f, 0}, Vec2(1.005f)).Build();

    const Ref<NewEnvironmentWallView> view = root->Add<NewEnvironmentWallView>();
    view->wallType = type;
    // Both looks are built at once and SetBorders picks one, so a pooled piece can serve on the
    // edge or inside.
    view->withBorder = Object::Create("WithBorder", root);
    view->withoutBorder = Object::Create("WithoutBorder", root);
    view->spriteMask = art::Piece(root, "Mask", mask, {.surface = Surface::Ground})->SceneObject();
    // Listed as a part so that PositionsSet mirrors it along with the quarters.
    view->parts.push_back(view->spriteMask);
    AddQuarters(*view, view->withBorder, border);
    AddQuarters(*view, view->withoutBorder, block);
    return view;
}

}  // namespace

Ref<WallView> BuildWall(const Target& parent, WallType type, bool isTall, bool isNewEnvironment) {
    static const MeshPtr hedge = art::MeshBuilder()
                                     .Paint(art::scenery::kDarkLeaf)
                                     .RoundedBox({0, kTop + 0.1f, 0}, {0.7f, 0.75f, 0.7f}, 0.18f, 2)
                                     .Build();
    const Ref<Object> root = Object::Create("Wall", parent);
    const Ref<WallView> view = isNewEnvironment ? BuildSeasideWall(root, type) : BuildGardenWall(root, type);
    view->isTallWall = isTall;
    // The hedge stands on top of whatever shape the quarters form, and as a part it is mirrored
    // with them.
    if (isTall) AddPart(*view, root, hedge);
    return view;
}

}  // namespace game
