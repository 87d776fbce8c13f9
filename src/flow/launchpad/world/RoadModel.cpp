/*
 * Generates the winding road as a mesh and assembles a segment from it, two level markers and the
 * landscape. RoadCentre and RoadDirection define the curve, and AddStrip lays each band of paving,
 * kerb, asphalt and dashes along it. The sway comes from the bus's side-to-side distance, so
 * changing that moves the road with the bus.
 */
#include "flow/launchpad/world/RoadModel.h"

#include "art/MeshBuilder.h"
#include "art/Models.h"
#include "art/Scenery.h"
#include "flow/launchpad/world/LandscapeModel.h"
#include "flow/launchpad/world/LaunchpadBusController.h"
#include "flow/launchpad/world/MarkerModel.h"
#include "flow/launchpad/world/SegmentController.h"
#include "flow/launchpad/world/SegmentView.h"

namespace game {

namespace {

namespace scenery = art::scenery;

constexpr float kSway = LaunchpadBusController::kSideToSide / 2;
// Half a cosine wave per level: x is 1.725 at z = 0 and -1.725 one level on. It is 0 at kStartZ,
// and segments join without a step as long as kSegmentLength is a whole number of waves.
constexpr float kBendsPerUnit = kPi / kLevelSpacing;
constexpr float kRoadHalfWidth = 1.3f;
constexpr float kMarkerX = 1.55f;
/// A segment begins half-way between two markers.
constexpr float kStartZ = -kLevelSpacing / 2;

/// A strip that follows the road from `fromZ` to `toZ`, between two distances to the right of its middle.
void AddStrip(art::MeshBuilder& builder, float left, float right, float height, float fromZ, float toZ) {
    constexpr float kStep = 0.34f;
    // Offsets run square to the road's direction, not along x, so a strip keeps its width through
    // the bends. Up cross forward points right, which makes negative offsets left.
    const auto edge = [=](float z, float offset) {
        return RoadCentre(z) + glm::cross(kUp, RoadDirection(z)) * offset + kUp * height;
    };
    // Rounded up so that no piece is longer than kStep: a dash of 0.6 becomes two pieces of 0.3.
    const int steps = int(std::ceil((toZ - fromZ) / kStep));
    for (int i = 0; i < steps; ++i) {
        const float near = Lerp(fromZ, toZ, float(i) / float(steps));
        const float far = Lerp(fromZ, toZ, float(i + 1) / float(steps));
        builder.Face({edge(near, left), edge(far, left), edge(far, right), edge(near, right)});
    }
}

MeshPtr BuildRoadMesh() {
    constexpr float kEndZ = kStartZ + kSegmentLength;
    art::MeshBuilder builder;
    // The lawn is mown in stripes.
    constexpr float kStripe = 3;
    // The count is cut to a whole number, so kSegmentLength should be a multiple of kStripe; a
    // remainder would get no grass.
    for (int i = 0; i < int(kSegmentLength / kStripe); ++i) {
        builder.Paint(scenery::kGrass.Lighter(i % 2 == 0 ? 0 : 0.06f));
        builder.Plate({0, 0, kStartZ + kStripe * (float(i) + 0.5f)}, {36, kStripe});
    }
    // The bands overlap, each narrower and a little higher than the one before, so the later one
    // covers the middle without flickering against it.
    AddStrip(builder.Paint(scenery::kPaving), -kRoadHalfWidth - 0.5f, kRoadHalfWidth + 0.5f, 0.03f, kStartZ, kEndZ);
    AddStrip(builder.Paint(scenery::kKerb), -kRoadHalfWidth - 0.14f, kRoadHalfWidth + 0.14f, 0.045f, kStartZ, kEndZ);
    AddStrip(builder.Paint(scenery::kAsphalt), -kRoadHalfWidth, kRoadHalfWidth, kRoadHeight, kStartZ, kEndZ);
    builder.Paint(kWhite);
    // A 0.6 dash in a 1.2 pitch, begun 0.3 in, leaves half a gap at each end, so the rhythm
    // carries over to the next segment if the length is a multiple of 1.2.
    for (float z = kStartZ + 0.3f; z < kEndZ; z += 1.2f)
        AddStrip(builder, -0.07f, 0.07f, kRoadHeight + 0.015f, z, z + 0.6f);
    return builder.Build();
}

}  // namespace

Vec3 RoadCentre(float z) {
    return {kSway * std::cos(z * kBendsPerUnit), 0, z};
}

Vec3 RoadDirection(float z) {
    // The derivative of RoadCentre by z, normalized; the two have to change together.
    return glm::normalize(Vec3(-kSway * kBendsPerUnit * std::sin(z * kBendsPerUnit), 0, 1));
}

Target BuildRoadSegment(Ref<Object> parent) {
    static const MeshPtr road = BuildRoadMesh();
    const Ref<Object> root = Object::Create("RoadSegment", parent);
    art::Piece(root, "Road", road, {.surface = Surface::Ground});

    const auto view = root->Add<SegmentView>();
    // The order matters: index 0 is the odd level on the left, index 1 the even one on the right,
    // matching the models in SegmentController.
    view->levelViews = {BuildLevelMarker(root, {-kMarkerX, 0, 0}),
                        BuildLevelMarker(root, {kMarkerX, 0, kLevelSpacing})};
    view->showLandscape = BuildLandscape(root);
    root->Add<SegmentController>()->view = view;
    return root;
}

}  // namespace game
