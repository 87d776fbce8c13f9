/*
 * Builds the scenery beside the road, six landscapes that take turns from segment to segment. Each
 * is composed on a Plot, which gathers ground, shadows and props into separate meshes, and ends
 * with Finish, which adds the moving part with its place and speed. BuildLandscape creates the
 * scene pieces once and returns a function that fits them to a level by swapping meshes, colour
 * and motion. The landscapes themselves are built on the first use of such a function and shared
 * from then on.
 */
#include "flow/launchpad/world/LandscapeModel.h"

#include "art/MeshBuilder.h"
#include "art/Models.h"
#include "art/Scenery.h"
#include "art/Theme.h"
#include "flow/launchpad/world/SegmentModel.h"

namespace game {

namespace {

using art::MeshBuilder;
using namespace art::scenery;

constexpr Color kRed = Color::Hex(0xF2544F);
constexpr Color kOrange = Color::Hex(0xFF9D2E);
constexpr Color kYellow = Color::Hex(0xFFD84A);
constexpr Color kViolet = Color::Hex(0x9466EC);
constexpr Color kTeal = Color::Hex(0x2FBFC0);
constexpr Color kSky = Color::Hex(0x4AA3F5);
constexpr Color kWater = Color::Hex(0x5CCBF2);
constexpr Color kSoil = Color::Hex(0xB98550);
constexpr Color kStone = Color::Hex(0xB9C0D4);
constexpr std::array kFairColors{kRed, kYellow, kTeal, kViolet};

/// Some of the trees change colour with the district, so that a long journey passes through the seasons.
constexpr int kLevelsPerDistrict = 20;
constexpr std::array kDistrictLeaves{Color::Hex(0x7ACC3A), kBlossom, Color::Hex(0xFFA63C), Color::Hex(0xC6A2F5)};

/// The land beside one segment, which reaches from z = -3 to 9. The road and its markers keep x from -3.8 to 3.8.
struct Landscape {
    MeshPtr ground, shadows, props;
    /// Each landscape has one thing that goes round.
    MeshPtr mover;
    // The mover's mesh is modelled around its own origin, and this is where that origin goes in
    // the segment. Parts modelled off the origin therefore circle this point.
    Vec3 moverAt;
    Vec3 degreesPerSecond;
};

/// Collects one landscape. Places are (x, z).
class Plot {
public:
    /// Without a paint the prop takes the district's colour.
    void Put(const MeshPtr& prop, Vec2 at, std::optional<Color> paint = {}, float scale = 1, float turn = 0) {
        // The closing Place() resets the placement, so shapes that a landscape later adds straight
        // to `props` are again in plot coordinates.
        props.Place(Point(at), {0, turn, 0}, Vec3(scale));
        (paint ? props.Paint(*paint) : props.Tinted()).Append(prop).Place();
    }

    /// The same, with a shadow of that width.
    void Stand(const MeshPtr& prop, Vec2 at, float width, std::optional<Color> paint = {}, float scale = 1,
               float turn = 0) {
        Put(prop, at, paint, scale, turn);
        Shade(at, width * scale);
    }

    // The offset is the same for each prop, so all shadows fall to one side. At 0.09 they lie
    // above the paving, whose highest layer is at 3 * 0.012 = 0.036. A tree of width 2 at scale
    // 1.15 gets a blob 2 * 1.15 * 1.35 = 3.105 wide.
    void Shade(Vec2 at, float width) { shadows_.Blob(Point(at + Vec2(0.25f, -0.15f), 0.09f), Vec2(width * 1.35f)); }
    // The turn follows from z, so trees vary yet come out the same on each build: at z = 3.3 it is
    // 231 degrees.
    void PlantTree(Vec2 at, std::optional<Color> leaves = {}, float scale = 1) {
        Stand(Tree(), at, 2, leaves, scale, at.y * 70);
    }
    void PlantPine(Vec2 at, float scale = 1) { Stand(Pine(), at, 1.7f, kDarkLeaf, scale); }
    // Houses left of the road turn by -18 degrees and those on the right by 18, mirroring each
    // other.
    void BuildHouse(Vec2 at, Color roof) { Stand(House(), at, 3.2f, roof, 1, glm::sign(at.x) * 18); }

