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
constexpr size_t kMostEnteringCards = 5;
constexpr float kEntranceRise = 220;
constexpr float kEntranceSeconds = 0.5f;
constexpr float kEntranceGapSeconds = 0.05f;

/// The largest amount of each pile, smallest first; the last pile stands for every larger amount.
constexpr std::array kCoinPiles{std::pair{600, "coins_1"},   std::pair{3000, "coins_2"},  std::pair{6000, "coins_3"},
                                std::pair{15000, "coins_4"}, std::pair{30000, "coins_5"}, std::pair{60000, "coins_6"}};

void UpdateTopBarSoon() {
    Run::AfterFrame([] { Hub().UpdateTopBarByMainMenu.Raise(false); }, kTopBarDelayFrames);
}

}  // namespace

void IAPShopMediator::OnCreate() {
    ServiceLocator::Add<IAPShopMediator>(this);
}

void IAPShopMediator::Initialize(StoreConfigGateway&) {
    isInitialized_ = true;
    view->OnPurchaseRequested.Add(this, &IAPShopMediator::BuyFromCard);
    view->OnCloseRequested.Add(this, &IAPShopMediator::HidePopup);
    Service<NoAdsManager>()->OnNoAdsOfferAccepted.Add(this, [] {
        const auto shop = Service<IAPManager>();
        shop->BuyProduct(shop->noAdsProductId, "OfferPopup");
    });
    skinOfferMediator->OnCannotAfford.Add(this, &IAPShopMediator::ShowPopup);
    Service<IWalletAPI>()->OnFailedToPay.Add(this, &IAPShopMediator::ShowPopupForCurrency);
    // Prices arrive when the store has started.
    Service<IAPManager>()->OnAPIInitialized.Add(this, [this] {
        if (page->IsActiveSelf()) RenderView();
    });

    GamePlayActions& hub = Hub();
    hub.OnLaunchPadVisible.Add(this, [this](bool isVisible) {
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
    hub.OnRevive.Add(this, [this] {
        inLevel_ = true;
        isLevelFinish_ = false;
    });
    RenderView();
}

std::vector<std::string> IAPShopMediator::Prices() const {
    const auto shop = Service<IAPManager>();
    std::vector<std::string> prices;
    for (const ProductConfig& product : shop->Products())
        prices.push_back(shop->GetProductLocalizedPrice(product.ProductId));
    return prices;
}

void IAPShopMediator::RenderView() {
    if (!isInitialized_) return;
    Log::Info("[SHOP] RenderView");
    view->Render(Service<IAPManager>()->Products(), Prices(), inLevel_ || isLevelFinish_);
}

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
        if (!card->SceneObject()->IsActiveSelf()) continue;
        if (entering++ == kMostEnteringCards) break;
        const Ref<Object> face = card->button->face;
        Tween::KillAll(face);
        face->SetAnchoredPosition({0, -kEntranceRise});
        Tween::LocalMoveY(face, 0, kEntranceSeconds).Ease(Ease::OutBack).Delay(delay);
        delay += kEntranceGapSeconds;
    }
}

void IAPShopMediator::ShowPopupInBusSkins() {
    Service<ITrackAPI>()->TrackSkinsOpened();
    OpenPage(kSkinsTab);
    Hub().OnSkinShopOpened.Raise();
}

void IAPShopMediator::OpenPage(int tab) {
    if (inLevel_ && !stoppedBoard_) {
        Service<GameplayManager>()->StopGameplayInputs();
        stoppedBoard_ = true;
        OnCoversLevel.Raise(true);
    }
    pageCanvas->sortingOrder = inLevel_ || isLevelFinish_ ? kit::kOverPopupLayer : kit::kPageLayer;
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

void IAPShopMediator::HidePopupFromLaunchpad() {
    isShopOpened_ = false;
    ClosePage();
}

void IAPShopMediator::ClosePage() {
    page->SetActive(false);
    toggleGroup->ForceSelect(kCoinsTab);
    if (!std::exchange(stoppedBoard_, false)) return;
    Service<GameplayManager>()->ResumeGameplayInputs();
    OnCoversLevel.Raise(false);
}

void IAPShopMediator::ShowPopupForCurrency(Currency currency) {
    if (currency == Currency::Coins) ShowPopup();
}

void IAPShopMediator::BuyFromCard(const std::string& productId) {
    Service<IAPManager>()->BuyProduct(productId, "shop");
}

std::string IAPShopMediator::GetCoinSpriteForShop(int amount) {
    for (const auto& [most, sprite] : kCoinPiles) {
        if (amount <= most) return sprite;
    }
    return kCoinPiles.back().second;
}

std::string IAPShopMediator::GetCoinSpriteForRewards(int amount) {
    return CoinSpriteForRewards(amount);
}

}  // namespace game
