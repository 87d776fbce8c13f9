/*
 * Builds the shop page, the compact coins popup and the test store as widget trees, and hands the
 * widgets to the components that drive them. Small builders make a card's face and store its
 * labels and icons in an item component; `Slot` then ties button, product id and item together in
 * a `ProductView`. `BuildCoinsTab` gathers these cards into titled groups on an `IAPShopView` and
 * passes view, scroll list and updaters to the mediator. `BuildShopPage` must call it before it
 * touches `mediator->view`. Most labels start empty here, since the builders only lay out and
 * connect.
 */
#include "shop/screen/ShopLayout.h"

#include "art/Kit.h"
#include "core/hub/LiveEventModule.h"
#include "flow/navbar/NavbarLayout.h"
#include "services/ads/banner/BannerAreaUpdater.h"
#include "shop/catalogue/store/LocalStore.h"
#include "shop/catalogue/store/StoreSheetView.h"
#include "shop/screen/IAPShopMediator.h"
#include "shop/screen/IAPShopView.h"
#include "shop/screen/ProductView.h"
#include "shop/screen/ProductViewUpdaters.h"
#include "shop/screen/ShopBottomShadow.h"
#include "shop/screen/ShopItems.h"
#include "shop/skins/SkinsLayout.h"
#include "shop/skins/ToggleGroup.h"

