/*
 * Builds the offer carousel: a scrolling row of pages with a row of dots beneath.
 * BuildOfferCarousel makes just the frame and gives the manager templates, which create pages and
 * dots later. BuildPage lays out the card common to the pages made here, and BuildCountdownPage
 * adds a timer and a bar to it. Parts that depend on the offer start empty or hidden, to be filled
 * in once a page has its product.
 */
#include "shop/offers/CarouselLayout.h"

#include "art/Kit.h"
#include "core/hub/LiveEventModule.h"
#include "core/widgets/ScrollRectSnapHelper.h"
#include "flow/rewards/RewardUI.h"
#include "flow/rewards/RewardsLayout.h"
#include "shop/offers/EndGameOfferManager.h"

namespace game {
namespace {

// Also the size of the scroll view and the snapping step, so a page of another width would stop
// off centre.
constexpr Vec2 kPageSize{760, 330};
constexpr int kBoosterWidgets = 3;
constexpr float kWidgetScale = 0.55f;

// Both texts must be non-null, because they are turned into std::string when the pages are built.
struct SeasonalLook {
    const char* title;
    const char* icon;
};

// In the order of the carousel's seasonal table.
const SeasonalLook kSeasonalLooks[] = {
    {"Thanksgiving", "pie"},
    {"Black Friday", "shop"},
    {"Cyber Monday", "symbol_bolt"},
    {"Christmas Delivery", "gift"},
    {"Christmas Market", "snowflake"},
    {"Santa's Sale", "gift"},
    {"Lunar New Year", "symbol_moon"},
    {"Valentine's Day", "symbol_heart"},
    {"St. Patrick's Day", "clover"},
    {"Easter Eggs", "egg"},
    {"Surf's Up", "wave"},
    {"Golden Hour", "sparkle"},
};

Ref<RewardUI> Widget(ui::Node parent) {
    const Ref<RewardUI> cell = BuildRewardCell(parent, "PageReward");
    cell->SceneObject()->SetLocalScale(kWidgetScale);
    ui::Node(cell->SceneObject()).Size(140, 150);
    return cell;
}

// `View` needs the fields assigned below, as EndGameOfferView and SpecialEndGameOfferView have. An
// empty `icon` leaves the corner picture out.
template <class View>
Ref<View> BuildPage(Ref<Object> parent, std::string name, const kit::Swatch& swatch, std::string icon = {}) {
    const ui::Node page = ui::Node(parent).Child(std::move(name)).Size(kPageSize.x, kPageSize.y);
    const ui::Node card = kit::Box(page, "Card", kit::Chunky(swatch, 44, 12)).Size(kPageSize.x - 20, kPageSize.y - 20);
    const auto view = page.Add<View>();
    view->bundleName = kit::Label(card, "", 46, 420).Anchor(ui::kTop).At(-120, -40);
    if (!icon.empty()) kit::Icon(card, std::move(icon), 80).Anchor(ui::kTopLeft).At(60, -50);

    const ui::Node coins = card.Child("Coins").Size(260, 220).Anchor(ui::kMiddleLeft).At(150, 0);
    view->uiParticle = kit::Sunburst(coins, 240, kWhite.WithAlpha(0.3f));
    view->coinImage = kit::Icon(coins, "coins_3", 150).Named("CoinsPicture").At(0, 30);
    // Under the picture, so that the single-coin layout hides both.
    view->coinAmount = kit::Label(view->coinImage, "", 56, 240).At(0, -95);

    // Above the price, whose button would cover the amounts under the pictures.
    view->boosterContent = card.Child("Boosters").Size(550, 160).At(70, 50).Row(4);
    for (int i = 0; i < kBoosterWidgets; ++i) view->boosters.push_back(Widget(view->boosterContent));
    // All three widgets start inactive, so an offer with fewer boosters shows no blank cells.
    for (const Ref<RewardUI>& widget : view->boosters) widget->SetActive(false);
    view->livesContent = card.Child("Lives").Size(160, 160).At(250, 50).Hidden();
    view->lives = Widget(view->livesContent);

    // The alternative layout for an offer of coins alone, hidden until it is chosen.
    view->singleCoinObj = card.Child("SingleCoin").Size(400, 200).At(-60, -10).Hidden();
    kit::Icon(view->singleCoinObj, "coins_5", 180).At(-90, 0);
    view->singleCoinAmount = kit::Label(view->singleCoinObj, "", 70, 200).At(110, 0);

    const auto buy =
        kit::Button(card, "", kit::Green, {250, 110}).Named("EGOBuy").Anchor(ui::kBottomRight).At(-150, 60);
    view->buyButton = buy;
    // The price is the buy button's own label, so setting one sets the other.
    view->price = buy->label;

    view->specialOfferTag = ui::Node(kit::Box(card, "Tag", kit::Chunky(kit::Red, 30, 6))
                                         .Size(260, 60)
                                         .Anchor(ui::kTopRight)
                                         .At(-150, -10)
                                         .Turned(4)
                                         .Floating()
                                         .Hidden());
    view->specialOfferTagText = kit::Label(view->specialOfferTag, "", 34, 240, kit::Red.edge);
    return view;
}

Ref<SpecialEndGameOfferView> BuildCountdownPage(Ref<Object> parent) {
    const auto view = BuildPage<SpecialEndGameOfferView>(parent, "CountdownPage", kit::Purple, "clock");
    // Looks the card up by the name BuildPage gave it; renaming it there breaks this page.
    const ui::Node card(view->SceneObject()->FindChild("Card"));
    view->fillImage = kit::ProgressBar(card, {360, 34}, kit::Orange).Anchor(ui::kBottomLeft).At(210, 40);
    view->timerText = kit::Label(card, "", 44, 160).Named("CountdownTime").Anchor(ui::kTopLeft).At(190, -50);
    // The countdown stands over the coins: their picture is smaller and lower here, clear of it, and their amount
    // keeps its place above the bar.
    ui::Node(view->coinImage).Size(120, 120).At(0, 15);
    // The amount hangs from the picture, so it must make up for the picture's move: 30 - 95 and 15
    // - 80 both come to -65.
    ui::Node(view->coinAmount).At(0, -80);
    return view;
}

// The tap area is 60 by 60, although the dot drawn in it is only 32 across.
Ref<Object> BuildDot(Ref<Object> parent) {
    const ui::Node dot = ui::Node(parent).Child("PageDot").Size(60, 60).Hidden();
    const auto button = kit::BareButton(dot, "DotButton", {60, 60});
    kit::Box(button->face, "Dot", kit::Flat(kWhite.WithAlpha(0.45f), 16)).Size(32, 32);
    // The second child marks the current page.
    kit::Box(dot, "Current", kit::Flat(kit::kGold, 18)).Size(36, 36).Hidden();
    return dot;
}

}  // namespace

Ref<EndGameOfferManager> BuildOfferCarousel(ui::Node parent) {
    // The extra 70 holds the dots: 330 for the pages, a gap of 6 and 60 for the dots make 396 of
    // the 400.
    const ui::Node root = parent.Child("OfferCarousel").Size(kPageSize.x, kPageSize.y + 70).Column(6).Hidden();
    const auto manager = root.Add<EndGameOfferManager>();

    const auto view = root.Child("Pages").Size(kPageSize.x, kPageSize.y).Add<ui::ScrollView>();
    view.Add<ui::Mask>();
    view->horizontal = true;
    // With no gap in the row, neighbouring pages start exactly one page width apart: 0, 760, 1520.
    // The snapping step depends on this.
    view->content = view.Child("Content").Size(0, kPageSize.y).Row(0);
    manager->pageParent = view->content;
    const auto snap = view.Add<ScrollRectSnapHelper>();
    snap->pageWidth = kPageSize.x;
    manager->scrollSnapHelper = snap;

    // The pages are many and most popups never show them: they are built at the carousel's first use.
    manager->fixedPagesTemplate = [](EndGameOfferManager& carousel) {
        // Views are stored in table order, so position 3 in `seasonalViews` is Christmas Delivery,
        // in the object Seasonal_3.
        for (size_t i = 0; i < std::size(kSeasonalLooks); ++i) {
            const auto page = BuildPage<EndGameOfferView>(carousel.pageParent, fmt::format("Seasonal_{}", i),
                                                          kit::Orange, kSeasonalLooks[i].icon);
            page->bundleName->SetText(kSeasonalLooks[i].title);
            page->SetActive(false);
            carousel.seasonalViews.push_back(page);
        }
        carousel.specialOfferView = BuildCountdownPage(carousel.pageParent);
        // Fixed pages are created inactive, so that building them does not put them on show.
        carousel.specialOfferView->SetActive(false);
        for (const LiveEventModule& module : LiveEventModules()) {
            // Live events without an offer page are skipped, so a position in `eventOfferViews`
            // need not match the module's position in the list.
            if (!module.endGameOfferPage) continue;
            // The module is given the page size so that its page fits the same snapping step.
            const auto page = module.endGameOfferPage(carousel.pageParent, kPageSize).As<EndGameOfferView>();
            page->SetActive(false);
            carousel.eventOfferViews.push_back(page);
        }
        return carousel.specialOfferView;
    };
    // Ordinary offers get a blue page with no corner icon, and their title is left blank here.
    manager->pageTemplate = [](Ref<Object> content) { return BuildPage<EndGameOfferView>(content, "Page", kit::Blue); };

    manager->dotParent = root.Child("Dots").Size(0, 60).Row(8);
    manager->dotTemplate = BuildDot;
    return manager;
}

}  // namespace game
