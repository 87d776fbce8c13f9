/*
 * Builds each prop once, on the first call to its function, and returns a reference to that shared
 * mesh from then on. The builder's colour and placement stay in force until they are replaced, so
 * the order of the calls decides what each part looks like and where it goes. Painted parts are
 * fixed in colour, while tinted ones are left for whoever appends or renders the mesh. Flat
 * details lie a few hundredths in front of the surface behind them, as two faces at one depth
 * would flicker.
 */
#include "art/Scenery.h"

namespace game::art::scenery {
namespace {

constexpr Color kTrunk = Color::Hex(0x8C5630);
constexpr Color kPlaster = Color::Hex(0xFFF1D6);
constexpr Color kWindow = Color::Hex(0x6CC4F5);
constexpr Color kIron = Color::Hex(0x3B4678);
constexpr Color kWater = Color::Hex(0x5FD0F5);
constexpr Color kLampLight = Color::Hex(0xFFE680);
// Multiplies the tint, so a second part looks slightly darker than the first whatever colour the
// prop is given.
constexpr Color kShade{0.86f, 0.9f, 0.86f};

/// An upright rectangle that faces the viewer.
void Pane(MeshBuilder& builder, Vec3 center, Vec2 size) {
    const Vec3 right{size.x / 2, 0, 0};
    const Vec3 up{0, size.y / 2, 0};
    // The corners go bottom left, top left, top right, bottom right, which is clockwise from the
    // -z side. Reversed, the pane would show only from behind.
    builder.Face({center - right - up, center - right + up, center + right + up, center + right - up});
}

void Window(MeshBuilder& builder, Vec3 center, Vec2 size) {
    // The white pane is 0.16 larger in both directions and so leaves a frame 0.08 wide around the
    // glass, which lies another 0.02 nearer the viewer. The builder is left with the glass colour,
    // so set a colour before adding anything else.
    Pane(builder.Paint(kWhite), center - kForward * 0.02f, size + 0.16f);
    Pane(builder.Paint(kWindow), center - kForward * 0.04f, size);
}

/// Every other stripe of a canopy is white.
void Stripe(MeshBuilder& builder, int index) {
    // Even indices are tinted. Seven stripes in a row thus start and end tinted; around a circle
    // the count must be even, or two stripes of one colour would meet.
    index % 2 ? builder.Paint(kWhite) : builder.Tinted();
}

// A point on a level circle: 0 turns is at +z, 0.25 at +x, and so on clockwise as seen from above.
Vec3 Around(float turns, float radius, float height) {
    return {radius * std::sin(turns * 2 * kPi), height, radius * std::cos(turns * 2 * kPi)};
}

}  // namespace

const MeshPtr& Tree() {
    // The new builder is already tinted, so the main ball needs no call for it. The trunk reaches
    // 1.2, above the ball's lowest point at 0.9, which hides its upper end in the crown.
    static const MeshPtr mesh = MeshBuilder()
                                    .Sphere({0, 1.75f, 0}, 0.85f, 9)
                                    .Tinted(kShade)
                                    .Sphere({0.52f, 1.3f, -0.28f}, 0.52f, 7)
                                    .Sphere({-0.55f, 1.35f, -0.15f}, 0.48f, 7)
                                    .Paint(kTrunk)
                                    .Lathe(Vec3(0), {{0.22f, 0}, {0.14f, 1.2f}}, 6)
                                    .Build();
    return mesh;
}

const MeshPtr& Pine() {
    static const MeshPtr mesh = [] {
        MeshBuilder builder;
        builder.Paint(kTrunk).Lathe(Vec3(0), {{0.18f, 0}, {0.14f, 0.7f}}, 5).Tinted();
        for (int tier = 0; tier < 3; ++tier) {
            // The tiers start at 0.6, 1.2 and 1.8 with radii 0.9, 0.7 and 0.5. Each is 1.05 high,
            // so it overlaps the next by 0.45, and the last one ends at 2.85.
            builder.Lathe({0, 0.6f + 0.6f * tier, 0}, {{0.9f - 0.2f * tier, 0}, {0, 1.05f}}, 8);
        }
        return builder.Build();
    }();
    return mesh;
}

const MeshPtr& Palm() {
    static const MeshPtr mesh = [] {
        constexpr int kFronds = 7;
        constexpr Vec3 kCrown{0.25f, 2.5f, 0};
        MeshBuilder builder;
        // The trunk is added before any `Place`, since its points are in the prop's own
        // coordinates; the fronds are in coordinates that start at the crown.
        builder.Paint(kWood).Tube({{0, 0, 0}, {0.05f, 1.3f, 0}, kCrown}, 0.15f, 5);
        for (int i = 0; i < kFronds; ++i) {
            const Vec3 rib{0, 0.35f, 0.65f};
            const Vec3 tip{0, -0.2f, 1.4f};
            const Vec3 left{-0.32f, 0.15f, 0.7f};
            const Vec3 right{0.32f, 0.15f, 0.7f};
            // Replaces the previous frond's placement instead of adding to it. Each frond is
            // written once, pointing along +z, and turned by 360 / 7, about 51 degrees, from the
            // last.
            builder.Tinted().Place(kCrown, {0, 360.f * i / kFronds, 0});
            // Four triangles fold down on both sides of a raised rib and droop to the tip. Their
            // corners run clockwise from above, so that is the side that shows.
            builder.Face({Vec3(0), left, rib})
                .Face({left, tip, rib})
                .Face({Vec3(0), rib, right})
                .Face({rib, tip, right});
        }
        return builder.Build();
    }();
    return mesh;
}

const MeshPtr& Bush() {
    // Both balls reach below y = 0, the larger to -0.2, so the ground has to hide their
    // undersides.
    static const MeshPtr mesh = MeshBuilder()
                                    .Sphere({-0.12f, 0.28f, 0.05f}, 0.48f, 8)
                                    .Tinted(kShade)
                                    .Sphere({0.35f, 0.18f, -0.12f}, 0.34f, 6)
                                    .Build();
    return mesh;
}

const MeshPtr& Flowers() {
    static const MeshPtr mesh = [] {
        MeshBuilder builder;
        for (const Vec3 bloom : {Vec3(-0.24f, 0.1f, -0.1f), Vec3(0.08f, 0.14f, 0.22f), Vec3(0.26f, 0.08f, -0.18f)}) {
            // `Tinted` is needed in each round, as the yellow of the previous bloom's centre is
            // still in force. The centre is 0.02 above the petals so that it shows.
            builder.Tinted().Disc(bloom, 0.13f, 6).Paint(Color::Hex(0xFFC629)).Disc(bloom + kUp * 0.02f, 0.055f, 4);
        }
        return builder.Build();
    }();
    return mesh;
}

const MeshPtr& Rock() {
    // Reaches down to -0.16, so that it looks half buried in the ground.
    static const MeshPtr mesh = MeshBuilder().Ellipsoid({0, 0.06f, 0}, {0.34f, 0.22f, 0.26f}, 6).Build();
    return mesh;
}

const MeshPtr& House() {
    static const MeshPtr mesh = [] {
        constexpr float kEaves = 1.8f;
        constexpr float kFront = -1;
        MeshBuilder builder;
        builder.Paint(kPlaster).Box({0, kEaves / 2, 0}, {2.4f, kEaves, 2});
        // Turning by -90 degrees about x makes the outline's second coordinate the height: the
        // gable stands on the eaves at 1.8 and peaks at 2.7. Its extent from -1 to 1 becomes the
        // depth and matches the walls.
        builder.Place(Vec3(0), {-90, 0, 0}).Prism({{-1.2f, kEaves}, {0, 2.7f}, {1.2f, kEaves}}, -1, 1);
        for (const float side : {-1.f, 1.f}) {
            // The gable rises 0.9 over 1.2, a slope of about 37 degrees. The slabs are longer than
            // that slope's 1.5, so they meet over the ridge and overhang the walls.
            builder.Tinted().Place({side * 0.66f, 2.3f, 0}, {0, 0, side * -37}).Box(Vec3(0), {1.78f, 0.16f, 2.24f});
        }
        // Without the empty `Place` the chimney, door and windows would be tilted like the last
        // roof slab.
        builder.Place().Paint(Color::Hex(0xD9826A)).Box({0.7f, 2.6f, 0.45f}, {0.34f, 0.7f, 0.34f});
        Pane(builder.Tinted(kShade), {-0.55f, 0.55f, kFront - 0.02f}, {0.58f, 1.1f});
        Window(builder, {0.5f, 0.85f, kFront}, {0.65f, 0.6f});
        Window(builder, {0, 1.85f, kFront}, {0.42f, 0.42f});
        return builder.Build();
    }();
    return mesh;
}

const MeshPtr& Shop() {
    static const MeshPtr mesh = [] {
        constexpr int kStripes = 7;
        // Seven stripes fill the roof's width of 3.2 exactly, from -1.6 to 1.6, each about 0.46
        // wide.
        constexpr float kStripeWidth = 3.2f / kStripes;
        constexpr float kFront = -1;
        MeshBuilder builder;
        builder.Paint(kPlaster).Box({0, 1.1f, 0}, {3, 2.2f, 2});
        builder.Tinted().Box({0, 2.3f, 0}, {3.2f, 0.2f, 2.2f}).Tinted(kShade).Plate({0, 2.42f, 0}, {2.8f, 1.8f});
        builder.Paint(kKerb).Box({0.7f, 2.55f, 0.3f}, {0.6f, 0.3f, 0.5f});
        Window(builder, {-0.5f, 0.7f, kFront}, {1.4f, 0.75f});
        Window(builder, {0.9f, 0.6f, kFront}, {0.55f, 1.05f});
        for (int i = 0; i < kStripes; ++i) {
            const float left = -1.6f + kStripeWidth * i;
            const float right = left + kStripeWidth;
            Stripe(builder, i);
            builder.Face({{left, 1.7f, -1.55f}, {left, 2, kFront}, {right, 2, kFront}, {right, 1.7f, -1.55f}});
            // The hanging edge takes the stripe's colour. It spans 1.5 to 1.7 in height and so
            // meets the lower edge of the sloping face.
            Pane(builder, {left + kStripeWidth / 2, 1.6f, -1.55f}, {kStripeWidth, 0.2f});
        }
        return builder.Build();
    }();
    return mesh;
}

const MeshPtr& Lamp() {
    static const MeshPtr mesh = MeshBuilder()
                                    .Paint(kIron)
                                    .Lathe(Vec3(0), {{0.17f, 0}, {0.07f, 0.35f}, {0.055f, 2}}, 6)
                                    .Lathe({0, 2.32f, 0}, {{0.2f, 0}, {0, 0.18f}}, 6)
                                    .Paint(kLampLight)
                                    .Sphere({0, 2.14f, 0}, 0.25f, 7)
                                    .Build();
    return mesh;
}

const MeshPtr& Bench() {
    static const MeshPtr mesh = MeshBuilder()
                                    .Paint(kWood.Lighter(0.12f))
                                    .Box({0, 0.38f, -0.14f}, {1.6f, 0.08f, 0.2f})
                                    .Box({0, 0.38f, 0.1f}, {1.6f, 0.08f, 0.2f})
                                    .Box({0, 0.72f, 0.27f}, {1.6f, 0.3f, 0.08f})
                                    .Paint(kIron)
                                    .Box({-0.62f, 0.17f, 0}, {0.1f, 0.34f, 0.52f})
                                    .Box({0.62f, 0.17f, 0}, {0.1f, 0.34f, 0.52f})
                                    .Build();
    return mesh;
}

const MeshPtr& Fence() {
    static const MeshPtr mesh = [] {
        MeshBuilder builder;
        builder.Paint(kWhite).Box({0, 0.42f, 0.05f}, {2, 0.12f, 0.06f});
        // Pickets are 0.5 apart and the outer ones 0.25 from the ends, so fences set end to end
        // every 2 units keep an even spacing.
        for (const float x : {-0.75f, -0.25f, 0.25f, 0.75f}) builder.Box({x, 0.35f, 0}, {0.2f, 0.7f, 0.08f});
        return builder.Build();
    }();
    return mesh;
}

const MeshPtr& Fountain() {
    static const MeshPtr mesh = MeshBuilder()
                                    .Paint(kKerb)
                                    .Lathe(Vec3(0), {{1.4f, 0}, {1.4f, 0.3f}, {1.28f, 0.4f}, {1.12f, 0.25f}}, 16)
                                    .Lathe(Vec3(0), {{0.2f, 0.2f}, {0.14f, 0.6f}, {0.55f, 0.85f}, {0.45f, 0.9f}}, 10)
                                    .Paint(kWater)
                                    .Disc({0, 0.27f, 0}, 1.16f)
                                    .Disc({0, 0.88f, 0}, 0.47f, 10)
                                    .Paint(kWater.Lighter(0.6f))
                                    .Lathe({0, 0.88f, 0}, {{0.05f, 0}, {0.16f, 0.4f}, {0, 0.55f}}, 6)
                                    .Build();
    return mesh;
}

const MeshPtr& Parasol() {
    static const MeshPtr mesh = [] {
        // Keep this even, as the last panel meets the first.
        constexpr int kPanels = 10;
        MeshBuilder builder;
        builder.Paint(kKerb).Cylinder(Vec3(0), {0, 1.95f, 0}, 0.05f, 4);
        for (int i = 0; i < kPanels; ++i) {
            Stripe(builder, i);
            builder.Face(
                {{0, 1.85f, 0}, Around(float(i) / kPanels, 1, 1.45f), Around(float(i + 1) / kPanels, 1, 1.45f)});
        }
        return builder.Build();
    }();
    return mesh;
}

const MeshPtr& Shelter() {
    static const MeshPtr mesh = [] {
        MeshBuilder builder;
        // The 12 degree turn raises the front edge and lowers the back. The closing `Place` keeps
        // the tilt off the posts and panes.
        builder.Place({0, 2, 0.2f}, {12, 0, 0}).RoundedBox(Vec3(0), {3.6f, 0.2f, 1.05f}, 0.1f, 1).Place();
        for (const float x : {-1.6f, 1.6f}) builder.Paint(kIron).Box({x, 1, 0.4f}, {0.12f, 2, 0.12f});
        Pane(builder.Paint(kWindow.Lighter(0.5f)), {0, 1.05f, 0.44f}, {3.1f, 1.6f});
        Pane(builder.Paint(kLampLight), {1, 0.95f, 0.41f}, {0.7f, 0.9f});
        // Moved left, the bench spans -1.3 to 0.3 and leaves the lit panel at 0.65 clear. Its
        // parts are all painted, so the current colour does not affect it.
        return builder.Place({-0.5f, 0, 0}).Append(Bench()).Build();
    }();
    return mesh;
}

const MeshPtr& StopSign() {
    static const MeshPtr mesh = [] {
        MeshBuilder builder;
        builder.Paint(kIron).Lathe(Vec3(0), {{0.18f, 0}, {0.06f, 0.15f}, {0.05f, 1.6f}}, 6);
        // The plate leans back towards a viewer above, and shows a bus from the side.
        builder.Place({0, 1.8f, -0.1f}, {-55, 0, 0}).Paint(kWhite).Cylinder({0, -0.06f, 0}, Vec3(0), 0.46f, 14);
        builder.Tinted().Disc({0, 0.015f, 0}, 0.39f, 14);
        builder.Paint(kWhite).Plate({0, 0.03f, 0.02f}, {0.54f, 0.32f}, 0.07f, 1);
        for (const float x : {-0.15f, 0.15f}) builder.Disc({x, 0.03f, -0.15f}, 0.065f, 6);
        for (const float x : {-0.16f, 0.f, 0.16f}) builder.Tinted().Plate({x, 0.045f, 0.07f}, {0.12f, 0.11f});
        return builder.Build();
    }();
    return mesh;
}

}  // namespace game::art::scenery
