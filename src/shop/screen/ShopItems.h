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

/// What a bundle card can show of a pack, each with its own picture.
enum class ShopRewardType {
    Coin,
    NoAds,
    Tickets,
    AddSlotBooster,
    UndoBooster,
    PickPassengerBooster,
    DoubleBusBooster,
    MultiplyRewards,
    UnlimitedLives,
    /// Undo, add-slot and pick-passenger, as many of each.
    BoosterBundle,
    /// The same with the double bus.
    BoosterBundle4,
};

/// The picture of a content on a card.
std::string_view ShopRewardIcon(ShopRewardType type);

/// A pack of several things: its coins as a pile with the amount, the rest as a row of icons under its title, and
/// unlimited lives in an area of their own beside a short row.
class BundleItem : public Component, public IShopItem {
public:
    struct RewardProperties {
        ShopRewardType RewardType;
        int Amount = 0;
        bool operator==(const RewardProperties&) const = default;
    };

    /// The row's width beside the lives area, and without it.
    static constexpr float kNarrowRowWidth = 250;
    static constexpr float kWideRowWidth = 550;

    void SetItem(ProductView& card, const ProductViewModel& model) override;
    /// Everything the card shows, coins first.
    const std::vector<RewardProperties>& AllRewards() const { return allRewards_; }

    Ref<ui::Text> title;
    Ref<ui::Text> price;
    Ref<Object> tagObject;
    Ref<ui::Text> tagDescription;
    /// The coins: a pile that grows with the amount, and the amount under it.
    Ref<Object> coinContent;
    Ref<ui::Image> image;
    Ref<ui::Text> coinAmount;
    /// The row of icons; its width is set by what the pack holds, and a longer row draws its icons smaller.
    Ref<Object> boosterContent;
    std::vector<RewardWidget> boosters;
    Ref<Object> livesContent;
    RewardWidget lives;

protected:
    /// The badge's text for a tag that is not empty.
    virtual std::string TagText(const std::string& tag) const { return tag; }
    /// Title, badge, price and the coin amount; the coin picture is the caller's.
    void FillTexts(const ProductViewModel& model);
    /// Lays out the row at that width and shows the entries of the booster list in its widgets.
    void ShowBoosters(float rowWidth);
    void ShowLives(bool shown, int minutes);

    std::vector<RewardProperties> allRewards_;
    std::vector<RewardProperties> boosterRewards_;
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
    /// A pack of coins alone is drawn as one large pile with its amount, in place of the pile, the row and the lives.
    Ref<Object> singleCoinObj;
    Ref<ui::Text> singleCoinAmount;

private:
    std::string TagText(const std::string& tag) const override;
    void SetSingleCoin(bool single);
    /// Draws the card from the pack that the player's segment is sold.
    void CheckIfSegmentChanged();
    void HandlePurchase(const std::string& productId);

    Ref<ProductView> productView_;
    std::string productID_;
    mutable std::optional<IAPOfferData> iapOfferData_;
};

/// A pack shown as its coins, one icon for a set of three equal boosters, and its lives beside it; the coin pile is
/// always the same.
class SpecialBundleItem : public BundleItem {
public:
    void SetItem(ProductView& card, const ProductViewModel& model) override;

    /// The card's own coin picture.
    std::string coinSprite;
};

/// Removes ads, and says so.
class BundleNoAdsItem : public Component, public IShopItem {
public:
    void SetItem(ProductView& card, const ProductViewModel& model) override;

    Ref<ui::Text> title;
    Ref<ui::Text> description;
    Ref<ui::Text> price;
    Ref<Object> tagObject;
    Ref<ui::Text> tagDescription;
};

/// Removes ads for a number of days, and says for how many.
class BundleNoAdsLimitedItem : public BundleNoAdsItem {
public:
    void SetItem(ProductView& card, const ProductViewModel& model) override;

    Ref<ui::Text> limitedNoAdsDescription;
};

}  // namespace game
