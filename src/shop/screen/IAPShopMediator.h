#pragma once

#include "Prelude.h"

namespace game {

class IAPProductViewUpdaterForSpecialBundle;
class IAPShopView;
class ProductView;
class SkinOfferMediator;
class StoreConfigGateway;
class ToggleGroup;
enum class Currency;

/// A coin picture for the amounts above `MinValue` up to `MaxValue`.
struct CoinValueSprites {
    int MinValue = 0;
    int MaxValue = 0;
    std::string Sprite;
};

/// The shop: a page of the home screen with coin packs and bundles, and a second tab with the bus skins. It also
/// opens over a level when coins run short, and fills the compact coin shop with the same cards.
class IAPShopMediator : public Component {
public:
    static constexpr const char* STARTER_BUNDLE_PRODUCT_ID = "vantor_starterbundle";

    /// Once, when the catalogue has been read.
    void Initialize(StoreConfigGateway& gateway);

    void ShowPopup();
    void ShowPopupInBusSkins();
    /// From its own close button.
    void HidePopup();
    /// When the navigation bar switches away: quietly.
    void HidePopupFromLaunchpad();
    void ShowPopupForCurrency(Currency currency);

    void RenderView();
    void RenderCompactView(IAPShopView& compactView);

    /// A coin pile that grows with the amount, for a coin pack.
    static std::string GetCoinSpriteForShop(int amount);
    /// The same for the smaller amounts of a bundle or an offer.
    static std::string GetCoinSpriteForBundles(int amount);
    /// The first picture up to its `MaxValue`, the last from its `MaxValue` on, else the first entry with
    /// `MinValue` < amount <= `MaxValue`; none when no entry holds the amount.
    static std::string CoinSpriteIn(std::span<const CoinValueSprites> sprites, int amount);
    /// By the remote table of reward amounts.
    static std::string GetCoinSpriteForRewards(int amount);

    bool IsShopOpened() const { return isShopOpened_; }
    bool InLevel() const { return inLevel_; }
    bool IsLevelWin() const { return isLevelWin_; }
    bool IsLevelFinish() const { return isLevelFinish_; }

    /// Either tab was opened, however it was asked for.
    Event<> OnShopShown;
    /// The shop has opened over a level being played, which waits under it, or has closed again.
    Event<bool /*covers*/> OnCoversLevel;

    Ref<IAPShopView> view;
    Ref<Object> page;
    /// Raised over the level's own buttons while a level is played.
    Ref<ui::Canvas> pageCanvas;
    Ref<ToggleGroup> toggleGroup;
    Ref<ui::ScrollView> scroll;
    Ref<IAPProductViewUpdaterForSpecialBundle> productUpdaterForSpecialBundles;
    /// What brings each live event's card at the top of the page up to date.
    std::vector<Action> eventCardRefreshes;
    Ref<SkinOfferMediator> skinOfferMediator;

private:
    void OnCreate() override;
    void OpenPage(int tab);
    void ClosePage();
    void BuyFromCard(const std::string& productId);
    void PlayEntrance(const std::vector<Ref<ProductView>>& cards);
    std::vector<std::string> Prices() const;
    /// Over a level, its end, the screen where coins ran short, or wherever the navigation bar that leads back from a
    /// page is hidden: with its close button, over the popups.
    bool IsOverScreens() const;

    bool isShopOpened_ = false;
    bool inLevel_ = false;
    bool isLevelWin_ = false;
    bool isLevelFinish_ = false;
    /// Board input was stopped by the shop, and is the shop's to resume.
    bool stoppedBoard_ = false;
    /// Opened because coins ran short, until it closes.
    bool forShortfall_ = false;
    bool isInitialized_ = false;
};

}  // namespace game