namespace game {
namespace {

// Cards are created in this order, on the shop page and in the compact popup alike. Six ids fill
// two rows of `kCardsPerRow`; a seventh would open a third row with a single card.
constexpr std::array kCoinPacks{"vantor_coinpack_550",   "vantor_coinpack_2750",  "vantor_coinpack_5500",
                                "vantor_coinpack_13750", "vantor_coinpack_27500", "vantor_coinpack_55000"};
constexpr std::array kTicketPacks{"vantor_rvticket_01", "vantor_rvticket_02", "vantor_rvticket_03"};
constexpr std::array kHeartPacks{"vantor_hearts_01", "vantor_hearts_02", "vantor_hearts_03"};
constexpr int kCardsPerRow = 3;
constexpr Vec2 kCoinCard{320, 420};
constexpr Vec2 kSmallCoinCard{250, 330};
constexpr Vec2 kWideCard{960, 300};
/// Room for every kind of content that a pack can hold.
constexpr int kRewardsPerBundle = 9;
constexpr float kRewardSize = 110;

// The `ProductView` sits on the button's own object. `shopItemObject` is left for the caller to
// set, because each kind of card has its own item type.
Ref<ProductView> Slot(ui::Widget<ui::Button> button, std::string productId) {
    const auto card = button.Add<ProductView>();
    card->productName = std::move(productId);
    card->button = button;
    return card;
}

// The label comes back through `label`, so a caller can pass an item's `price` field and have it
// filled directly. Text size and width follow the tag: a tag of 270 by 90 gets text of 49.5 within
// a width of 240.
ui::Node PriceTag(ui::Node face, Vec2 size, Vec2 at, Ref<ui::Text>& label) {
    const ui::Node tag = kit::Box(face, "PriceTag", kit::Chunky(kit::Green, 30, 8)).Size(size.x, size.y).At(at.x, at.y);
    label = kit::Label(tag, "", size.y * 0.55f, size.x - 30).At(0, 3);
    return tag;
}

// Positions and text sizes are fractions of `size`, so one builder serves both coin card sizes:
// the picture is about 198 across on `kCoinCard` and 155 on `kSmallCoinCard`.
Ref<ProductView> CoinCard(ui::Node row, const std::string& productId, Vec2 size) {
    const auto button = kit::BareButton(row, productId, size);
    kit::Box(button->face, "Plate", kit::Chunky(kit::Cream, 40, 12)).Size(size.x, size.y);
    const auto item = button.Add<ShopCoinItem>();
    item->image = kit::Icon(button->face, "coins_1", size.x * 0.62f).At(0, size.y * 0.14f);
    item->coins = kit::Label(button->face, "", size.y * 0.15f, size.x - 30).At(0, -size.y * 0.17f);
    PriceTag(button->face, {size.x - 50, size.y * 0.21f}, {0, -size.y * 0.36f}, item->price);
    const auto card = Slot(button, productId);
    card->shopItemObject = item;
    return card;
}

/// Rows of three coin cards, under `parent`.
std::vector<Ref<ProductView>> CoinGrid(ui::Node parent, Vec2 size) {
    std::vector<Ref<ProductView>> cards;
    ui::Node row;
    for (size_t i = 0; i < kCoinPacks.size(); ++i) {
        // Index 0 opens the first row, so `row` is set before a card uses it; index 3 opens the
        // second.
        if (i % kCardsPerRow == 0) row = parent.Child("Row").Row(24);
        cards.push_back(CoinCard(row, kCoinPacks[i], size));
    }
    return cards;
}

// The holder is 40 taller than the icon to leave room for the amount. At size 110 it is 110 by
// 150, with the icon raised by 20 and the label 55 below the middle. The braces fill
// `RewardWidget` by position, so the order of its fields matters.
RewardWidget Reward(ui::Node parent, float size) {
    const ui::Node holder = parent.Child("Reward").Size(size, size + 40);
    return {holder, kit::Icon(holder, "coin", size).At(0, 20),
            kit::Label(holder, "", size * 0.34f, size + 40).At(0, -size / 2)};
}

// The widgets are all made up front with empty labels; `count` is the most contents the row can
// show.
std::vector<RewardWidget> RewardRow(ui::Node row, int count, float size) {
    std::vector<RewardWidget> rewards;
    for (int i = 0; i < count; ++i) rewards.push_back(Reward(row, size));
    return rewards;
}

void Badge(ui::Node face, Ref<Object>& tagObject, Ref<ui::Text>& tagDescription) {
    const auto tag = kit::Box(face, "Tag", kit::Chunky(kit::Red, 30, 6)).Size(330, 70);
    // Hidden from the start, so a card without a tag text needs no extra step. With its width of
    // 330, the offset of -175 keeps the tag 10 inside the card's right edge.
    tag.Anchor(ui::kTopRight).At(-175, -10).Hidden();
    tagObject = ui::Node(tag);
    tagDescription = kit::Label(tag, "", 36, 300);
}

/// The coins at the left, the row of icons from beside them, the lives beside a short row, the price at the right.
void BundleFace(ui::Node face, BundleItem& item) {
    const ui::Node coins = face.Child("Coins").Size(170, 220).Anchor(ui::kMiddleLeft).At(90, -30);
    item.coinContent = coins;
    item.image = kit::Icon(coins, "coins_1", 120).At(0, 25);
    item.coinAmount = kit::Label(coins, "", 46, 170).At(0, -65);
    // The coins box is 170 wide around x = 90, so it ends at 175, where the row begins.
    const float rowLeft = 175;
    // The left pivot pins the row's start: a change between the wide and the narrow width moves
    // only its right end.
    item.boosterContent = face.Child("Boosters")
                              .Size(BundleItem::kWideRowWidth, 170)
                              .Anchor(ui::kMiddleLeft)
                              .Pivot(ui::kMiddleLeft)
                              .At(rowLeft, -30)
                              .Row(18);
    item.boosters = RewardRow(item.boosterContent, kRewardsPerBundle, kRewardSize);
    // Placed after the narrow row width, so it goes with the narrow row and not with the wide one.
    // Half an icon plus 30 puts the icon's left edge 30 past the end of that row. It starts hidden
    // because the row starts wide.
    const ui::Node lives = face.Child("Lives")
                               .Size(kRewardSize + 40, 170)
                               .Anchor(ui::kMiddleLeft)
                               .At(rowLeft + BundleItem::kNarrowRowWidth + kRewardSize / 2 + 30, -30)
                               .Hidden();
    item.livesContent = lives;
    item.lives = Reward(lives, kRewardSize);
    // The card's half width is 480, so the tag is centred at 355 and spans 250 to 460, which
    // leaves 20 to the edge.
    PriceTag(face, {210, 100}, {kWideCard.x / 2 - 125, -40}, item.price);
}

// `Item` chooses the face at compile time: bundles get coins, rewards and lives, other items get
// the no-ads picture and a note. Discarded branches are not instantiated, so an item type needs
// only the fields that its own branch names.
template <class Item>
Ref<ProductView> WideCard(ui::Node parent, const std::string& productId, const kit::Swatch& swatch) {
    const auto button = kit::BareButton(parent, productId, kWideCard);
    const ui::Node face = button->face;
    kit::Box(face, "Plate", kit::Chunky(swatch, 44, 14)).Size(kWideCard.x, kWideCard.y);
    const auto item = button.Add<Item>();
    item->title = kit::Label(face, "", 58, 560).Anchor(ui::kTopLeft).Pivot(ui::kTopLeft).At(40, -24);
    // `std::is_base_of_v` also holds for `BundleItem` itself, so the plain bundle takes this
    // branch too.
    if constexpr (std::is_base_of_v<BundleItem, Item>) {
        BundleFace(face, *item);
    } else {
        PriceTag(face, {270, 110}, {kWideCard.x / 2 - 175, -40}, item->price);
        kit::Icon(face, "no_ads", 150).Anchor(ui::kMiddleLeft).At(120, -30);
        const auto note = kit::Box(face, "Note", kit::Sunken(kit::kCream, 30)).Size(420, 130);
        note.Anchor(ui::kMiddleLeft).At(430, -40);
        const auto text = kit::Paragraph(note, "", 36, 390);
        // The two no-ads items keep their note under different field names, so the type decides
        // which one is filled.
        if constexpr (std::is_same_v<Item, BundleNoAdsLimitedItem>) {
            item->limitedNoAdsDescription = text;
        } else {
            item->description = text;
        }
    }
    Badge(face, item->tagObject, item->tagDescription);
    // A second face for an offer of coins alone. It spans x = 40 to 560, over the coins and the
    // row, so it starts hidden and should not be shown together with them.
    if constexpr (std::is_same_v<Item, IAPOfferBundleItem>) {
        const ui::Node single = face.Child("SingleCoin").Size(520, 200).Anchor(ui::kMiddleLeft).At(300, -30).Hidden();
        item->singleCoinObj = single;
        kit::Icon(single, "coins_5", 170).At(-120, 0);
        item->singleCoinAmount = kit::Label(single, "", 70, 260).At(110, 0);
    }
    const auto card = Slot(button, productId);
    card->shopItemObject = item;
    return card;
}

// Serves tickets and hearts alike. It reuses `BundleItem` but fills only `boosters` and `price`;
// title, coins, lives and tag stay unset, so code shared by bundles cannot count on them.
Ref<ProductView> TicketCard(ui::Node row, const std::string& productId) {
    const auto button = kit::BareButton(row, productId, kCoinCard);
    kit::Box(button->face, "Plate", kit::Chunky(kit::Cream, 40, 12)).Size(kCoinCard.x, kCoinCard.y);
    const auto item = button.Add<BundleItem>();
    // One content, in a row of its own width.
    item->boosters = RewardRow(ui::Node(button->face).Child("Rewards").Size(170, 210).At(0, 40).Row(), 1, 170);
    PriceTag(button->face, {270, 90}, {0, -150}, item->price);
    const auto card = Slot(button, productId);
    card->shopItemObject = item;
    return card;
}

/// A title over its cards; the layout lets both go when no card is shown.
ui::Node Group(ui::Node content, std::string name, std::string title) {
    const ui::Node group = content.Child(std::move(name)).Column(20);
    kit::Label(group, std::move(title), 64, 900);
    return group;
}

// Sections are added to the scroll content from top to bottom, so the order of the blocks below is
// the order on screen.
void BuildCoinsTab(ui::Node tab, IAPShopMediator& mediator) {
    const auto scroll = kit::ScrollList(tab, 40, {0, 30, 0, 60});
    mediator.scroll = scroll;
    const ui::Node content = scroll->content;
    const auto view = tab.Add<IAPShopView>();
    mediator.view = view;

    // Event cards are added before the groups and so come above them. A module without a
    // `shopCard` function is skipped; what the function returns is kept so that the mediator can
    // refresh the card later.
    for (const LiveEventModule& module : LiveEventModules()) {
        if (module.shopCard) mediator.eventCardRefreshes.push_back(module.shopCard(content));
    }
    const ui::Node bundles = Group(content, "Bundles", "Special offers");
    const auto starter = WideCard<StarterBundleItem>(bundles, IAPShopMediator::STARTER_BUNDLE_PRODUCT_ID, kit::Orange);
    const auto special = WideCard<SpecialBundleItem>(bundles, "vantor_boosters_coins_unlimitedlives_01", kit::Orange);
    // `WideCard` returns the `ProductView`, so the item has to be cast back to its own type before
    // its special fields can be set. The type here must match the template argument above.
    special->shopItemObject.As<SpecialBundleItem>()->coinSprite = "coins_4";
    const auto bundle = WideCard<BundleItem>(bundles, "vantor_bundle_01", kit::Purple);
    const auto noAds = WideCard<BundleNoAdsItem>(bundles, "no_ads_new", kit::Purple);
    // In place of the other no-ads cards while ads are removed for a number of days at a time.
    const auto noAdsLimited = WideCard<BundleNoAdsLimitedItem>(bundles, "vantor_noads_30days", kit::Purple);
    // The weekend's timed offer, while it runs.
    const auto offer = WideCard<IAPOfferBundleItem>(bundles, "vantor_unlimitedlives_coins_01", kit::Teal);
    offer->shopItemObject.As<IAPOfferBundleItem>()->iapOfferID = "weekend_offer";
    // Pairs the titled node with its cards, so that the title can go when none of them is shown. A
    // new card has to be added to this list as well as built.
    view->groups.push_back({bundles, {starter, special, bundle, noAds, noAdsLimited, offer}});

    const ui::Node coins = Group(content, "Coins", "Coins");
    view->groups.push_back({coins, CoinGrid(coins, kCoinCard)});

    const ui::Node tickets = Group(content, "Tickets", "Tickets");
    const ui::Node ticketRow = tickets.Child("Row").Row(24);
    IAPShopView::Group ticketGroup{tickets, {}};
    for (const char* id : kTicketPacks) ticketGroup.cards.push_back(TicketCard(ticketRow, id));
    view->groups.push_back(ticketGroup);

    const ui::Node lives = Group(content, "Lives", "Lives");
    const ui::Node livesRow = lives.Child("Row").Row(24);
    IAPShopView::Group livesGroup{lives, {}};
    for (const char* id : kHeartPacks) livesGroup.cards.push_back(TicketCard(livesRow, id));
    view->groups.push_back(livesGroup);

    // Flattens the groups into one list, 18 cards as built here. It has to come after the last
    // group is pushed, or that group's cards would be missing from `productsViews`.
    for (const IAPShopView::Group& group : view->groups)
        view->productsViews.insert(view->productsViews.end(), group.cards.begin(), group.cards.end());

    // Only the starter bundle and the weekend offer are handed over as limited; the other cards
    // are not touched by this updater.
    const auto limited = tab.Add<IAPProductViewUpdaterForSpecialBundle>();
    limited->limitedBundles = {starter, offer};
    mediator.productUpdaterForSpecialBundles = limited;
    // Added to the mediator's object and not to the tab, so hiding the tab does not switch it off.
    // The plain bundle is in the list along with both no-ads cards.
    const auto noAdsUpdater = mediator.SceneObject()->Add<IAPProductViewUpdaterForNoAds>();
    noAdsUpdater->hideWhenNoAdsPurchased = {noAds->SceneObject(), noAdsLimited->SceneObject(), bundle->SceneObject()};
}

}  // namespace

Ref<LocalStore> BuildLocalStore() {
    const ui::Node canvas = kit::Canvas("Store", kit::kSystemLayer + 5);
    // Not closable, so Cancel and Buy are the only ways out that the sheet itself offers.
    const auto popup = kit::Popup(canvas, "StoreSheet", "Test purchase", {.swatch = kit::Grey, .closable = false});
    const auto sheet = popup.root.Add<StoreSheetView>();
    sheet->group = popup.group;
    sheet->product = kit::Caption(popup.body, "", 56, 760);
    sheet->price = kit::Label(popup.body, "", 96, 760);
    sheet->source = kit::Caption(popup.body, "", 40, 740).Named("StoreSource");
    kit::Paragraph(popup.body, "This store is a stand-in: no money moves, whichever you choose.", 42, 740);
    const ui::Node row = popup.footer.Child("Answers").Row(30);
    sheet->cancelButton = kit::Button(row, "Cancel", kit::Red, {370, 150}).Named("StoreCancelButton");
    sheet->buyButton = kit::Button(row, "Buy", kit::Green, {370, 150}).Named("StoreBuyButton");

    const auto store = canvas.Add<LocalStore>();
    store->sheet = sheet;
    return store;
}

// The mediator gets an object of its own outside the page, so it does not depend on the page's
// root being active.
Ref<IAPShopMediator> BuildShopPage() {
    const NavbarPage page = BuildNavbarPage("ShopPage", "Shop", kit::Blue);
    const auto mediator = Object::Create("Shop")->Add<IAPShopMediator>();
    mediator->page = page.root;
    mediator->pageCanvas = page.root->Find<ui::Canvas>();

    // The page leaves room under the cards for the banner that levels show; they take it once no-ads is owned.
    const ui::Node coinsTab = page.content.Child("CoinsTab").Stretch();
    // Sets `mediator->view`, which the close button below needs.
    BuildCoinsTab(coinsTab, *mediator);
    const auto bannerArea = coinsTab.Add<BannerAreaUpdater>();
    bannerArea->targets = {coinsTab};
    bannerArea->useNewLogic = true;
    const ui::Node foot =
        kit::Box(page.root, "Foot",
                 {.top = kit::Blue.bottom, .bottom = kit::Indigo.bottom, .rim = kit::Blue.top.WithAlpha(0.8f)})
            .Dock(ui::kBottom)
            .StretchX()
            .Hidden();
    const ui::Node shadow = kit::Box(page.root, "BottomShadow", {kit::kNavy.WithAlpha(0), kit::kNavy.WithAlpha(0.45f)})
                                .Dock(ui::kBottom)
                                .StretchX()
                                .Size(0, 120);
    // The foot was created hidden; the shadow component receives it here.
    shadow.Add<ShopBottomShadow>()->foot = foot;
    const ui::Node skinsTab = page.content.Child("SkinsTab").Stretch().Hidden();
    BuildSkinsPage(skinsTab);
    // Shares the parent of the page's own title and starts hidden, like the skins tab it belongs
    // to.
    const auto skinsTitle = kit::Label(page.title->SceneObject()->Parent(), "Skins", 92, 900);
    skinsTitle.Anchor(ui::kTop).At(0, -kit::kHudHeight - 50).Hidden();

    const auto tabs = page.root.Add<ToggleGroup>();
    // Each entry pairs a tab's content with its title. Coins come first, which agrees with the
    // starting state: coins visible, skins content and title hidden.
    tabs->toggleButtons = {{.content = coinsTab, .headerImage = page.title->SceneObject()},
                           {.content = skinsTab, .headerImage = skinsTitle->SceneObject()}};
    mediator->toggleGroup = tabs;
    // Attached to the title's parent and not to the title, which the tabs switch; that way the
    // button stays for both tabs.
    mediator->view->closeButton =
        kit::CloseButton(page.title->SceneObject()->Parent()).Anchor(ui::kTopRight).At(-70, -kit::kHudHeight - 50);
    return mediator;
}

// Fills only `productsViews`; `groups` stays empty, as there are no titled sections to hide. The
// caller owns the choice of canvas.
Ref<IAPShopView> BuildCompactCoinsPopup(ui::Node canvas) {
    const auto popup = kit::Popup(canvas, "CompactCoinsPopup", "Coins", {.width = 940});
    const auto view = popup.root.Add<IAPShopView>();
    // Three small cards and two gaps of 24 take 798 of the popup's 940; full-size cards would need
    // 1008.
    view->productsViews = CoinGrid(popup.body, kSmallCoinCard);
    view->closeButton = popup.closeButton;
    return view;
}

}  // namespace game
