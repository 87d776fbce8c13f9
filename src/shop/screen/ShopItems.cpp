#include "shop/screen/ShopItems.h"

#include "core/config/RemoteValues.h"
#include "core/registry/ServiceLocator.h"
#include "core/run/Run.h"
#include "core/storage/PlayerPrefsManager.h"
#include "services/ads/AdsConfig.h"
#include "shop/catalogue/IAPManager.h"
#include "shop/catalogue/IAPSegmentManager.h"
#include "shop/offers/IAPOfferManager.h"
#include "shop/screen/IAPShopMediator.h"
#include "shop/screen/ProductView.h"

namespace game {
namespace {

struct Reward {
    std::string icon;
    std::string amount;
};

std::string Minutes(int minutes) {
    return minutes % 60 == 0 ? fmt::format("{}h", minutes / 60) : fmt::format("{}m", minutes);
}

std::string Times(int count) {
    return fmt::format("x{}", count);
}

/// In the order the card shows them. Three equal boosters with lives or a multiplier become one bundle icon.
std::vector<Reward> RewardsOf(const ProductViewModel& model) {
    std::vector<Reward> rewards;
    if (model.NoAds) rewards.push_back({"no_ads", "No Ads"});
    if (model.Coins > 0) rewards.push_back({"coin", std::to_string(model.Coins)});
    if (model.Tickets > 0) rewards.push_back({"ticket", Times(model.Tickets)});
    const bool isBoosterBundle = model.Undo > 0 && model.Undo == model.Slots && model.Undo == model.PickPassenger &&
                                 (model.UnlimitedLives > 0 || model.MultiplyRewards > 0);
    if (isBoosterBundle) {
        rewards.push_back({"booster_bundle", Times(model.Undo)});
    } else {
        if (model.Slots > 0) rewards.push_back({"booster_slots", Times(model.Slots)});
        if (model.Undo > 0) rewards.push_back({"booster_undo", Times(model.Undo)});
        if (model.PickPassenger > 0) rewards.push_back({"booster_pick", Times(model.PickPassenger)});
    }
    if (model.DoubleBus > 0 && !isBoosterBundle) rewards.push_back({"booster_double_bus", Times(model.DoubleBus)});
    if (model.MultiplyRewards > 0) rewards.push_back({"multiplier", Minutes(model.MultiplyRewards)});
    if (model.UnlimitedLives > 0) rewards.push_back({"heart_infinite", Minutes(model.UnlimitedLives)});
    return rewards;
}

std::string PriceText(const std::string& price) {
    // The store has not started yet: the card is drawn again when it has.
    return price.empty() ? "..." : price;
}

}  // namespace

void ShopCoinItem::SetItem(ProductView&, const ProductViewModel& model) {
    if (coins) coins->SetText(model.Coins > 0 ? std::to_string(model.Coins) : "");
    if (image) image->sprite = IAPShopMediator::GetCoinSpriteForShop(model.Coins);
    price->SetText(PriceText(model.Price));
}

void BundleItem::SetItem(ProductView&, const ProductViewModel& model) {
    if (title) title->SetText(!model.BundleName.empty() ? model.BundleName : model.NoAds ? "No Ads Bundle" : "Bundle");
    if (tagObject) tagObject->SetActive(!model.Tag.empty());
    if (tagDescription && !model.Tag.empty()) tagDescription->SetText(TagText(model.Tag));
    price->SetText(PriceText(model.Price));

    const std::vector<Reward> shown = RewardsOf(model);
    for (size_t i = 0; i < rewards.size(); ++i) {
        rewards[i].root->SetActive(i < shown.size());
        if (i >= shown.size()) continue;
        rewards[i].icon->sprite = shown[i].icon;
        rewards[i].amount->SetText(shown[i].amount);
    }
    FitRewards(std::min(shown.size(), rewards.size()));
}

void BundleItem::FitRewards(size_t shown) {
    if (mostRewardsWidth <= 0 || shown == 0) return;
    const Ref<Object> row = rewards.front().root->Parent();
    const float gap = row->Find<ui::Layout>()->spacing;
    const float width = float(shown) * rewards.front().root->rect->sizeDelta.x + float(shown - 1) * gap;
    row->SetLocalScale(std::min(1.0f, mostRewardsWidth / width));
}

void StarterBundleItem::SetItem(ProductView& card, const ProductViewModel& model) {
    BundleItem::SetItem(card, model);
    Service<IAPManager>()->OnPurchaseProductSuccess.AddOnce(this, &StarterBundleItem::HandlePurchase);
}

void StarterBundleItem::HandlePurchase(const std::string& productId, bool) {
    if (productId != IAPShopMediator::STARTER_BUNDLE_PRODUCT_ID || !Service<IAPManager>()->GetProductConfig(productId))
        return;
    if (tagDescription && tagObject && tagObject->IsActiveSelf()) tagDescription->SetText(TagText({}));
}

bool StarterBundleItem::CanBuyItem() const {
    return PlayerPrefsManager::GetStarterBundleBuyCount() < RemoteValues::StarterBundleMaxBuyCount();
}

std::string StarterBundleItem::TagText(const std::string&) const {
    const int most = RemoteValues::StarterBundleMaxBuyCount();
    return fmt::format("AVAILABLE {}/{}", most - PlayerPrefsManager::GetStarterBundleBuyCount(), most);
}

const IAPOfferData* IAPOfferBundleItem::GetIAPOfferData() const {
    if (!iapOfferData_) {
        const auto config = RemoteValues::IAPOfferConfig();
        const auto data = std::ranges::find(config->OfferDatas, iapOfferID, &IAPOfferData::ID);
        if (data == config->OfferDatas.end()) return nullptr;
        iapOfferData_ = *data;
    }
    return &*iapOfferData_;
}

bool IAPOfferBundleItem::CanBuyItem() const {
    const IAPOfferData* data = GetIAPOfferData();
    if (!data) return false;
    const ProductConfig* product = Service<IAPManager>()->GetProductConfig(data->GetProductID());
    const auto offers = Service<IAPOfferManager>();
    return product && product->ShowInShop && offers->CheckOfferActive(iapOfferID) &&
           !offers->GetOfferReachedMaxBuyCount(iapOfferID);
}

void IAPOfferBundleItem::SetItem(ProductView& card, const ProductViewModel& model) {
    productView_ = &card;
    const IAPOfferData* data = GetIAPOfferData();
    if (!data) {
        SetActive(false);
        return;
    }
    productID_ = data->ProductFor(Service<IAPSegmentManager>()->PlayerSegment());
    card.SetProductId(productID_);
    Service<IAPManager>()->OnPurchaseProductSuccess.RemoveAll(this);
    Service<IAPManager>()->OnPurchaseProductSuccess.Add(
        this, [this](std::string productId, bool) { HandlePurchase(productId); });
    if (productID_ == data->GetProductID()) {
        BundleItem::SetItem(card, model);
    } else {
        CheckIfSegmentChanged();
    }
}

void IAPOfferBundleItem::CheckIfSegmentChanged() {
    const IAPOfferData* data = GetIAPOfferData();
    const auto shop = Service<IAPManager>();
    productID_ = data->ProductFor(Service<IAPSegmentManager>()->PlayerSegment());
    const ProductConfig* product = shop->GetProductConfig(productID_);
    if (!product || !productView_) return;
    const ProductConfig* base = shop->GetProductConfig(data->GetProductID());
    const ProductViewModel model{.Coins = product->Coins,
                                 .Tickets = product->Tickets,
                                 .UnlimitedLives = product->UnlimitedLives,
                                 .Price = shop->GetProductLocalizedPrice(productID_),
                                 .Undo = product->Undo,
                                 .Slots = product->Slots,
                                 .PickPassenger = product->PickPassenger,
                                 .MultiplyRewards = product->MultiplyRewards,
                                 .BundleName = base ? base->BundleName : product->BundleName,
                                 .Tag = base ? base->Tag : std::string(),
                                 .DoubleBus = product->DoubleBus};
    productView_->SetProductId(productID_);
    BundleItem::SetItem(*productView_, model);
}

void IAPOfferBundleItem::HandlePurchase(const std::string& productId) {
    if (Service<IAPOfferManager>()->CheckOfferActive(iapOfferID)) {
        Run::After(0.1f, [self = Ref<IAPOfferBundleItem>(this)] {
            if (self && self->GetIAPOfferData()) self->CheckIfSegmentChanged();
        });
    }
    if (productId == productID_ && tagDescription && tagObject && tagObject->IsActiveSelf()) {
        tagDescription->SetText(TagText({}));
    }
}

std::string IAPOfferBundleItem::TagText(const std::string&) const {
    const IAPOfferData* data = GetIAPOfferData();
    if (!data) return {};
    return fmt::format("AVAILABLE {}/{}", data->MaxBuyCount - IAPOfferManager::PurchaseCount(data->GetProductID()),
                       data->MaxBuyCount);
}

void BundleNoAdsItem::SetItem(ProductView&, const ProductViewModel& model) {
    if (title) title->SetText(model.BundleName.empty() ? "No Ads" : model.BundleName);
    const auto limited = RemoteValues::NoAdsLimitedConfig();
    if (description) {
        description->SetText(limited->IsActive
                                 ? fmt::format("Remove interstitial and banner ads for {} days", limited->DayCount)
                                 : "Remove interstitial and banner ads");
    }
    price->SetText(PriceText(model.Price));
}

}  // namespace game
