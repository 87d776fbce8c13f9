/*
 * Builds the timed offers' panels and home-screen buttons from two tables, installs the ladder
 * offers, and registers the home-screen step that gives both their turn. A row of the panel table
 * picks a panel class, and one template builds the common popup before adding or replacing the
 * parts that class needs. The skin table feeds both the special button's looks and the manager's
 * link from offer to skin. When the step runs, it first waits for the ladder, since a wheel panel
 * puts the ladder after the shop's offers.
 */
#include "shop/offers/OffersInstall.h"

#include "art/Kit.h"
#include "core/hub/LiveEventModule.h"
#include "core/hud/HUDMember.h"
#include "core/time/RemainingTimeText.h"
#include "core/widgets/SimpleButtonView.h"
#include "flow/launchpad/EventHomeButton.h"
#include "flow/launchpad/LaunchpadSteps.h"
#include "flow/launchpad/SideColumnMember.h"
#include "flow/rewards/RewardUI.h"
#include "flow/rewards/RewardsLayout.h"
#include "shop/offers/IAPOfferButtons.h"
#include "shop/offers/IAPOfferManager.h"
#include "shop/offers/IAPOfferPanel.h"
#include "shop/offers/LadderLayout.h"
#include "shop/offers/LadderOffer.h"

namespace game {
namespace {

// The number of cells built for a row up front, before it is known what a pack holds.
constexpr int kRewardCells = 4;
constexpr float kCellScale = 0.8f;
constexpr Vec2 kSideButtonSize{170, 200};

// A kind stands for one panel class, paired up in BuildPanelOfKind. A new kind needs a case there,
// or its offers get the plain IAPOfferPanel.
enum class PanelKind { Base, BuyOneGetOne, Amounts, Halloween, Bundle, NoAds, ValentinesDay, WorldTour };

// The offer's id is the key under which the manager gets the panel, and it also names scene
// objects: bogo_offer gives Offer_bogo_offer and Buy_bogo_offer.
struct PanelLook {
    const char* offerId;
    const char* title;
    const char* icon;
    kit::Swatch swatch;
    PanelKind kind;
};

// The panel table: which panel serves which offer.
const PanelLook kPanels[] = {
    {"noads", "No Ads", "no_ads", kit::Purple, PanelKind::NoAds},
    {"vip_offer", "VIP Offer", "crown", kit::Purple, PanelKind::Amounts},
    {"olympic_offer", "Champion's Pack", "trophy", kit::Orange, PanelKind::Base},
    {"4th_of_july", "Fourth of July", "flag", kit::Red, PanelKind::Amounts},
    {"summer_offer", "Summer Bundle", "star", kit::Teal, PanelKind::Bundle},
    {"weekend_offer", "Weekend Deal", "gift", kit::Blue, PanelKind::Base},
    {"bogo_offer", "Buy 1, Get 1", "gift", kit::Green, PanelKind::BuyOneGetOne},
    {"halloween_offer", "Spooky Sale", "pumpkin", kit::Orange, PanelKind::Halloween},
    {"world_tour_offer", "World Tour", "vehicle_plane", kit::Blue, PanelKind::WorldTour},
    {"mothers_day_offer", "Mother's Day", "symbol_heart", kit::Red, PanelKind::Bundle},
    {"thanksgiving_offer", "Thanksgiving", "pie", kit::Orange, PanelKind::Base},
    {"black_friday_offer", "Black Friday", "shop", kit::Indigo, PanelKind::Base},
    {"cyber_monday_offer", "Cyber Monday", "symbol_bolt", kit::Teal, PanelKind::Base},
    {"christmas_delivery_offer", "Christmas Delivery", "gift", kit::Red, PanelKind::Base},
    {"christmas_market_offer", "Christmas Market", "snowflake", kit::Blue, PanelKind::Base},
    {"santas_sale_offer", "Santa's Sale", "gift", kit::Red, PanelKind::Base},
    {"lunar_new_year_offer", "Lunar New Year", "symbol_moon", kit::Red, PanelKind::Base},
    {"valentines_day_offer", "Valentine's Day", "symbol_heart", kit::Red, PanelKind::ValentinesDay},
    {"stpatricks_day_offer", "St. Patrick's Day", "clover", kit::Green, PanelKind::Base},
    {"easter_offer", "Easter Eggs", "egg", kit::Purple, PanelKind::Base},
    {"surfers_offer", "Surf's Up", "wave", kit::Teal, PanelKind::Base},
    {"golden_hour_offer", "Golden Hour", "sparkle", kit::Orange, PanelKind::Base},
};

// Icon and swatch are written here separately from the panel table, so a new colour for an offer
// has to be set in both.
struct SkinLook {
    IAPOfferSpecialButtonSkin skin;
    const char* offerId;
    const char* icon;
    kit::Swatch swatch;
};

// Offers without a row here have no special skin: weekend_offer, for one, has a panel and no skin.
const SkinLook kSkins[] = {
    {IAPOfferSpecialButtonSkin::Halloween, "halloween_offer", "pumpkin", kit::Orange},
    {IAPOfferSpecialButtonSkin::ThanksGiving, "thanksgiving_offer", "pie", kit::Orange},
    {IAPOfferSpecialButtonSkin::CyberMonday, "cyber_monday_offer", "symbol_bolt", kit::Teal},
    {IAPOfferSpecialButtonSkin::BlackFriday, "black_friday_offer", "shop", kit::Indigo},
    {IAPOfferSpecialButtonSkin::Christmas, "christmas_delivery_offer", "gift", kit::Red},
    {IAPOfferSpecialButtonSkin::LunarNewYear, "lunar_new_year_offer", "symbol_moon", kit::Red},
    {IAPOfferSpecialButtonSkin::ValentinesDay, "valentines_day_offer", "symbol_heart", kit::Red},
    {IAPOfferSpecialButtonSkin::StPatricksDay, "stpatricks_day_offer", "clover", kit::Green},
    {IAPOfferSpecialButtonSkin::EasterEgg, "easter_offer", "egg", kit::Purple},
    {IAPOfferSpecialButtonSkin::Surfers, "surfers_offer", "wave", kit::Teal},
    {IAPOfferSpecialButtonSkin::GoldenHour, "golden_hour_offer", "sparkle", kit::Orange},
    {IAPOfferSpecialButtonSkin::July4th, "4th_of_july", "flag", kit::Red},
};

// The cells start inactive, so those that get no reward don't show. They are returned in the order
// in which they stand in the row.
std::vector<Ref<RewardUI>> RewardCells(ui::Node parent, std::string name) {
    const ui::Node row = parent.Child(std::move(name)).Row(6);
    std::vector<Ref<RewardUI>> cells;
    for (int i = 0; i < kRewardCells; ++i) {
        const Ref<RewardUI> cell = BuildRewardCell(row, "OfferReward");
        cell->SceneObject()->SetLocalScale(kCellScale);
        cell->SetActive(false);
        cells.push_back(cell);
    }
    return cells;
}

/// A line of a pack's contents for the panels that write them out: a picture and its amount.
Ref<ui::Text> AmountLine(ui::Node parent, std::string icon) {
    // The picture's 90, the gap of 10 and the caption's 120 add up to the line's width of 220.
    const ui::Node line = parent.Child("Amount").Size(220, 110).Row(10);
    kit::Icon(line, std::move(icon), 90);
    return kit::Caption(line, "", 50, 120).Size(120, 70);
}

// Builds the popup that the kinds share, wires its parts into the panel, and then adapts it to the
// class. With if constexpr just the matching branch is compiled for a given Panel, which is why a
// branch may name members that other panel classes lack.
template <class Panel>
Ref<Panel> BuildPanel(ui::Node canvas, const PanelLook& look) {
    const auto popup = kit::Popup(canvas, fmt::format("Offer_{}", look.offerId), look.title, {.swatch = look.swatch});
    const auto panel = popup.root.Add<Panel>();
    const ui::Node emblem = popup.body.Child("Emblem").Size(700, 230);
    kit::Sunburst(emblem, 360);
    kit::Breathe(kit::Icon(emblem, look.icon, 200));

    // The badge hangs on the popup's frame rather than in its body, and starts hidden with an
    // empty text.
    const ui::Node badge = kit::Box(popup.panel, "Discount", kit::Chunky(kit::Red, 40, 8))
                               .Size(230, 90)
                               .Anchor(ui::kTopLeft)
                               .At(60, -40)
                               .Turned(10)
                               .Floating()
                               .Hidden();
    panel->discountText = kit::Label(badge, "", 40, 210, kit::Red.edge).At(0, 4);

    const ui::Node rewards = popup.body.Child("Rewards").Size(760, 220);
    panel->descriptionBG =
        ui::Node(kit::Box(rewards, "Description", kit::Flat(kit::kSand.WithAlpha(0.6f), 40)).Size(585, 210));
    panel->rewardCells = RewardCells(rewards, "Cells");
    panel->rewardsArea = rewards;

    const ui::Node info = popup.body.Child("Info").Size(700, 130);
    // The clock starts hidden. It overlaps the availability line below: their positions are 20
    // apart, while each is 60 high.
    const ui::Node clock =
        kit::Box(info, "LimitedTime", kit::Flat(kit::kNavy.WithAlpha(0.85f), 30)).Size(360, 60).At(0, 30).Hidden();
    kit::Icon(clock, "clock", 50).Anchor(ui::kMiddleLeft).At(40, 0);
    panel->limitedTime = kit::Label(clock, "", 38, 280).At(24, 0).Named("OfferTime").Add<RemainingTimeText>();
    panel->limitedTimeGroup = clock;
    panel->availableCount = kit::Caption(info, "", 44, 600).Size(600, 60).At(0, 10);

    // The caption is a placeholder until the real one is set.
    panel->buyButton = SimpleButtonView::On(
        kit::Button(popup.footer, "Loading", kit::Green).Named(fmt::format("Buy_{}", look.offerId)));
    panel->closeButton = popup.closeButton;

    if constexpr (std::is_same_v<Panel, AmountsIAPOfferPanel> || std::is_same_v<Panel, IAPBundleOfferPanel>) {
        // These write the pack's amounts out instead.
        rewards->Destroy();
        // The cells and the backing were children of the destroyed row, so the panel has to let go
        // of them or it would keep references to dead objects.
        panel->rewardCells.clear();
        panel->descriptionBG = {};
        panel->rewardsArea = {};
    }
    if constexpr (std::is_same_v<Panel, AmountsIAPOfferPanel>) {
        const ui::Node amounts = popup.body.Child("Amounts").Row(20);
        panel->coinAmountText = AmountLine(amounts, "coin");
        panel->boostersAmountText = AmountLine(amounts, "booster_slots");
        // The lives line is built for one offer of this class; vip_offer leaves lifeAmountText
        // unset. The id is a char pointer, so it is wrapped in a string_view to compare the
        // characters and not the addresses.
        if (std::string_view(look.offerId) == "4th_of_july")
            panel->lifeAmountText = AmountLine(amounts, "heart_infinite");
    } else if constexpr (std::is_same_v<Panel, IAPBundleOfferPanel>) {
        // Gives back the holder with its coin and lives texts, in that order. The std::tie calls
        // below rely on it: both texts have the same type, so a swap would compile and put the
        // amounts beside the wrong pictures.
        const auto bundle = [&](std::string name) {
            const ui::Node holder = popup.body.Child(std::move(name)).Row(20);
            return std::pair{holder, std::pair{AmountLine(holder, "coin"), AmountLine(holder, "heart_infinite")}};
        };
        // Both layouts are built whichever offer the panel serves, summer_offer or
        // mothers_day_offer, and the default one is visible at first.
        const auto [normal, normalTexts] = bundle("Default");
        panel->defaultPanel = normal;
        std::tie(panel->coinAmountText, panel->unlimitedLifeAmountText) = normalTexts;
        const auto [mothersDay, mothersDayTexts] = bundle("MothersDay");
        panel->mothersDayPanel = mothersDay;
        std::tie(panel->mothersDayCoinAmountText, panel->mothersDayUnlimitedLifeAmountText) = mothersDayTexts;
        mothersDay.Hidden();
    } else if constexpr (std::is_same_v<Panel, NoAdsIAPOfferPanel>) {
        // Two texts for one panel: the plain promise shows at first, while the limited one stays
        // inactive and empty.
        panel->defaultPanel =
            kit::Paragraph(popup.body, "No ads between levels, and no banner.", 44, 700)->SceneObject();
        panel->limitedDescription = kit::Paragraph(popup.body, "", 44, 700);
        panel->limitedPanel = panel->limitedDescription->SceneObject();
        panel->limitedPanel->SetActive(false);
    } else if constexpr (std::is_same_v<Panel, HalloweenIAPOfferPanel> ||
                         std::is_same_v<Panel, ValentinesDayIAPOfferPanel>) {
        const auto sparkles = kit::Sparkles(emblem, 260);
        panel->particle = sparkles->SceneObject();
        // Built inactive, so the sparkles don't show until something switches them on.
        panel->particle->SetActive(false);
    } else if constexpr (std::is_same_v<Panel, WorldTourOfferPanel>) {
        // The planes start 1400 apart, twice the width of the emblem that holds them, so they
        // stand out at its sides.
        panel->leftPlane = kit::Icon(emblem, "vehicle_plane", 90).At(-700, 80).Floating()->SceneObject();
        panel->rightPlane = kit::Icon(emblem, "vehicle_plane", 90).At(700, -70).Floating()->SceneObject();
        // A negative x scale mirrors the picture, so the two planes face opposite ways.
        panel->rightPlane->SetLocalScale({-1, 1, 1});
    } else if constexpr (std::is_same_v<Panel, BuyOneGetOneIAPOfferPanel>) {
        // Two sections, the paid one and the free one, with a plus between them.
        const ui::Node sections = popup.body.Child("Sections").Size(760, 300);
        // The sections' positions are 340 apart and each is 330 wide, which leaves a gap of 10
        // under the plus. The tick starts hidden.
        const auto section = [&](std::string name, float x, std::string caption) {
            const ui::Node holder = sections.Child(std::move(name)).Size(330, 300).At(x, 0).Floating();
            kit::Caption(holder, std::move(caption), 48, 300).At(0, 120);
            const Ref<Object> tick = kit::Icon(holder, "check", 120, kit::Green.top).At(0, 110).Hidden()->SceneObject();
            return std::pair{holder, tick};
        };
        std::tie(panel->firstSection, panel->firstTick) = section("First", -170, "Buy");
        std::tie(panel->secondSection, panel->secondTick) = section("Second", 170, "Free!");
        panel->plusImage = kit::Icon(sections, "plus", 80, kit::Green.top).Floating()->SceneObject();
        // Each section's cells stand side by side, small enough for three to fit.
        const auto fit = [](ui::Node holder, const std::vector<Ref<RewardUI>>& cells) {
            // Three cells of 105 take 315 of a section's 330; a fourth one showing would make 420,
            // wider than the section.
            for (const Ref<RewardUI>& cell : cells) {
                cell->SceneObject()->SetParent(holder, false);
                cell->SceneObject()->SetLocalScale(0.45f);
                ui::Node(cell->SceneObject()).Size(105, 130);
            }
        };
        // The paid cells were built in the common rewards row and move here. That row is hidden
        // below and not destroyed, since descriptionBG still refers to a part of it.
        fit(ui::Node(panel->firstSection).Child("Paid").Row(0).At(0, 0), panel->rewardCells);
        // The second set is built in a holder of its own, then moved to FreeRow in the same way.
        panel->freeCells = RewardCells(ui::Node(panel->secondSection).Child("Free"), "Cells");
        fit(ui::Node(panel->secondSection).Child("FreeRow").Row(0).At(0, 0), panel->freeCells);
        panel->iapPriceText = kit::Caption(panel->firstSection, "", 40, 300).At(0, -110);
        rewards.Hidden();
        // The rewards no longer stand in the common row, so the panel must not take it for their
        // area.
        panel->rewardsArea = {};
    }
    return panel;
}

// Turns the table's run-time kind into a template argument. The switch has no default label, so a
// compiler that warns about unhandled enumerators can point out a kind that was forgotten.
Ref<IAPOfferPanel> BuildPanelOfKind(ui::Node canvas, const PanelLook& look) {
    switch (look.kind) {
        case PanelKind::BuyOneGetOne: return BuildPanel<BuyOneGetOneIAPOfferPanel>(canvas, look);
        case PanelKind::Amounts: return BuildPanel<AmountsIAPOfferPanel>(canvas, look);
        case PanelKind::Halloween: return BuildPanel<HalloweenIAPOfferPanel>(canvas, look);
        case PanelKind::Bundle: return BuildPanel<IAPBundleOfferPanel>(canvas, look);
        case PanelKind::NoAds: return BuildPanel<NoAdsIAPOfferPanel>(canvas, look);
        case PanelKind::ValentinesDay: return BuildPanel<ValentinesDayIAPOfferPanel>(canvas, look);
        case PanelKind::WorldTour: return BuildPanel<WorldTourOfferPanel>(canvas, look);
        // Leaves the switch for the plain panel below, which a kind without a case would get as
        // well.
        case PanelKind::Base: break;
    }
    return BuildPanel<IAPOfferPanel>(canvas, look);
}

// Plate and caption sit on the button's face, so whatever moves the face carries them along. The
// plate's 156 leaves 7 on either side of the button's 170.
Ref<ui::Button> SideButton(ui::Node holder, std::string name, std::string icon, const kit::Swatch& swatch,
                           std::string caption) {
    const auto button = kit::BareButton(holder, std::move(name), kSideButtonSize);
    const ui::Node face = kit::Box(button->face, "Plate", kit::Chunky(swatch, 40, 10)).Size(156, 156).At(0, 16);
    kit::Icon(face, std::move(icon), 124).At(0, 8);
    kit::Label(button->face, std::move(caption), 42, 170).At(0, -60);
    return button;
}

Ref<EventHomeButton> BuildSalesButton(ui::Node canvas) {
    // The holder, not the button, is the side column's member and the part that starts hidden, so
    // showing the holder brings the button with it.
    const ui::Node holder = canvas.Child("SalesHUD").Column().Hidden();
    holder.Add<SideColumnMember>()->left = true;
    const auto view = holder.Add<EventHomeButton>();
    view->button = SideButton(holder, "SalesButton", "shop", kit::Orange, "Sale");
    return view;
}

// Builds a single button that carries a hidden skin for each row of the skin table, so another
// season means showing another skin, not building another button.
Ref<IAPOfferSpecialButton> BuildSpecialButton(ui::Node canvas) {
    const ui::Node holder = canvas.Child("SpecialOfferHUD").Column().Hidden();
    holder.Add<SideColumnMember>()->left = true;
    const auto home = holder.Add<EventHomeButton>();
    const auto view = holder.Add<IAPOfferSpecialButton>();
    view->home = home;
    view->button = kit::BareButton(holder, "SpecialOfferButton", kSideButtonSize);
    // The home component and the special button's view have to work on one and the same button.
    home->button = view->button;
    for (const SkinLook& look : kSkins) {
        // The skins are stretched over the same face and so lie on top of one another; no more
        // than one should show at a time.
        const ui::Node skin =
            ui::Node(view->button->face).Child(fmt::format("Skin_{}", look.offerId)).Stretch().Hidden();
        const ui::Node plate = kit::Box(skin, "Plate", kit::Chunky(look.swatch, 40, 10)).Size(156, 156).At(0, 16);
        const ui::Node picture = kit::Icon(plate, look.icon, 124).At(0, 8);
        kit::Label(skin, "Special", 40, 170).At(0, -60);
        view->skinDatas.push_back({look.skin, skin, picture});
    }
    return view;
}

// The panels go on a popup-layer canvas and the buttons on a home-layer one, so the two can be
// stacked and shown apart.
void InstallTimedOffers() {
    const ui::Node canvas = kit::Canvas("TimedOffers", kit::kPopupLayer + 20);
    const auto manager = canvas.Add<IAPOfferManager>();
    // Made before the panels, so that it comes ahead of them among the canvas's children.
    manager->bgImage = kit::Scrim(canvas).Named("OfferBackdrop").Hidden()->SceneObject();
    // The panels are built up front, whether or not their offers are running. A row added to the
    // table needs no more wiring here.
    for (const PanelLook& look : kPanels)
        manager->offerPanels.push_back({look.offerId, BuildPanelOfKind(canvas, look)});
    // Uses the same rows as the button's skins, so an offer can't be linked to a skin that the
    // button lacks.
    for (const SkinLook& look : kSkins) manager->specialOfferPanelDatas.push_back({look.offerId, look.skin});

    const ui::Node home = kit::Canvas("OfferButtons", kit::kHomeLayer + 5);
    manager->salesButton = BuildSalesButton(home);
    manager->specialOfferButton = BuildSpecialButton(home);
}

/// Until the ladder has chosen its panel, and the panel has settled: whether it is the wheel decides which of the
/// offers comes first.
Routine WaitForLadderOffer(std::shared_ptr<bool> isLadderWheelActive) {
    constexpr int kLadderPanelSettleFrames = 3;
    *isLadderWheelActive = false;
    // The flag is cleared before the wait because it outlives a run: a true left from an earlier
    // one must not stand while this one is waiting.
    const auto ladder = Service<LadderOfferStep>();
    // There is no time limit: the step goes no further until the ladder reports that it is
    // initialized.
    co_await Until([ladder] { return ladder->IsInitialized(); });
    // Without a panel there is nothing to settle, so the three frames are skipped.
    if (ladder->HasActivePanel()) {
        for (int frame = 0; frame < kLadderPanelSettleFrames; ++frame) co_await EndOfFrame();
    }
    *isLadderWheelActive = ladder->IsActivePanelWheel();
}

/// The offers' step of the home screen: the ladder's and the shop's offers, the ladder's last when its panel is the
/// wheel.
void RegisterOffersStep() {
    // The lambdas each hold a reference to this one flag, so it lives as long as the registered
    // step and any routine still waiting.
    const auto wheel = std::make_shared<bool>(false);
    // The lambdas read the flag when called, not when registered, so the wait has to come first in
    // lead. With a wheel, lead goes on to IAPOfferManager and turn to LadderOfferStep; without one
    // it is the other way round. Either way both get one turn.
    RegisterLaunchpadStep({
        .order = launchpad_order::kOffers,
        .lead = {[wheel] { return WaitForLadderOffer(wheel); },
                 [wheel] { return *wheel ? TurnOf<IAPOfferManager>() : TurnOf<LadderOfferStep>(); }},
        .turn = [wheel] { return *wheel ? TurnOf<LadderOfferStep>() : TurnOf<IAPOfferManager>(); },
    });
}

}  // namespace

// The step comes last, after both kinds of offer that it hands turns to have been installed.
void InstallOffers() {
    InstallTimedOffers();
    InstallLadderOffers();
    RegisterOffersStep();
}

}  // namespace game
