#pragma once

#include "Prelude.h"
#include "flow/rewards/RewardData.h"
#include "shop/offers/IAPOfferConfig.h"

namespace game {

class IAPOfferManager;
class RemainingTimeText;
class RewardUI;
class SimpleButtonView;
struct ProductConfig;

/// One reward of a pack as an offer shows it.
struct OfferReward {
    RewardUIType type;
    int amount;
    bool operator==(const OfferReward&) const = default;
};

/// What a pack shows, in display order: coins, lives, multiplier, then its boosters, which collapse into one bundle
/// when it holds undo, add-slot and pick-passenger boosters alike.
std::vector<OfferReward> OfferRewardsOf(const ProductConfig& product);
/// Minutes of unlimited lives as an offer writes them: whole or decimal hours from an hour on ("1.5h"), else minutes.
std::string LivesHoursText(int minutes);

/// The popup of one timed offer: the pack that the player's segment is sold, its rewards, an optional discount
/// badge, availability line and countdown, and a buy button with the store's price or a coin price. The manager
/// initialises, shows, queues and hides it; what a purchase grants is granted before the panel hears of it.
class IAPOfferPanel : public Component {
public:
    virtual void Initialize(Ref<IAPOfferManager> manager, const IAPOfferData& data);
    virtual void OnShown(bool forced);
    virtual void OnHide(bool forced);
    /// The store's prices are known.
    void UpdatePrices();
    void OnDestroySceneObject();

    const IAPOfferData& Data() const { return data_; }
    bool IsInitialized() const { return initialized_; }
    bool IsShown() const { return isShown_; }
    const std::string& MainProductID() const { return mainProductID_; }
    /// Whether a sale that the named offer made (none for the shop's) counts for this offer.
    bool IsCountedHere(const std::string& saleOffer) const;
    const std::string& CurrentProductID() const { return currentProductID_; }
    const std::vector<OfferReward>& AllRewards() const { return allRewards_; }

    /// A pack that the offer gives with each sale of its own product; the manager grants it with the sale.
    virtual std::optional<std::string> FreeProductID() const { return std::nullopt; }

    /// Whatever the manager counts and grants for a purchase of the current product, the panel then shows, reports
    /// and closes.
    virtual void OnPurchaseSuccess();

    Ref<SimpleButtonView> buyButton;
    Ref<ui::Button> closeButton;
    Ref<ui::Text> availableCount;
    Ref<RemainingTimeText> limitedTime;
    Ref<Object> limitedTimeGroup;
    Ref<Object> descriptionBG;
    /// Holds the cells; hidden when the pack has nothing to show in them.
    Ref<Object> rewardsArea;
    std::vector<Ref<RewardUI>> rewardCells;
    Ref<ui::Text> discountText;

protected:
    virtual void OnPlayerSegmentChanged(const std::string& segment);
    virtual void OnUpdatePrices();
    virtual void OnPurchaseFail();
    virtual std::string GetCurrentProductID(bool isSegmented) const;

    void OnDestroy() override;
    void ShowStorePrice();
    void WriteAvailability();
    void WriteDiscount();
    void OnBuyButtonClicked();
    void BuyProductByCoin();
    void HandlePurchaseProductSuccess(const std::string& productId);
    void HandlePurchaseProductFailed(const std::string& productId);
    static std::string CurrentSegment();
    const ProductConfig* CurrentProduct() const;

    Ref<IAPOfferManager> manager_;
    IAPOfferData data_;
    std::string mainProductID_;
    std::string currentProductID_;
    std::string eventName_;
    std::string lastPlayerSegment_;
    std::string iapSource_ = "main_menu_button";
    std::vector<OfferReward> allRewards_;
    bool initialized_ = false;
    bool isShown_ = false;
    bool pricesUpdated_ = false;
    bool subscribed_ = false;
};

/// Sells one pack and gives a second one with it. Both are granted in the frame of the purchase, by the shop and the
/// offers' manager; the celebration only shows them.
class BuyOneGetOneIAPOfferPanel : public IAPOfferPanel {
public:
    void Initialize(Ref<IAPOfferManager> manager, const IAPOfferData& data) override;
    std::optional<std::string> FreeProductID() const override { return freeProductID_; }
    void OnPurchaseSuccess() override;
    void OnShown(bool forced) override;

    std::vector<Ref<RewardUI>> freeCells;
    Ref<ui::Text> iapPriceText;
    Ref<Object> firstSection;
    Ref<Object> secondSection;
    Ref<Object> firstTick;
    Ref<Object> secondTick;
    Ref<Object> plusImage;

    const std::vector<OfferReward>& FreeRewards() const { return allFreeRewards_; }

protected:
    void OnPlayerSegmentChanged(const std::string& segment) override;
    void OnUpdatePrices() override;
    std::string GetCurrentProductID(bool /*isSegmented*/) const override { return mainProductID_; }

private:
    void ResetUI();
    Routine Celebrate(bool wasShown);

    std::optional<std::string> freeProductID_;
    std::vector<OfferReward> allFreeRewards_;
    RoutineHandle celebration_;
};

/// Writes the pack's coins, add-slot boosters and, when it has them, its lives beside its pictures.
class AmountsIAPOfferPanel : public IAPOfferPanel {
public:
    void Initialize(Ref<IAPOfferManager> manager, const IAPOfferData& data) override;

    Ref<ui::Text> coinAmountText;
    Ref<ui::Text> boostersAmountText;
    Ref<ui::Text> lifeAmountText;
};

/// Flashes its sparkles for a moment whenever it opens.
class HalloweenIAPOfferPanel : public IAPOfferPanel {
public:
    void OnShown(bool forced) override;

    Ref<Object> particle;
};

/// Coins and lives, in its own layout on Mother's Day, which has its own buy and close buttons.
class IAPBundleOfferPanel : public IAPOfferPanel {
public:
    void Initialize(Ref<IAPOfferManager> manager, const IAPOfferData& data) override;

    Ref<Object> defaultPanel;
    Ref<ui::Text> coinAmountText;
    Ref<ui::Text> unlimitedLifeAmountText;
    Ref<Object> mothersDayPanel;
    Ref<SimpleButtonView> mothersDayBuyButton;
    Ref<ui::Button> mothersDayCloseButton;
    Ref<ui::Text> mothersDayCoinAmountText;
    Ref<ui::Text> mothersDayUnlimitedLifeAmountText;

protected:
    void OnUpdatePrices() override;
    void OnPurchaseFail() override;
};

/// Removes the ads for good, or for a number of days when the no-ads product is time-limited.
class NoAdsIAPOfferPanel : public IAPOfferPanel {
public:
    void Initialize(Ref<IAPOfferManager> manager, const IAPOfferData& data) override;

    Ref<Object> defaultPanel;
    Ref<Object> limitedPanel;
    Ref<ui::Text> limitedDescription;
};

/// Hearts that rise now and then while it is open.
class ValentinesDayIAPOfferPanel : public IAPOfferPanel {
public:
    void OnShown(bool forced) override;

    Ref<Object> particle;

private:
    Routine Pulse();
    RoutineHandle pulse_;
};

/// Two planes cross it while it is open. It always counts as a session-start popup.
class WorldTourOfferPanel : public IAPOfferPanel {
public:
    void OnShown(bool forced) override;

    Ref<Object> leftPlane;
    Ref<Object> rightPlane;

private:
    Routine FlyPlanes();
    RoutineHandle flight_;
};

}  // namespace game
