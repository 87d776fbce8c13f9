/*
 * Runs the shop page: opens it on the coins or the skins tab, gives it products and prices, and
 * decides whether it lies over other screens or is a page among them. Hub events keep flags about
 * the level, and these steer the page's layer, its rendering and the counters that come back on
 * closing. Openings go through OpenPage and closings through ClosePage, which between them stop
 * and resume the board's input. Nothing is rendered until Initialize has run.
 */
#include "shop/screen/IAPShopMediator.h"

#include "aids/lives/LifeController.h"
#include "art/Theme.h"
#include "board/gameplay/GameplayManager.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/hud/IHUDSelectorAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/run/Run.h"
#include "core/wallet/IWalletAPI.h"
#include "flow/navbar/NavbarMediator.h"
#include "flow/rewards/RewardData.h"
#include "services/ads/no_ads/NoAdsManager.h"
#include "shop/catalogue/IAPManager.h"
#include "shop/screen/IAPShopView.h"
#include "shop/screen/ProductView.h"
#include "shop/screen/ProductViewUpdaters.h"
#include "shop/skins/SkinOfferMediator.h"
#include "shop/skins/ToggleGroup.h"

namespace game {
namespace {

constexpr int kTopBarDelayFrames = 2;
constexpr int kCoinsTab = 0;
constexpr int kSkinsTab = 1;
/// The coin packs, whose cards pop up one after the other as the shop opens.
constexpr size_t kAnimatedGroup = 1;
// At most five cards enter, 0.05 seconds apart: the fifth starts at 0.2 seconds and lands at 0.7.
constexpr size_t kMostEnteringCards = 5;
constexpr float kEntranceRise = 220;
constexpr float kEntranceSeconds = 0.5f;
constexpr float kEntranceGapSeconds = 0.05f;

/// The piles of the coin packs, and those of the bundles, smallest first.
const std::array<CoinValueSprites, 6> kCoinValueSprites{{{0, 600, "coins_1"},
                                                         {600, 3000, "coins_2"},
                                                         {3000, 6000, "coins_3"},
                                                         {6000, 15000, "coins_4"},
                                                         {15000, 30000, "coins_5"},
                                                         {30000, 60000, "coins_6"}}};
// The bundles reach the bigger piles sooner: 2500 coins are coins_2 in the table above and coins_4
// here.
const std::array<CoinValueSprites, 6> kBundlesCoinValueSprites{{{0, 500, "coins_1"},
                                                                {500, 1000, "coins_2"},
                                                                {1000, 2000, "coins_3"},
                                                                {2000, 5000, "coins_4"},
                                                                {5000, 10000, "coins_5"},
                                                                {10000, 20000, "coins_6"}}};

void UpdateTopBarSoon() {
    Run::AfterFrame([] { Hub().UpdateTopBarByMainMenu.Raise(false); }, kTopBarDelayFrames);
}

}  // namespace

void IAPShopMediator::OnCreate() {
    ServiceLocator::Add<IAPShopMediator>(this);
    Hub().OnCoinsTooFew.Add(this, [this] { ShowPopup(); });
}

void IAPShopMediator::Initialize(StoreConfigGateway&) {
    // Set first, because RenderView returns at once without it.
    isInitialized_ = true;
    view->OnPurchaseRequested.Add(this, &IAPShopMediator::BuyFromCard);
    view->OnCloseRequested.Add(this, &IAPShopMediator::HidePopup);
    Service<NoAdsManager>()->OnNoAdsOfferAccepted.Add(this, [] {
        // The product's id is read when the offer is accepted, not when the handler is added.
        const auto shop = Service<IAPManager>();
        shop->BuyProduct(shop->noAdsProductId, "OfferPopup");
    });
    skinOfferMediator->OnCannotAfford.Add(this, &IAPShopMediator::ShowPopup);
    Service<IWalletAPI>()->OnFailedToPay.Add(this, &IAPShopMediator::ShowPopupForCurrency);
    // Prices arrive when the store has started.
    Service<IAPManager>()->OnAPIInitialized.Add(this, [this] {
        // A closed page needs no redraw, as OpenPage renders before it shows the page.
        if (page->IsActiveSelf()) RenderView();
    });

    GamePlayActions& hub = Hub();
    hub.OnLaunchPadVisible.Add(this, [this](bool isVisible) {
        // Leaving the home screen counts as being in a level until another event says otherwise.
        inLevel_ = !isVisible;
        isLevelFinish_ = false;
    });
    hub.OnLevelFailedPopupShown.Add(this, [this] {
        inLevel_ = isLevelWin_ = false;
        isLevelFinish_ = true;
    });
    hub.OnLevelWinPopupShown.Add(this, [this] {
        inLevel_ = false;
        isLevelWin_ = isLevelFinish_ = true;
    });
    // However the level was started: from the home screen, or again from its loss.
    hub.OnLevelLoaded.Add(this, [this](int, int, int) {
        inLevel_ = true;
        isLevelFinish_ = false;
    });
    // A revive takes back what the failed popup set: the level goes on, so closing the shop must
    // bring back the gameplay buttons.
    hub.OnRevive.Add(this, [this] {
        inLevel_ = true;
        isLevelFinish_ = false;
    });
    RenderView();
}

// One price for each product, in the order of Products(), so the two lists match index by index.
std::vector<std::string> IAPShopMediator::Prices() const {
    const auto shop = Service<IAPManager>();
    std::vector<std::string> prices;
    for (const ProductConfig& product : shop->Products())
        prices.push_back(shop->GetProductLocalizedPrice(product.ProductId));
    return prices;
}

// A missing navbar doesn't count as a hidden one, so by itself it leaves the shop an ordinary
// page.
bool IAPShopMediator::IsOverScreens() const {
    const Ref<NavbarMediator> navbar = Service<NavbarMediator>();
    return inLevel_ || isLevelFinish_ || forShortfall_ || (navbar && !navbar->IsShown());
}

void IAPShopMediator::RenderView() {
    if (!isInitialized_) return;
    Log::Info("[SHOP] RenderView");
    view->Render(Service<IAPManager>()->Products(), Prices(), IsOverScreens());
    // A closed page checks the events' cards as it opens.
    if (page->IsActive()) {
        for (const Action& refresh : eventCardRefreshes) Call(refresh);
    }
}

// Passes true whatever the flags say, so a compact view is rendered as one lying over other
// screens.
void IAPShopMediator::RenderCompactView(IAPShopView& compactView) {
    compactView.Render(Service<IAPManager>()->Products(), Prices(), true);
}

void IAPShopMediator::ShowPopup() {
    Log::Info("[SHOP] ShowPopup");
    isShopOpened_ = true;
    Service<IHUDSelectorAPI>()->ShowHUD({HUDElement::Coins, HUDElement::Lives});
    Service<ITrackAPI>()->TrackShopOpened();
    productUpdaterForSpecialBundles->UpdateLimitedBundles();
    OpenPage(kCoinsTab);
    scroll->SetOffset(0);
    if (RemoteValues::IsShopAnimationActive()) PlayEntrance(view->groups.at(kAnimatedGroup).cards);
}

void IAPShopMediator::PlayEntrance(const std::vector<Ref<ProductView>>& cards) {
    float delay = 0;
    size_t entering = 0;
    // The card's face rises, not the card, which its row keeps in place.
    for (const Ref<ProductView>& card : cards) {
        // Hidden cards use up neither a place among the five nor a delay, so the visible ones rise
        // without a pause.
        if (!card->SceneObject()->IsActiveSelf()) continue;
        // The count is compared before it goes up: five cards pass as 0 to 4, and the sixth ends
        // the loop.
        if (entering++ == kMostEnteringCards) break;
        const Ref<Object> face = card->button->face;
        // The shop may reopen while a rise is still running; ending it first keeps two tweens from
        // pulling at one face.
        Tween::KillAll(face);
        face->SetAnchoredPosition({0, -kEntranceRise});
        Tween::LocalMoveY(face, 0, kEntranceSeconds).Ease(Ease::OutBack).Delay(delay);
        delay += kEntranceGapSeconds;
    }
}

// Unlike ShowPopup, this leaves isShopOpened_ and the HUD as they are.
void IAPShopMediator::ShowPopupInBusSkins() {
    Service<ITrackAPI>()->TrackSkinsOpened();
    OpenPage(kSkinsTab);
    Hub().OnSkinShopOpened.Raise();
}

void IAPShopMediator::OpenPage(int tab) {
    // stoppedBoard_ limits this to one stop even if the page is opened again while showing, so the
    // single resume in ClosePage matches it.
    if (inLevel_ && !stoppedBoard_) {
        Service<GameplayManager>()->StopGameplayInputs();
        stoppedBoard_ = true;
        OnCoversLevel.Raise(true);
    }
    pageCanvas->sortingOrder = IsOverScreens() ? kit::kOverPopupLayer : kit::kPageLayer;
    RenderView();
    page->SetActive(true);
    toggleGroup->ForceSelect(tab);
    OnShopShown.Raise();
    UpdateTopBarSoon();
}

void IAPShopMediator::HidePopup() {
    isShopOpened_ = false;
    const auto huds = Service<IHUDSelectorAPI>();
    // The out-of-lives popup under the shop keeps its counters.
    if (!Service<LifeController>()->IsGetMoreLifesOpened()) huds->HideHUD({HUDElement::Coins, HUDElement::Lives});
    // Tested before isLevelWin_, which a newly loaded level doesn't clear.
    if (inLevel_) {
        huds->ShowHUD({HUDElement::GameplaySettings, HUDElement::ExitGameplay});
    } else if (!isLevelWin_) {
        huds->ShowHUD({HUDElement::Coins, HUDElement::Lives});
    } else {
        huds->ShowHUD(HUDElement::Coins);
    }
    ClosePage();
    Hub().OnShopClosed.Raise();
}

// Closes the page without touching the HUD or raising OnShopClosed, unlike HidePopup.
void IAPShopMediator::HidePopupFromLaunchpad() {
    isShopOpened_ = false;
    ClosePage();
}

void IAPShopMediator::ClosePage() {
    page->SetActive(false);
    forShortfall_ = false;
    toggleGroup->ForceSelect(kCoinsTab);
    // Reads and clears the flag in one go. It goes by what OpenPage did and not by inLevel_, which
    // may have changed while the page was open.
    if (!std::exchange(stoppedBoard_, false)) return;
    Service<GameplayManager>()->ResumeGameplayInputs();
    OnCoversLevel.Raise(false);
}

// Other currencies don't open the shop. The shortfall flag has to be set before ShowPopup, because
// OpenPage asks IsOverScreens for both the layer and the rendering.
void IAPShopMediator::ShowPopupForCurrency(Currency currency) {
    if (currency != Currency::Coins) return;
    // Coins ran short on whatever screen is showing, such as the popup before a level: the shop opens over it and
    // closes back to it, never as a page under it.
    if (!page->IsActiveSelf()) forShortfall_ = true;
    ShowPopup();
}

void IAPShopMediator::BuyFromCard(const std::string& productId) {
    Service<IAPManager>()->BuyProduct(productId, "shop");
}

// Expects the bands in rising order. A band leaves out its lower bound and takes in its upper one:
// with the coin packs' table, 600 gives coins_1 and 601 gives coins_2. Amounts below or above the
// table get the first or the last pile.
std::string IAPShopMediator::CoinSpriteIn(std::span<const CoinValueSprites> sprites, int amount) {
    if (sprites.empty()) return {};
    if (amount <= sprites.front().MaxValue) return sprites.front().Sprite;
    if (amount >= sprites.back().MaxValue) return sprites.back().Sprite;
    const auto holder = std::ranges::find_if(sprites, [amount](const CoinValueSprites& entry) {
        return entry.MinValue < amount && amount <= entry.MaxValue;
    });
    // An amount that falls in a gap between two bands gets an empty name, as does an empty table.
    return holder == sprites.end() ? std::string() : holder->Sprite;
}

std::string IAPShopMediator::GetCoinSpriteForShop(int amount) {
    return CoinSpriteIn(kCoinValueSprites, amount);
}

std::string IAPShopMediator::GetCoinSpriteForBundles(int amount) {
    return CoinSpriteIn(kBundlesCoinValueSprites, amount);
}

std::string IAPShopMediator::GetCoinSpriteForRewards(int amount) {
    return CoinSpriteForRewards(amount);
}

}  // namespace game
