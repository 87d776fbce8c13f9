#include "shop/offers/LadderLayout.h"

#include "art/Kit.h"
#include "core/registry/ServiceLocator.h"
#include "core/time/RemainingTimeText.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "flow/rewards/RewardUI.h"
#include "flow/rewards/RewardsLayout.h"
#include "shop/offers/LadderOfferManager.h"

namespace game {
namespace {

constexpr int kTierRewards = 4;

/// Moves its object into the home screen's right column once the scene is composed.
class RightColumnMember : public Component {
    void OnCreate() override { SceneObject()->SetParent(Service<LaunchpadMediator>()->rightButtons, false); }
};

class DefaultLadderOfferPanel : public LadderOfferPanel {
public:
    DefaultLadderOfferPanel() : LadderOfferPanel(RemoteEventType::LadderOffer_Default, LadderLayoutKind::Column) {}
};
class ZigZagLadderOfferPanel : public LadderOfferPanel {
public:
    ZigZagLadderOfferPanel() : LadderOfferPanel(RemoteEventType::LadderOffer_ZigZag, LadderLayoutKind::Path) {}
};
class WheelLadderOfferPanel : public LadderOfferPanel {
public:
    WheelLadderOfferPanel() : LadderOfferPanel(RemoteEventType::LadderOffer_Wheel, LadderLayoutKind::Wheel) {}
};

struct ScreenLook {
    const char* name;
    const char* title;
    kit::Swatch swatch;
    Vec2 cardSize;
};

/// A card: its rewards beside its button, or, on an upright card, above it.
Ref<LadderOfferTier> BuildTier(Ref<Object> parent, Vec2 size, const kit::Swatch& swatch) {
    const bool upright = size.y > size.x;
    const ui::Node card = kit::Box(ui::Node(parent), "LadderTier", kit::Chunky(swatch, 40, 12)).Size(size.x, size.y);
    const auto tier = card.Add<LadderOfferTier>();
    const ui::Node rewards = card.Child("Rewards").Column(0).At(upright ? 0 : -size.x * 0.14f, upright ? 70 : 0);
    // An upright card holds its rewards two by two.
    const ui::Node rows[] = {rewards.Child("Row").Row(0), rewards.Child("Row").Row(0)};
    for (int i = 0; i < kTierRewards; ++i) {
        const Ref<RewardUI> cell = RewardCell(rows[upright ? i / 2 : 0], "TierReward");
        cell->SceneObject()->SetLocalScale(0.45f);
        ui::Node(cell->SceneObject()).Size(110, 130);
        tier->rewardUIs.push_back(cell);
    }
    const Vec2 button = upright ? Vec2(0, -size.y / 2 + 70) : Vec2(size.x / 2 - 120, 0);
    tier->claimButton = kit::Button(card, "", kit::Green, {200, 100}).At(button.x, button.y);
    tier->lock = kit::Icon(card, "lock", 64).At(button.x - 95, button.y + 40).Floating()->SceneObject();
    tier->claimed = kit::Icon(card, "check", 110, kit::Green.top).At(button.x, button.y).Hidden()->SceneObject();
    tier->unlockText = kit::Label(card, "Claim the one before first!", 40, 600).Floating().Hidden();
    return tier;
}

template <class Panel>
Ref<Panel> BuildScreen(ui::Node events, ui::Node canvas, const ScreenLook& look) {
    const auto panel = events.Child(look.name).Add<Panel>();
    const ui::Node screen = canvas.Child(fmt::format("{}Screen", look.name)).Stretch().Hidden();
    kit::Box(screen, "Backdrop", {look.swatch.bottom, kit::kNavy.Darker(0.3f)}).Stretch().Add<ui::HitArea>();
    const ui::Node safe = kit::SafeArea(screen);
    kit::Label(safe, look.title, 80, 900).Anchor(ui::kTop).At(0, -kit::kHudHeight - 40);
    const ui::Node clock = kit::Box(safe, "Time", kit::Flat(kit::kNavy.WithAlpha(0.85f), 30))
                               .Size(360, 64)
                               .Anchor(ui::kTop)
                               .At(0, -kit::kHudHeight - 120);
    kit::Icon(clock, "clock", 50).Anchor(ui::kMiddleLeft).At(40, 0);
    panel->remainingTime = kit::Label(clock, "", 40, 280).At(24, 0).Add<RemainingTimeText>();
    panel->closeButton = kit::CloseButton(safe).Anchor(ui::kTopRight).At(-70, -kit::kHudHeight - 60);
    const ui::Node holder = safe.Child("Tiers").At(0, -120);
    panel->tierHolder = holder;
    if constexpr (std::is_same_v<Panel, WheelLadderOfferPanel>) {
        const ui::Node wheel = holder.Child("Wheel").Size(1000, 1000).At(0, -420);
        kit::Box(wheel, "Rim", kit::Flat(kWhite.WithAlpha(0.12f), 500)).Size(1000, 1000);
        kit::Sunburst(wheel, 700, kit::kGold.WithAlpha(0.3f));
        panel->wheel = wheel;
        panel->tierHolder = wheel;
    }
    const Vec2 size = look.cardSize;
    const kit::Swatch swatch = look.swatch;
    panel->tierTemplate = [size, swatch](Ref<Object> parent) { return BuildTier(parent, size, swatch); };
    panel->screen = screen;
    return panel;
}

}  // namespace

void InstallLadderOffers() {
    const ui::Node canvas = kit::Canvas("LadderOffers", kit::kPopupLayer + 10);
    const ui::Node events = canvas.Child("LadderEvents");
    const auto manager = events.Add<LadderOfferManager>();
    const ui::Node main = canvas.Child("LadderMain").Stretch().Hidden();
    manager->mainPanel = main;
    manager->offerPanels = {
        BuildScreen<DefaultLadderOfferPanel>(events, main, {"LadderDefault", "Treasure Ladder", kit::Blue, {800, 300}}),
        BuildScreen<ZigZagLadderOfferPanel>(events, main, {"LadderZigZag", "Winding Road", kit::Teal, {560, 210}}),
        BuildScreen<WheelLadderOfferPanel>(events, main, {"LadderWheel", "Prize Wheel", kit::Purple, {250, 360}}),
    };

    const ui::Node home = kit::Canvas("LadderButton", kit::kHomeLayer + 5);
    const ui::Node holder = home.Child("LadderHUD").Column().Hidden();
    holder.Add<RightColumnMember>();
    const auto button = kit::BareButton(holder, "LadderOfferButton", {170, 230});
    const ui::Node plate = kit::Box(button->face, "Plate", kit::Chunky(kit::Orange, 40, 10)).Size(156, 156).At(0, 30);
    kit::Icon(plate, "gift", 124).At(0, 8);
    const ui::Node clock =
        kit::Box(button->face, "Time", kit::Flat(kit::kNavy.WithAlpha(0.85f), 24)).Size(170, 50).At(0, -70);
    manager->remainingTime = kit::Label(clock, "", 32, 160).Add<RemainingTimeText>();
    manager->mainButton = button;
}

}  // namespace game