    // Plates that overlap need different layers, or they would lie at one height and flicker
    // through each other.
    void Pave(Vec2 at, Vec2 size, Color color, float radius, int layer = 1) {
        ground_.Paint(color).Plate(Point(at, 0.012f * float(layer)), size, radius, 5);
    }

    /// Closes the view on both sides with a wood.
    Landscape Finish(const MeshBuilder& mover, Vec3 moverAt, Vec3 degreesPerSecond) {
        // `side` shifts z as well as x, so the two woods are not mirror images: the first tree
        // stands at z = -1.6 on the left and 0.4 on the right. The last tree has no paint, which
        // gives each landscape some of the district's colour.
        for (const float side : {-1, 1}) {
            PlantTree({side * 10.4f, side - 0.6f}, kLeaf, 1.15f);
            PlantPine({side * 11.2f, side + 3.2f}, 1.3f);
            PlantTree({side * 10.6f, side + 7}, {}, 1.1f);
        }
        return {ground_.Build(), shadows_.Build(), props.Build(), mover.Build(), moverAt, degreesPerSecond};
    }

    // The second coordinate of a place is z, not height.
    static Vec3 Point(Vec2 at, float height = 0) { return {at.x, height, at.y}; }

    // Public because landscapes also model one-off props directly into it.
    MeshBuilder props;

private:
    MeshBuilder ground_;
    MeshBuilder shadows_;
};

/// The point at that share of a full turn around the z axis, or around the vertical.
Vec3 Upright(float share, float radius) {
    return {radius * std::cos(share * 2 * kPi), radius * std::sin(share * 2 * kPi), 0};
}

// Lays the upright circle flat: a quarter turn, which Upright puts at (0, radius, 0), becomes (0,
// 0, radius).
Vec3 Level(float share, float radius) {
    const Vec3 point = Upright(share, radius);
    return {point.x, 0, point.y};
}

Landscape Village() {
    Plot plot;
    plot.Pave({-5, -0.9f}, {3.4f, 0.9f}, kPaving, 0.45f);
    plot.BuildHouse({-5.9f, 0.8f}, kRed);
    plot.BuildHouse({6, 5.8f}, kViolet);
    plot.BuildHouse({-6.6f, 6.4f}, kOrange);
    plot.Put(Fence(), {5.2f, 3.4f});
    plot.Put(Fence(), {7.2f, 3.4f});
    plot.Put(Flowers(), {5, 2.8f}, kRed);
    plot.Put(Flowers(), {6.4f, 2.7f}, kYellow);
    plot.Stand(Bush(), {-4.7f, 3.4f}, 1.3f, kDarkLeaf);
    plot.PlantTree({-8.2f, 3.3f});
    plot.PlantTree({5.6f, -1.2f});
    plot.PlantTree({7.9f, 0.6f}, kDarkLeaf);

    MeshBuilder butterflies;
    for (int i = 0; i < 3; ++i) {
        // Each of the three sits a third of a turn further round and 0.3 higher, and is turned by
        // the same share so that it keeps its pose along the circle.
        butterflies.Paint(kFairColors[i])
            .Place(Level(float(i) / 3, 0.9f) + kUp * (0.3f * float(i)), {0, -120.0f * float(i), 0});
        for (const float side : {-1, 1}) butterflies.Ellipsoid({side * 0.14f, 0, 0}, {0.14f, 0.03f, 0.19f}, 5);
    }
    return plot.Finish(butterflies, {5.7f, 1, 2}, {0, -70, 0});
}

Landscape Lake() {
    constexpr Vec2 kLake{6.9f, 2.6f};
    Plot plot;
    // Three plates share a centre, each smaller and one layer higher: shore, water and deeper
    // water. The shore reaches x = 6.9 - 2.8 = 4.1, just clear of the road's 3.8.
    plot.Pave(kLake, {5.6f, 7.6f}, kPaving, 2.7f);
    plot.Pave(kLake, {4.8f, 6.8f}, kWater, 2.35f, 2);
    plot.Pave(kLake, {3.4f, 5.2f}, kWater.Darker(0.07f), 1.65f, 3);
    plot.props.Paint(kWood).Box({6.6f, 0.14f, -0.6f}, {0.9f, 0.12f, 1.7f});
    plot.Stand(Rock(), {4.8f, 5.9f}, 0.6f, kStone, 1.4f);
    plot.Stand(Parasol(), {5, -1.7f}, 1.6f, kRed, 0.85f);
    plot.PlantTree({6.4f, 7.8f});
    plot.PlantPine({-5.2f, 2.6f});
    plot.PlantPine({-7.3f, 3.8f}, 1.25f);
    plot.PlantTree({-5.9f, 7}, kLeaf);
    plot.Put(Flowers(), {-4.4f, 4.6f}, kWhite);

    // A tent by its camp fire.
    plot.props.Paint(kOrange).Cone({-6.6f, 0, -0.3f}, {-6.6f, 2, -0.3f}, 1.4f, 0.05f, 6);
    plot.props.Paint(kit::kNavy).Cone({-6.5f, 0, -1.05f}, {-6.55f, 1.1f, -0.8f}, 0.5f, 0.02f, 4);
    plot.Shade({-6.6f, -0.3f}, 2.6f);
    plot.props.Paint(kStone).Torus({-4.8f, 0.08f, -1.6f}, 0.36f, 0.12f, 8, 4);
    plot.props.Paint(kYellow).Cone({-4.8f, 0, -1.6f}, {-4.8f, 0.7f, -1.6f}, 0.26f, 0, 6);

    // Everything here stays within 2 of the centre, while the water reaches 2.4 to each side, so a
    // full turn never touches the shore.
    MeshBuilder boats;
    boats.Paint(kRed).Ellipsoid({1.3f, 0.1f, 0}, {0.4f, 0.26f, 0.85f}, 8);
    // Squashing the cone to a quarter in x makes a thin sail of it.
    boats.Paint(kWhite).Place({1.3f, 0.35f, 0}, Vec3(0), {0.25f, 1, 1}).Cone(Vec3(0), kUp * 1.5f, 0.65f, 0, 6);
    for (int i = 0; i < 3; ++i) {
        // The shares 0.42, 0.51 and 0.6 put the three in a row on the far side of the circle from
        // the boat, which sits at share 0.
        const float share = 0.42f + 0.09f * float(i);
        boats.Place(Level(share, 1.45f), {0, -360 * share, 0}, Vec3(i == 2 ? 1.3f : 0.9f));
        boats.Paint(kYellow).Ellipsoid({0, 0.1f, 0}, {0.17f, 0.13f, 0.23f}, 6).Sphere({0, 0.28f, 0.14f}, 0.11f, 5);
        boats.Paint(kOrange).Box({0, 0.27f, 0.27f}, {0.09f, 0.04f, 0.1f});
    }
    return plot.Finish(boats, Plot::Point(kLake), {0, -16, 0});
}

Landscape Farm() {
    constexpr Vec2 kMill{-6.2f, 4.6f};
    Plot plot;
    plot.props.Paint(kit::kCream).Cone(Plot::Point(kMill), Plot::Point(kMill, 3), 1.3f, 0.85f, 10);
    plot.props.Paint(kRed).Cone(Plot::Point(kMill, 3), Plot::Point(kMill, 4.2f), 1.1f, 0, 10);
    plot.props.Paint(kWood).RoundedBox(Plot::Point(kMill + Vec2(0, -1.15f), 0.45f), {0.6f, 0.9f, 0.3f}, 0.1f, 1);
    plot.Shade(kMill, 2.8f);
    for (const Vec2 at : {Vec2(-5, -0.6f), Vec2(-6.7f, 0.4f), Vec2(-6.9f, -1.6f)}) {
        // This placement holds until the Place() that ends the next statement, so body, head and
        // legs move and turn together.
        plot.props.Place(Plot::Point(at), {0, at.y * 50, 0})
            .Paint(kWhite)
            .Ellipsoid({0, 0.5f, 0}, {0.56f, 0.4f, 0.42f}, 7);
        plot.props.Paint(kit::kNavy).Sphere({0.55f, 0.62f, 0}, 0.2f, 5).Box({0, 0.1f, 0}, {0.6f, 0.2f, 0.3f}).Place();
        plot.Shade(at, 1.1f);
    }

    plot.Pave({6.6f, 1.2f}, {4.2f, 5}, kSoil, 0.5f);
    for (int row = 0; row < 4; ++row) {
        // The rows lie at z = -0.6, 0.6, 1.8 and 3, centred on the field at 1.2. Changing their
        // number or spacing means resizing the soil plate too.
        const float z = -0.6f + 1.2f * float(row);
        plot.Pave({6.6f, z}, {3.7f, 0.6f}, kSoil.Darker(0.15f), 0.28f, 2);
        plot.props.Paint(row % 2 == 0 ? kOrange : kLeaf);
        for (const float x : {5.3f, 6.2f, 7.1f, 8.0f}) plot.props.Ellipsoid({x, 0.2f, z}, {0.33f, 0.26f, 0.33f}, 6);
    }
    plot.Put(Fence(), {5.6f, -1.8f});
    plot.Put(Fence(), {7.6f, -1.8f});
    plot.BuildHouse({6.6f, 6.4f}, kTeal);
    plot.PlantTree({-8.4f, 7.6f});

    MeshBuilder sails;
    sails.Paint(kWood).Sphere(Vec3(0), 0.24f, 6);
    for (int i = 0; i < 4; ++i) {
        // The beam runs from the hub out to 2.1, and the cloth hangs on the same side of each beam
        // because both use the turned placement.
        sails.Place(Vec3(0), {0, 0, 90.0f * float(i)}).Paint(kWood).Box({0, 1.05f, 0}, {0.1f, 2.1f, 0.1f});
        sails.Paint(kWhite).Box({0.3f, 1.35f, 0}, {0.55f, 1.4f, 0.05f});
    }
    // The hub stands 1.3 in front of the mill's axis, so the blades clear the roof's rim of radius
    // 1.1. Their tips come down to 2.9 - 2.1 = 0.8 above the ground.
    return plot.Finish(sails, Plot::Point(kMill + Vec2(0, -1.3f), 2.9f), {0, 0, 35});
}

Landscape Market() {
    constexpr Vec2 kCarousel{6.3f, 1};
    Plot plot;
    plot.Pave({-6.6f, 3}, {5.2f, 10}, kPaving, 1.2f);
    plot.Stand(Shop(), {-6.3f, 6.2f}, 3.4f, kRed);
    plot.Stand(Fountain(), {-6.4f, 2.2f}, 2.4f);
    plot.Stand(Parasol(), {-5.4f, -0.8f}, 1.6f, kTeal, 0.9f);
    plot.Stand(Parasol(), {-7.7f, -0.5f}, 1.6f, kOrange, 0.9f);
    plot.Stand(Lamp(), {-4.3f, 3.6f}, 0.5f);
    plot.Stand(Shop(), {6.4f, 6.4f}, 3.4f, kSky, 1, 14);
    plot.Stand(Bush(), {8, 3.9f}, 1.3f);
    plot.Put(Flowers(), {4.6f, 3.7f}, kViolet);
    // A corner radius of half the size makes the plate a disc.
    plot.Pave(kCarousel, Vec2(4.6f), kPaving, 2.3f);
    plot.Shade(kCarousel, 3.4f);

    constexpr int kGores = 12;
    MeshBuilder carousel;
    carousel.Paint(kViolet).Cylinder(Vec3(0), kUp * 0.25f, 1.75f, kGores).Paint(kYellow).Sphere(kUp * 3.2f, 0.2f, 6);
    for (int i = 0; i < kGores; ++i) {
        const float share = float(i) / kGores;
        carousel.Paint(i % 2 == 0 ? kRed : kWhite);
        // One gore of the roof, from the rim at 2.2 up to the tip at 3.1. The twelfth ends at
        // share 1, which is where the first began, so the roof closes.
        carousel.Face({Level(share, 1.7f) + kUp * 2.2f, kUp * 3.1f, Level(share + 1.0f / kGores, 1.7f) + kUp * 2.2f});
        if (i % 2 == 1) continue;
        const Vec3 pole = Level(share, 1.35f);
        carousel.Paint(kYellow).Cylinder(pole, pole + kUp * 2.2f, 0.05f, 4);
        // Only even gores get here, so i / 2 counts the poles 0 to 5 and runs through all four
        // colours; i itself would hit only two of them.
        carousel.Paint(kFairColors[i / 2 % kFairColors.size()]).Sphere(pole + kUp * 0.75f, 0.3f, 6);
    }
    return plot.Finish(carousel, Plot::Point(kCarousel), {0, 30, 0});
}

Landscape Orchard() {
    constexpr Vec2 kLaunchSite{-6.3f, 3};
    Plot plot;
    // These four trees carry no paint of their own and so change with the district.
    for (const Vec2 at : {Vec2(5.4f, -1), Vec2(7.8f, 0.6f), Vec2(5.6f, 2.8f), Vec2(8, 4.6f)})
        plot.PlantTree(at, {}, 0.95f);
    plot.Stand(Shelter(), {6, 7.2f}, 3, kOrange, 0.85f);
    plot.Stand(Bench(), {-5.2f, -1.4f}, 1.4f);
    plot.PlantTree({-7.6f, -0.6f}, kDarkLeaf);
    plot.Pave(kLaunchSite, Vec2(3.6f), kGrass.Lighter(0.25f), 1.8f);
    plot.Shade(kLaunchSite, 2.2f);
    for (int i = 0; i < 4; ++i)
        plot.Put(Flowers(), {-4.6f - 1.1f * float(i), 7.6f + float(i % 2) * 0.6f}, kFairColors[i]);

    MeshBuilder balloon;
    // The basket is off the turning axis, so the balloon drifts round a small circle while it
    // spins.
    const Vec3 basket{0.35f, 0, 0};
    balloon.Paint(kWood).RoundedBox(basket, {0.7f, 0.5f, 0.7f}, 0.1f, 1);
    balloon.Paint(kit::kCream).Cone(basket + kUp * 0.25f, basket + kUp * 1.3f, 0.2f, 0.75f, 8);
    for (int i = 0; i < 4; ++i) {
        // Four ellipsoids, longer in x than in z, cross at 45 degree steps. Their ends stand out
        // in turn as red and yellow stripes; a half turn covers them all, since each shows at both
        // ends.
        balloon.Paint(i % 2 == 0 ? kRed : kYellow).Place(basket + kUp * 2.2f, {0, 45.0f * float(i), 0});
        balloon.Ellipsoid(Vec3(0), {1.45f, 1.4f, 1.05f}, 12);
    }
    return plot.Finish(balloon, Plot::Point(kLaunchSite, 1.1f), {0, 20, 0});
}

Landscape Fairground() {
    // With a radius of 2.1 and cabins of 0.42, the lowest cabin passes 2.8 - 2.1 - 0.42 = 0.28
    // above the ground.
    constexpr Vec3 kHub{6.5f, 2.8f, 2};
    constexpr float kRadius = 2.1f;
    Plot plot;
    plot.Pave({6.6f, 1.6f}, {5, 4.2f}, kPaving, 1.2f);
    plot.Shade({kHub.x, kHub.z}, 3);
    for (const float side : {-1, 1}) {
        plot.props.Paint(kSky).Cylinder({kHub.x + side * 1.3f, 0, kHub.z + 0.4f}, kHub + kForward * 0.4f, 0.13f, 6);
    }
    plot.Stand(Bush(), {5, -1.6f}, 1.3f);
    plot.Stand(Bush(), {7.2f, -1.5f}, 1.3f, kDarkLeaf);
    plot.PlantTree({6.4f, 7.6f}, kLeaf);
    plot.BuildHouse({-6.2f, 5.8f}, kSky);
    plot.Stand(Shop(), {-6.2f, 0}, 3.4f, kViolet, 1, -14);
    plot.PlantTree({-8.6f, 2.9f});
    plot.Put(Flowers(), {-4.7f, 3.2f}, kRed);

    constexpr int kCabins = 8;
    MeshBuilder wheel;
    // The torus is modelled lying flat and is tipped to stand in the plane of Upright. The reset
    // afterwards keeps the spokes and cabins from being tipped as well.
    wheel.Paint(kWhite).Place(Vec3(0), {90, 0, 0}).Torus(Vec3(0), kRadius, 0.09f, 20, 4).Place();
    wheel.Paint(kYellow).Sphere(Vec3(0), 0.32f, 7);
    for (int i = 0; i < kCabins; ++i) {
        const Vec3 cabin = Upright(float(i) / kCabins, kRadius);
        wheel.Paint(kWhite).Cylinder(Vec3(0), cabin, 0.05f, 4);
        wheel.Paint(kFairColors[i % kFairColors.size()]).Sphere(cabin, 0.42f, 8);
    }
    return plot.Finish(wheel, kHub, {0, 0, -14});
}

/// Keeps its object turning. Not a tween, which the pool would end.
class Spinner : public Component {
public:
    Vec3 degreesPerSecond{0};

private:
    void Update() override {
        // The angle comes from the clock and not from a running sum, so no error builds up. The
        // product is taken in double and wrapped before it narrows to float, which keeps the
        // motion smooth when the time is large: -70 degrees per second at 10 seconds gives -700,
        // wrapped to 20.
        SceneObject()->SetLocalEuler(Vec3(glm::mod(glm::dvec3(degreesPerSecond) * Time::Now(), 360.0)));
    }
};

}  // namespace

std::function<void(int level)> BuildLandscape(const Target& parent) {
    const auto ground = art::Piece(parent, "Ground", {}, {.surface = Surface::Ground});
    const auto shadows = art::Piece(parent, "Shadows", {}, {.color = art::kShadow, .surface = Surface::Decal});
    const auto props = art::Piece(parent, "Props", {}, {.gloss = 0.1f});
    const auto mover = art::Piece(parent, "Mover", {});
    const auto spinner = mover->SceneObject()->Add<Spinner>();

    // Captures the pieces by copy, because the function is used after BuildLandscape has returned.
    return [=](int level) {
        static const std::array landscapes{Village(), Lake(), Farm(), Market(), Orchard(), Fairground()};
        // The road also runs on behind level 1.
        const int count = int(landscapes.size());
        // Division and remainder can be negative here, hence the second wrap: segment -1 gives -1
        // + 6 = 5, the Fairground, and segment 7 gives 1, the Lake.
        const Landscape& landscape = landscapes[((level - 1) / kLevelsPerSegment % count + count) % count];
        ground->mesh = landscape.ground;
        shadows->mesh = landscape.shadows;
        props->mesh = landscape.props;
        // Levels 1 to 20 use the first colour, level 21 the second, and level 81 the first again.
        // Levels below 1 stay in the first district.
        props->color = kDistrictLeaves[std::max(0, level - 1) / kLevelsPerDistrict % kDistrictLeaves.size()];
        mover->mesh = landscape.mover;
        mover->SceneObject()->SetLocalPosition(landscape.moverAt);
        spinner->degreesPerSecond = landscape.degreesPerSecond;
    };
}

}  // namespace game
