/*
 * Builds the opening picture in code and hands its parts to a `SplashScreenController`.
 * `InstallSplash` makes one backdrop per season from the same `BuildBackdrop`, leaves only the
 * everyday one visible, and adds the logo, title, bus and loading text. Last it records the clip
 * "Splash", which the controller plays when no season is active. A seasonal splash does not use
 * the clip; the controller fades it out itself.
 */
#include "core/splash/SplashLayout.h"

#include "art/Kit.h"
#include "core/sdk/SdkLayout.h"
#include "core/splash/SplashScreenController.h"

namespace game {
namespace {

constexpr float kShowSeconds = 1.2f;
constexpr float kFadeSeconds = 0.25f;
// Shared by the ground's upper edge, the road, the hills and the bus, so that they move together
// when it changes.
constexpr float kRoadY = -330;
constexpr float kRoadHeight = 190;

struct Season {
    const char* name;
    Color skyTop, skyBottom, rays, ground;
    /// Strewn over the sky and the ground.
    const char* ornament;
};

constexpr Season kEveryday{
    "Everyday", Color::Hex(0x2F7FF0), Color::Hex(0xA5E4FF), kWhite.WithAlpha(0.5f), Color::Hex(0x8FD964), "sparkle"};
constexpr Season kHalloween{"Halloween",          Color::Hex(0x1C1140),
                            Color::Hex(0x9A48C8), Color::Hex(0xFF9416, 0.5f),
                            Color::Hex(0x37295E), "pumpkin"};
constexpr Season kChristmas{"Christmas",          Color::Hex(0x14285F), Color::Hex(0x4E92DC), kWhite.WithAlpha(0.3f),
                            Color::Hex(0xDCEBFA), "snowflake"};

struct Ornament {
    float x, y, size, degrees;
};
constexpr Ornament kOrnaments[] = {{-400, 760, 120, 12}, {390, 690, 150, -10}, {-440, 120, 100, -14},
                                   {440, 170, 90, 18},   {60, 840, 80, 0},     {-370, -760, 130, 8},
                                   {380, -800, 110, -12}};

void BuildRoad(ui::Node parent) {
    // Thirteen dashes, 200 apart from -1200 to 1200. Each is 110 wide, which leaves gaps of 90.
    constexpr int kDashesEachSide = 6;
    const ui::BoxStyle asphalt{.top = Color::Hex(0x696E8C), .edge = kit::kCream, .outline = 14};
    const ui::Node road = kit::Box(parent, "Road", asphalt).Size(0, kRoadHeight).StretchX(-40).At(0, kRoadY);
    for (int i = -kDashesEachSide; i <= kDashesEachSide; ++i) {
        kit::Box(road, "Dash", kit::Flat(kWhite, 6)).Size(110, 14).At(float(i) * 200, -10);
    }
}

// Adds the parts from the far ones to the near ones: sky, rays, hills, ground, road, ornaments.
// The hills are darker shades of the ground's colour, so a season needs to name only one.
ui::Node BuildBackdrop(ui::Node parent, const Season& season) {
    const ui::Node backdrop = parent.Child(season.name).Stretch();
    kit::Box(backdrop, "Sky", {.top = season.skyTop, .bottom = season.skyBottom}).Stretch();
    kit::Sunburst(backdrop, 1900, season.rays).At(0, 330);
    kit::Box(backdrop, "Hill", kit::Flat(season.ground.Darker(0.14f), 380)).Size(900, 760).At(-380, kRoadY - 110);
    kit::Box(backdrop, "Hill", kit::Flat(season.ground.Darker(0.07f), 380)).Size(900, 760).At(400, kRoadY - 160);
    // The negative height is taken off the stretch between the bottom and middle anchors, so the
    // upper edge lies 330 below the middle, at `kRoadY`.
    kit::Box(backdrop, "Ground", {.top = season.ground, .bottom = season.ground.Darker(0.2f)})
        .Anchors(ui::kBottomLeft, ui::kMiddleRight)
        .Pivot(ui::kBottom)
        .Size(0, kRoadY);
    BuildRoad(backdrop);
    for (const auto& [x, y, size, degrees] : kOrnaments) {
        kit::Breathe(kit::Icon(backdrop, season.ornament, size).At(x, y).Turned(degrees), 0.15f);
    }
    return backdrop;
}

// Both words hang from one node, so that the clip can scale them together.
ui::Node BuildTitle(ui::Node parent) {
    const ui::Node title = parent.Child("Title").At(0, 420).Turned(4);
    kit::Label(title, "ALL", 230).At(0, 115);
    kit::Label(title, "ABOARD", 210, 960).At(0, -105)->color = kit::kGold;
    return title;
}

}  // namespace

void InstallSplash() {
    const ui::Node root = kit::Canvas("Splash", kit::kSystemLayer);
    kit::Scrim(root, kClear);

    // `OnCreate` reads the references filled in below, so each has to be set before it runs.
    const auto splash = root.Add<SplashScreenController>();
    splash->group = root.Add<ui::Group>();
    splash->everydayBackdrop = BuildBackdrop(root, kEveryday);
    // Each dressing pairs its backdrop with the sprite that replaces the bus.
    splash->halloween = {BuildBackdrop(root, kHalloween).Hidden(), "pumpkin"};
    splash->christmas = {BuildBackdrop(root, kChristmas).Hidden(), "gift"};

    BuildStudioLogo(root);
    const ui::Node title = BuildTitle(root);
    // Where the bus rests, at a height of -330 + 130 = -200. The clip's positions are offsets from
    // it.
    const Vec3 stop{0, kRoadY + 130, 0};
    splash->splashImage = kit::Icon(root, "bus", 560).At(stop.x, stop.y);

    // Hidden because the everyday splash does without it; `Dress` shows it.
    const ui::Node text = root.Child("Loading").At(0, -620).Hidden();
    // The word ends at 130 and the dots begin at 136, so the word stays in place while the dots
    // grow to the right.
    kit::Label(text, "Loading", 80).Pivot(ui::kMiddleRight).At(130, 0);
    splash->textObject = text;
    splash->loadingText = kit::Label(text, "", 80).Pivot(ui::kMiddleLeft).At(136, 0);

    // 1.2 + 0.25 = 1.45, the moment at which the fade, the bus's exit and the final cue all end.
    const float length = kShowSeconds + kFadeSeconds;
    splash->defaultAnimation = root.Add<Animator>();
    // The bus comes from 900 to the left, stands from 0.5 to 0.95 and leaves to the right by 1.45,
    // tilting around its stop. The fade starts at 1.2, while it is driving off. The cue then
    // deactivates the whole canvas.
    splash->defaultAnimation->AddClip("Splash", length)
        .UniformScale(title, {{0, 0.6f}, {0.4f, 1, Ease::OutBack}})
        .Position(splash->splashImage, {{0, stop - 900.0f * kRight},
                                        {0.5f, stop, Ease::OutCubic},
                                        {0.95f, stop},
                                        {length, stop + 1000.0f * kRight, Ease::InBack}})
        .Rotation(splash->splashImage, {{0.25f, Vec3(0)}, {0.45f, {0, 0, -5}}, {0.7f, Vec3(0), Ease::OutBack}})
        .Alpha(splash->group, {{kShowSeconds, 1}, {length, 0}})
        .Cue(length, [root] { root->SetActive(false); });
}

}  // namespace game
