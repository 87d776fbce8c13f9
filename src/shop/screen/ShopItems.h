#pragma once
// The kinds of shop card. Each fills in the widgets that its layout gave it and skips those it was not given.

#include "Prelude.h"
#include "shop/offers/IAPOfferConfig.h"
#include "shop/screen/ProductViewModel.h"

namespace game {

/// A pile of coins and its price.
class ShopCoinItem : public Component, public IShopItem {
public:
    void SetItem(ProductView& card, const ProductViewModel& model) override;

    Ref<ui::Text> coins;
    Ref<ui::Text> price;
    Ref<ui::Image> image;
};

/// One of the rewards that a bundle card shows as an icon with its amount.
struct RewardWidget {
    Ref<Object> root;
    Ref<ui::Image> icon;
    Ref<ui::Text> amount;
};

/// A pack of several things, shown as a row of icons under its title.
class BundleItem : public Component, public IShopItem {
public:
    void SetItem(ProductView& card, const ProductViewModel& model) override;

    Ref<ui::Text> title;
    Ref<ui::Text> price;
    Ref<Object> tagObject;
    Ref<ui::Text> tagDescription;
    std::vector<RewardWidget> rewards;
    /// The widest that the row of rewards may be: a longer one is drawn smaller. Unlimited when zero.
    float mostRewardsWidth = 0;

protected:
    /// The badge's text for a tag that is not empty.
    virtual std::string TagText(const std::string& tag) const { return tag; }

private:
    void FitRewards(size_t shown);
};

/// A bundle that sells only a limited number of times, and says how many are left.
class StarterBundleItem : public BundleItem {
public:
    void SetItem(ProductView& card, const ProductViewModel& model) override;
    bool CanBuyItem() const override;

private:
    std::string TagText(const std::string& tag) const override;
    /// The count of those left changes while the shop is open.
    void HandlePurchase(const std::string& productId, bool restored);
};

/// A timed offer's pack in the shop while the offer runs and is not sold out: the pack of the player's segment,
/// with how many are left.
class IAPOfferBundleItem : public BundleItem {
public:
    void SetItem(ProductView& card, const ProductViewModel& model) override;
    bool CanBuyItem() const override;
    /// The offer's record in the remote offers, looked up once; null when it has none.
    const IAPOfferData* GetIAPOfferData() const;

    /// The `ID` of the offer that the card sells.
    std::string iapOfferID;

private:
    std::string TagText(const std::string& tag) const override;
    /// Draws the card from the pack that the player's segment is sold.
    void CheckIfSegmentChanged();
    void HandlePurchase(const std::string& productId);

    Ref<ProductView> productView_;
    std::string productID_;
    mutable std::optional<IAPOfferData> iapOfferData_;
    RoutineHandle segmentCheck_;
};

/// Removes ads, and says so.
class BundleNoAdsItem : public Component, public IShopItem {
public:
    void SetItem(ProductView& card, const ProductViewModel& model) override;

    Ref<ui::Text> title;
    Ref<ui::Text> description;
    Ref<ui::Text> price;
};

}  // namespace game
