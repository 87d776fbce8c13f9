#include "shop/offers/LadderLayout.h"

#include "art/Kit.h"
#include "core/time/RemainingTimeText.h"
#include "engine/ui/Canvas.h"
#include "flow/launchpad/EventHomeButton.h"
#include "flow/launchpad/SideColumnMember.h"
#include "flow/rewards/RewardUI.h"
#include "flow/rewards/RewardsLayout.h"
#include "shop/offers/LadderOffer.h"

namespace game {
namespace {

constexpr int kTierRewards = 4;

class DefaultLadderOfferEvent : public LadderOfferEvent {
public:
    DefaultLadderOfferEvent() : LadderOfferEvent(RemoteEventType::LadderOffer_Default, LadderLayoutKind::Column) {}
};
class ZigZagLadderOfferEvent : public LadderOfferEvent {
public:
    ZigZagLadderOfferEvent() : LadderOfferEvent(RemoteEventType::LadderOffer_ZigZag, LadderLayoutKind::Path) {}
};
class WheelLadderOfferEvent : public LadderOfferEvent {
public:
    WheelLadderOfferEvent() : LadderOfferEvent(RemoteEventType::LadderOffer_Wheel, LadderLayoutKind::Wheel) {}
};

struct SeasonLook {
    LadderOfferSkin skin;
    const char* title;
    const char* icon;
    kit::Swatch swatch;
};

// Every screen but the wheel's can wear these; the default look is the screen's own.
const SeasonLook kSeasons[] = {
    {LadderOfferSkin::TreasureHunt, "Treasure Hunt", "chest_3", kit::Orange},
    {LadderOfferSkin::Halloween, "Spooky Ladder", "pumpkin", kit::Purple},
    {LadderOfferSkin::Christmas, "Winter Ladder", "snowflake", kit::Blue},
    {LadderOfferSkin::July4th, "Stars & Stripes", "flag", kit::Red},
};

/// A season's backdrop with its title and emblem.
Ref<Object> BuildSeason(ui::Node screen, std::string title, std::string icon, const kit::Swatch& swatch) {
    const ui::Node season = screen.Child("Season").Stretch().Hidden();
    kit::Box(season, "Backdrop", {swatch.bottom, kit::kNavy.Darker(0.3f)}).Stretch();
    const ui::Node safe = kit::SafeArea(season);
    const ui::Node header = safe.Child("Header").Anchor(ui::kTop).At(0, -kit::kHudHeight - 40).Row(16);
    if (!icon.empty()) kit::Icon(header, std::move(icon), 100);
    kit::Label(header, std::move(title), 80, 760);
    return season;
}

struct ScreenLook {
    const char* name;
    const char* title;
    kit::Swatch swatch;
    Vec2 cardSize;
    /// The cards' places, from the top of the room under the header.
    std::vector<Vec2> places;
};

/// Under the title and the countdown.
constexpr float kTiersTop = kit::kHudHeight + 200;
/// The wheel's rim, where its cards stand, is as large as the room under the header allows, within these.
constexpr float kSmallestWheelRadius = 480, kLargestWheelRadius = 700;
/// Left under the lowest card, and between the leftmost card and the screen's edge.
constexpr float kWheelFoot = 100, kWheelEdge = 60;
/// The wheel shows four cards, a step of 45 degrees apart from the top one down its left, so the lowest stands that
/// far below its middle for each unit of its radius.
constexpr float kLowestCardDepth = 0.70710678f;

/// Where the wheel stands from the top of the room under the header, and how large it is.
struct WheelPlan {
    Vec2 middle;
    float radius;
};

WheelPlan PlanWheel(Vec2 card) {
    const Vec2 canvas = ui::Canvas::Size();
    const float room = canvas.y - kTiersTop - kWheelFoot;
    const float radius =
        std::clamp((room - card.y) / (1 + kLowestCardDepth), kSmallestWheelRadius, kLargestWheelRadius);
    // A wheel that cannot grow to the room's height stands in its middle.
    const float span = radius * (1 + kLowestCardDepth) + card.y;
    const float top = std::max(room - span, 0.f) / 2;
    return {{radius + card.x / 2 + kWheelEdge - canvas.x / 2, -top - card.y / 2 - radius}, radius};
}

std::vector<Vec2> ColumnPlaces() {
    constexpr float kCard = 330;
    constexpr float kGap = 36;
    std::vector<Vec2> places;
    for (int i = 0; i < 3; ++i) places.push_back({0, -kCard / 2 - float(i) * (kCard + kGap)});
    return places;
}

/// Six places that wind left and right down the screen.
std::vector<Vec2> PathPlaces() {
    constexpr float kCard = 210;
    constexpr float kStep = 230;
    std::vector<Vec2> places;
    for (int i = 0; i < 6; ++i) places.push_back({i % 2 == 0 ? -170.0f : 170.0f, -kCard / 2 - float(i) * kStep});
    return places;
}

/// A card: its rewards beside its button, or, on an upright card, above it.
Ref<LadderOfferTier> BuildTier(Ref<Object> parent, Vec2 size, const kit::Swatch& swatch) {
    const bool upright = size.y > size.x;
    const ui::Node card = kit::Box(ui::Node(parent), "LadderTier", kit::Chunky(swatch, 40, 12)).Size(size.x, size.y);
    const auto tier = card.Add<LadderOfferTier>();
    const ui::Node rewards = card.Child("Rewards").Column(0).At(upright ? 0 : -size.x * 0.17f, upright ? 60 : 0);
    // An upright card holds its rewards two by two.
    const ui::Node rows[] = {rewards.Child("Row").Row(0), rewards.Child("Row").Row(0)};
    for (int i = 0; i < kTierRewards; ++i) {
        const Ref<RewardUI> cell = BuildRewardCell(rows[upright ? i / 2 : 0], "TierReward");
        cell->SceneObject()->SetLocalScale(0.42f);
        ui::Node(cell->SceneObject()).Size(95, 130);
        tier->rewardUIs.push_back(cell);
    }
    const Vec2 button = upright ? Vec2(0, -size.y / 2 + 70) : Vec2(size.x / 2 - 120, 0);
    tier->claimButton = kit::Button(card, "", kit::Green, {200, 100}).At(button.x, button.y);
    tier->lock = kit::Icon(card, "lock", 64).At(button.x - 95, button.y + 40).Floating()->SceneObject();
    const auto sparks = kit::Sparkles(card, 120).At(button.x - 95, button.y + 40).Hidden();
    tier->lockParticle = sparks;
    tier->claimed = kit::Icon(card, "check", 110, kit::Green.top).At(button.x, button.y).Hidden()->SceneObject();
    tier->unlockText = kit::Label(card, "Claim the one before first!", 40, 600).Floating().Hidden();
    return tier;
}

/// Lamps along the top and the bottom edge of a wheel's card, every other one in the second group.
void AddCardLights(LadderOfferTier& tier, Vec2 size) {
    constexpr int kPerEdge = 5;
    const ui::Node card = tier.SceneObject();
    const ui::Node groups[] = {card.Child("Lights1").Stretch().Hidden(), card.Child("Lights2").Stretch().Hidden()};
    for (int edge = 0; edge < 2; ++edge) {
        for (int i = 0; i < kPerEdge; ++i) {
            const float x = (float(i) - float(kPerEdge - 1) / 2) * (size.x - 60) / float(kPerEdge - 1);
            const float y = (edge == 0 ? 1 : -1) * (size.y / 2 - 14);
            kit::Box(groups[(i + edge) % 2], "Lamp", {kit::kGold, kit::Orange.bottom, 12, kit::Orange.edge, 3})
                .Size(24, 24)
                .At(x, y);
        }
    }
    tier.lightGroups = {groups[0], groups[1]};
}

/// Sparks that keep rising along the edge of an open wheel card's button.
void AddButtonSparks(LadderOfferTier& tier) {
    const ui::Node button = tier.claimButton->SceneObject();
    const auto sparks = kit::Sparkles(button, 60).Hidden();
    sparks->settings.burst = 0;
    sparks->settings.rate = 14;
    sparks->settings.area = {100, 50, 0};
    sparks->settings.playsOnEnable = true;
    tier.buttonParticles = {sparks->SceneObject()};
}

/// A row of lamps on either side of the wheel's countdown.
std::vector<Ref<Object>> BuildHeaderLamps(ui::Node safe) {
    constexpr int kPerSide = 5;
    const ui::Node row = safe.Child("Lamps").Size(1000, 60).Anchor(ui::kTop).At(0, -kit::kHudHeight - 120);
    std::vector<Ref<Object>> lamps;
    for (int i = 0; i < 2 * kPerSide; ++i) {
        const int side = i < kPerSide ? -1 : 1;
        const int fromClock = side < 0 ? kPerSide - 1 - i : i - kPerSide;
        const float x = float(side) * (230 + 56 * float(fromClock));
        const ui::Node lamp = row.Child("Lamp").Size(40, 40).At(x, 0);
        kit::Box(lamp, "Off", {kit::Purple.edge, kit::kNavy, 20, kit::kNavy, 3}).Size(40, 40);
        lamps.push_back(kit::Box(lamp, "On", {kit::kGold, kit::Orange.bottom, 20, kit::Orange.edge, 3})
                            .Size(40, 40)
                            .Hidden()
                            ->SceneObject());
    }
    return lamps;
}

template <class Panel>
Ref<Panel> BuildScreen(ui::Node events, ui::Node canvas, const ScreenLook& look) {
    const auto panel = events.Child(look.name).Add<Panel>();
    const ui::Node screen = canvas.Child(fmt::format("{}Screen", look.name)).Stretch().Hidden();
    screen.Add<ui::HitArea>();
    panel->skins.push_back({LadderOfferSkin::Default, BuildSeason(screen, look.title, "", look.swatch)});
    if constexpr (!std::is_same_v<Panel, WheelLadderOfferEvent>) {
        for (const SeasonLook& season : kSeasons) {
            panel->skins.push_back({season.skin, BuildSeason(screen, season.title, season.icon, season.swatch)});
        }
    }
    panel->skins.front().BG->SetActive(true);
    const ui::Node safe = kit::SafeArea(screen);
    const ui::Node clock = kit::Box(safe, "Time", kit::Flat(kit::kNavy.WithAlpha(0.85f), 30))
                               .Size(360, 64)
                               .Anchor(ui::kTop)
                               .At(0, -kit::kHudHeight - 120);
    kit::Icon(clock, "clock", 50).Anchor(ui::kMiddleLeft).At(40, 0);
    panel->remainingTime = kit::Label(clock, "", 40, 280).At(24, 0).Add<RemainingTimeText>();
    panel->closeButton = kit::CloseButton(safe).Anchor(ui::kTopRight).At(-70, -kit::kHudHeight - 60);
    const ui::Node holder = safe.Child("Tiers").Anchor(ui::kTop).At(0, -kTiersTop);
    panel->tierHolder = holder;
    panel->tierPositions = look.places;
    const Vec2 size = look.cardSize;
    const kit::Swatch swatch = look.swatch;
    panel->tierTemplate = [size, swatch](Ref<Object> parent) { return BuildTier(parent, size, swatch); };
    if constexpr (std::is_same_v<Panel, WheelLadderOfferEvent>) {
        // The top card of the wheel hangs from the top of the room under the header, and the cards to come wait
        // down its left, so the wheel stands right of the middle.
        const WheelPlan plan = PlanWheel(size);
        const float across = 2 * plan.radius;
        const ui::Node wheel = holder.Child("Wheel").Size(across, across).At(plan.middle.x, plan.middle.y);
        kit::Box(wheel, "Rim", kit::Flat(kWhite.WithAlpha(0.12f), plan.radius)).Size(across, across);
        kit::Sunburst(wheel, 1.4f * plan.radius, kit::kGold.WithAlpha(0.3f));
        panel->wheel = wheel;
        panel->tierHolder = wheel;
        panel->wheelRadius = plan.radius;
        panel->headerLamps = BuildHeaderLamps(safe);
        panel->tierTemplate = [size, swatch](Ref<Object> parent) {
            const Ref<LadderOfferTier> tier = BuildTier(parent, size, swatch);
            AddCardLights(*tier, size);
            AddButtonSparks(*tier);
            return tier;
        };
    }
    panel->screen = screen;
    return panel;
}

}  // namespace

void InstallLadderOffers() {
    const ui::Node canvas = kit::Canvas("LadderOffers", kit::kPopupLayer + 10);
    const ui::Node events = canvas.Child("LadderEvents");
    const auto manager = events.Add<LadderOfferStep>();
    const ui::Node main = canvas.Child("LadderMain").Stretch().Hidden();
    manager->mainPanel = main;
    manager->offerPanels = {
        BuildScreen<DefaultLadderOfferEvent>(
            events, main, {"LadderDefault", "Treasure Ladder", kit::Blue, {800, 330}, ColumnPlaces()}),
        BuildScreen<ZigZagLadderOfferEvent>(events, main,
                                            {"LadderZigZag", "Winding Road", kit::Teal, {620, 210}, PathPlaces()}),
        BuildScreen<WheelLadderOfferEvent>(events, main, {"LadderWheel", "Prize Wheel", kit::Purple, {250, 380}, {}}),
    };

    const ui::Node home = kit::Canvas("LadderButton", kit::kHomeLayer + 5);
    const ui::Node holder = home.Child("LadderHUD").Column().Hidden();
    holder.Add<SideColumnMember>();
    manager->home = holder.Add<EventHomeButton>();
    const auto button = kit::BareButton(holder, "LadderOfferButton", {170, 230});
    manager->home->button = button;
    const auto plate = [&](std::string name, std::string icon, const kit::Swatch& swatch) {
        const ui::Node look = ui::Node(button->face).Child(std::move(name)).Stretch().Hidden();
        kit::Icon(kit::Box(look, "Plate", kit::Chunky(swatch, 40, 10)).Size(156, 156).At(0, 30), std::move(icon), 124)
            .At(0, 8);
        return Ref<Object>(look);
    };
    manager->mainButtonSkins.push_back({LadderOfferSkin::Default, plate("Default", "gift", kit::Orange)});
    for (const SeasonLook& season : kSeasons) {
        manager->mainButtonSkins.push_back({season.skin, plate(season.title, season.icon, season.swatch)});
    }
    manager->mainButtonSkins.front().BG->SetActive(true);
    manager->wheelLadderBG = plate("Wheel", "sparkle", kit::Purple);
    const ui::Node clock =
        kit::Box(button->face, "Time", kit::Flat(kit::kNavy.WithAlpha(0.85f), 24)).Size(170, 50).At(0, -70);
    manager->remainingTime = kit::Label(clock, "", 32, 160).Add<RemainingTimeText>();
    manager->mainButton = button;
}

}  // namespace game
