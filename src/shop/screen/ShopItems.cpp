/*
 * Turns the model of a pack into the texts, pictures and visibility of one card's widgets. A
 * bundle is drawn in a fixed order: FillTexts clears what the last drawing left, the contents are
 * gathered into a list of everything and a list for the icon row, the lives get their own area or
 * join the row, and ShowBoosters lays out the row last. The starter and offer cards also listen
 * for purchases to renew their badge, and the offer card can redraw itself from the pack of the
 * player's segment.
 */
#include "shop/screen/ShopItems.h"

#include "core/ads/AdsConfig.h"
#include "core/config/RemoteValues.h"
#include "core/registry/ServiceLocator.h"
#include "core/run/Run.h"
#include "shop/catalogue/IAPManager.h"
#include "shop/catalogue/IAPSegmentManager.h"
#include "shop/offers/IAPOfferManager.h"
#include "shop/offers/IAPOfferPanel.h"
#include "shop/offers/OfferPrefs.h"
#include "shop/screen/IAPShopMediator.h"
#include "shop/screen/ProductView.h"

namespace game {
namespace {

using enum ShopRewardType;
using RewardProperties = BundleItem::RewardProperties;

constexpr float kRewardGap = 18;

// Whole hours are written as hours and anything else stays in minutes: 120 gives "2h", but 90
// gives "90m".
std::string Minutes(int minutes) {
    return minutes % 60 == 0 ? fmt::format("{}h", minutes / 60) : fmt::format("{}m", minutes);
}

std::string AmountText(const RewardProperties& reward) {
    switch (reward.RewardType) {
        case Coin: return std::to_string(reward.Amount);
        case NoAds: return "No Ads";
        case MultiplyRewards: return Minutes(reward.Amount);
        case UnlimitedLives: return LivesHoursText(reward.Amount);
        default: return fmt::format("x{}", reward.Amount);
    }
}

std::string PriceText(const std::string& price) {
    // The store has not started yet: the card is drawn again when it has.
    return price.empty() ? "..." : price;
}

void ShowWidget(const RewardWidget& widget, const RewardProperties& reward) {
    widget.root->SetActive(true);
    widget.icon->sprite = std::string(ShopRewardIcon(reward.RewardType));
    widget.amount->SetText(AmountText(reward));
}

bool IsOneOfTheThree(const RewardProperties& reward) {
    return reward.RewardType == UndoBooster || reward.RewardType == AddSlotBooster ||
           reward.RewardType == PickPassengerBooster;
}

}  // namespace

std::string_view ShopRewardIcon(ShopRewardType type) {
    switch (type) {
        case Coin: return "coin";
        case NoAds: return "no_ads";
        case Tickets: return "ticket";
        case AddSlotBooster: return "booster_slots";
        case UndoBooster: return "booster_undo";
        case PickPassengerBooster: return "booster_pick";
        case DoubleBusBooster: return "booster_double_bus";
        case MultiplyRewards: return "multiplier";
        case UnlimitedLives: return "heart_infinite";
        case BoosterBundle: return "booster_bundle";
        case BoosterBundle4: return "booster_bundle_4";
    }
    // Every enumerator returns above, so this is reached only by a value outside the enum.
    return "coin";
}

void ShopCoinItem::SetItem(ProductView&, const ProductViewModel& model) {
    if (coins) coins->SetText(model.Coins > 0 ? std::to_string(model.Coins) : "");
    if (image) image->sprite = IAPShopMediator::GetCoinSpriteForShop(model.Coins);
    price->SetText(PriceText(model.Price));
}

// Must run before any reward is added, because it empties both lists and hides every icon. A card
// is drawn more than once, and without this the contents of the previous drawing would stay on it.
void BundleItem::FillTexts(const ProductViewModel& model) {
    if (title) title->SetText(!model.BundleName.empty() ? model.BundleName : model.NoAds ? "No Ads Bundle" : "Bundle");
    if (tagObject) tagObject->SetActive(tagDescription && !model.Tag.empty());
    if (tagDescription && !model.Tag.empty()) tagDescription->SetText(TagText(model.Tag));
    for (const RewardWidget& widget : boosters) widget.root->SetActive(false);
    allRewards_.clear();
    boosterRewards_.clear();
    price->SetText(PriceText(model.Price));
    // A pack without coins leaves out the pile rather than showing an empty one.
    if (coinContent) coinContent->SetActive(model.Coins > 0);
    // Coins enter only the list of everything, never the row. A layout without a coin amount
    // leaves them out altogether, which also lowers the entry count that later decides where the
    // lives go.
    if (coinAmount && model.Coins > 0) {
        coinAmount->SetText(std::to_string(model.Coins));
        allRewards_.push_back({Coin, model.Coins});
    }
}

void BundleItem::SetItem(ProductView&, const ProductViewModel& model) {
    FillTexts(model);
    if (image) image->sprite = IAPShopMediator::GetCoinSpriteForBundles(model.Coins);
    // Without icon widgets nothing is gathered here. The order of this table is the order of the
    // icons in the row.
    if (!boosters.empty()) {
        for (const auto& [type, amount] : {std::pair{NoAds, model.NoAds ? 1 : 0},
                                           {Tickets, model.Tickets},
                                           {AddSlotBooster, model.Slots},
                                           {UndoBooster, model.Undo},
                                           {PickPassengerBooster, model.PickPassenger},
                                           {DoubleBusBooster, model.DoubleBus},
                                           {MultiplyRewards, model.MultiplyRewards}}) {
            if (amount <= 0) continue;
            allRewards_.push_back({type, amount});
            boosterRewards_.push_back({type, amount});
        }
    }
    // Three equal boosters beside lives or a multiplier are sold as one set.
    const bool isBoosterBundle = model.Undo > 0 && model.Undo == model.Slots && model.Undo == model.PickPassenger &&
                                 (model.UnlimitedLives > 0 || model.MultiplyRewards > 0);
    // With 1000 coins, 3 of each booster and 60 minutes of lives, the full list goes from coins
    // and three boosters to coins and one set of 3, and the row holds just the set. The double bus
    // is absorbed too when the pack has it, and the set then takes the picture for four.
    if (isBoosterBundle) {
        const bool withDoubleBus = model.DoubleBus > 0;
        const RewardProperties set{withDoubleBus ? BoosterBundle4 : BoosterBundle, model.Undo};
        for (std::vector<RewardProperties>* list : {&allRewards_, &boosterRewards_}) {
            std::erase_if(*list, [withDoubleBus](const RewardProperties& reward) {
                return IsOneOfTheThree(reward) || (withDoubleBus && reward.RewardType == DoubleBusBooster);
            });
            // After the coins in the list of everything, first in the row.
            const bool hasCoins = !list->empty() && list->front().RewardType == Coin;
            list->insert(list->begin() + (hasCoins ? 1 : 0), set);
        }
    }
    // Lives are counted after the merge and before they are added themselves. Coins and one set
    // make two entries, so the lives stand apart; coins, tickets and a multiplier make three, so
    // the lives become the last icon of the row.
    const bool livesApart = model.UnlimitedLives > 0 && allRewards_.size() == 2;
    ShowLives(livesApart, model.UnlimitedLives);
    if (boosters.empty()) return;
    if (!livesApart && model.UnlimitedLives > 0) {
        allRewards_.push_back({UnlimitedLives, model.UnlimitedLives});
        boosterRewards_.push_back({UnlimitedLives, model.UnlimitedLives});
    }
    ShowBoosters(livesApart ? kNarrowRowWidth : kWideRowWidth);
}

void BundleItem::ShowLives(bool shown, int minutes) {
    if (!livesContent || !lives.root) return;
    livesContent->SetActive(shown);
    if (shown) ShowWidget(lives, {UnlimitedLives, minutes});
}

// Expects the booster list to be final. Entries beyond the number of widgets are not drawn, and
// widgets beyond the number of entries stay hidden from FillTexts.
void BundleItem::ShowBoosters(float rowWidth) {
    if (boosterContent) ui::Node(boosterContent).Size(rowWidth, boosterContent->Size().y);
    const size_t shown = std::min(boosterRewards_.size(), boosters.size());
    for (size_t i = 0; i < shown; ++i) ShowWidget(boosters[i], boosterRewards_[i]);
    // With nothing to show, front() below could read an empty vector and the unsigned shown - 1
    // would wrap round.
    if (shown == 0) return;
    // A row longer than its width draws its icons smaller, so that every content stays on the card.
    const float size = boosters.front().icon->SceneObject()->Size().x;
    // Five icons of 100 need 5 * 100 + 4 * 18 = 572, so in a row of 550 they are drawn at about
    // 0.96 of their size. Four need 454 and keep full size.
    const float needed = float(shown) * size + float(shown - 1) * kRewardGap;
    const float scale = boosterContent && needed > rowWidth ? rowWidth / needed : 1;
    for (size_t i = 0; i < shown; ++i) {
        const Ref<Object> holder = boosters[i].root;
        holder->SetLocalScale(scale);
        // The holder's width follows the scale, so the row gets narrower and not just its
        // pictures. The base size is read from the icon, since reading this width back would
        // shrink the row further at each drawing.
        ui::Node(holder).Size(size * scale, holder->Size().y);
    }
}

// Unlike the general bundle, the lives stand apart whenever one of the three boosters is present,
// however many entries there are. A double bus alone does not count for this.
void SpecialBundleItem::SetItem(ProductView&, const ProductViewModel& model) {
    FillTexts(model);
    if (image && !coinSprite.empty()) image->sprite = coinSprite;
    const bool hasBoosters = model.Undo > 0 || model.Slots > 0 || model.PickPassenger > 0;
    const bool livesApart = model.UnlimitedLives > 0 && hasBoosters;
    ShowLives(livesApart, model.UnlimitedLives);
    if (boosters.empty()) return;
    for (const auto& [type, amount] : {std::pair{AddSlotBooster, model.Slots},
                                       {UndoBooster, model.Undo},
                                       {PickPassengerBooster, model.PickPassenger},
                                       {DoubleBusBooster, model.DoubleBus}}) {
        if (amount <= 0) continue;
        allRewards_.push_back({type, amount});
        boosterRewards_.push_back({type, amount});
    }
    if (livesApart) {
        if (model.Undo > 0 && model.Slots > 0 && model.PickPassenger > 0) {
            // One icon replaces the whole row, so the double bus is shown by the choice of picture
            // and not by an icon of its own.
            boosterRewards_ = {{model.DoubleBus > 0 ? BoosterBundle4 : BoosterBundle, model.Undo}};
        }
        ShowBoosters(kNarrowRowWidth);
        return;
    }
    if (model.UnlimitedLives > 0) {
        allRewards_.push_back({UnlimitedLives, model.UnlimitedLives});
        boosterRewards_.push_back({UnlimitedLives, model.UnlimitedLives});
    }
    ShowBoosters(kWideRowWidth);
}

void StarterBundleItem::SetItem(ProductView& card, const ProductViewModel& model) {
    BundleItem::SetItem(card, model);
    Service<IAPManager>()->OnPurchaseProductSuccess.AddOnce(this, &StarterBundleItem::HandlePurchase);
}

void StarterBundleItem::HandlePurchase(const std::string& productId, bool) {
    if (productId != IAPShopMediator::STARTER_BUNDLE_PRODUCT_ID || !Service<IAPManager>()->GetProductConfig(productId))
        return;
    // The argument does not matter, as this card's TagText works from the counts alone. A badge
    // that is hidden, as when the product has no tag, is left hidden.
    if (tagDescription && tagObject && tagObject->IsActiveSelf()) tagDescription->SetText(TagText({}));
}

// With a limit of 3, a count of 2 still allows a purchase and a count of 3 does not.
bool StarterBundleItem::CanBuyItem() const {
    return OfferPrefs::GetStarterBundleBuyCount() < RemoteValues::StarterBundleMaxBuyCount();
}

// The catalogue's tag only decides whether the badge is shown, and its text is replaced: one
// bought of 3 reads "AVAILABLE 2/3".
std::string StarterBundleItem::TagText(const std::string&) const {
    const int most = RemoteValues::StarterBundleMaxBuyCount();
    return fmt::format("AVAILABLE {}/{}", most - OfferPrefs::GetStarterBundleBuyCount(), most);
}

const IAPOfferData* IAPOfferBundleItem::GetIAPOfferData() const {
    // A record that is found is kept as a copy, so the returned pointer stays valid as long as the
    // card does, and later changes to the remote offers do not reach it. A miss is not remembered,
    // and the next call searches again.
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
    // The offer's own product decides whether the offer is on sale, even when the player's segment
    // is sold another pack.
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
    // The large pile is put away before the fill, which may turn out to hold more than coins.
    SetSingleCoin(false);
    card.SetActive(true);
    productID_ = data->ProductFor(Service<IAPSegmentManager>()->PlayerSegment());
    // Replaces the id that ProductView::Render has just set, so that a tap buys the segment's
    // pack.
    card.SetProductId(productID_);
    // Drawing again would otherwise add a second handler, and one purchase would then be handled
    // twice.
    Service<IAPManager>()->OnPurchaseProductSuccess.RemoveAll(this);
    Service<IAPManager>()->OnPurchaseProductSuccess.Add(
        this, [this](std::string productId, bool) { HandlePurchase(productId); });
    // The given model is used only when the segment is sold the offer's own product. For another
    // pack the model is built afresh from the catalogue.
    if (productID_ == data->GetProductID()) {
        BundleItem::SetItem(card, model);
        if (allRewards_.size() == 1 && allRewards_.front().RewardType == Coin) SetSingleCoin(true);
    } else {
        CheckIfSegmentChanged();
    }
}

void IAPOfferBundleItem::SetSingleCoin(bool single) {
    // The pile and the lives area are shown again by the next fill, as the pack has them.
    for (const Ref<Object>& part : {coinContent, livesContent}) {
        if (part && single) part->SetActive(false);
    }
    // The fill switches the pile and the lives area but never the row as a whole, so the row has
    // to be brought back here.
    if (boosterContent) boosterContent->SetActive(!single);
    if (singleCoinObj) singleCoinObj->SetActive(single);
    // Reads the first reward, so a true argument is valid only after a fill that left the coins in
    // the list.
    if (single && singleCoinAmount) singleCoinAmount->SetText(std::to_string(allRewards_.front().Amount));
}

// Draws the card each time, whether or not the segment differs from before. Callers must first
// make sure that the offer has a record, because it is used here without a check.
void IAPOfferBundleItem::CheckIfSegmentChanged() {
    const IAPOfferData* data = GetIAPOfferData();
    const auto shop = Service<IAPManager>();
    productID_ = data->ProductFor(Service<IAPSegmentManager>()->PlayerSegment());
    const ProductConfig* product = shop->GetProductConfig(productID_);
    // Without a catalogue entry, or before the first drawing has stored the card, the widgets are
    // left as they are.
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
    SetSingleCoin(false);
    // The row is restored before this fill, and the single pile is chosen after it, once the list
    // shows whether coins are all there is.
    BundleItem::SetItem(*productView_, model);
    if (allRewards_.size() == 1 && allRewards_.front().RewardType == Coin) SetSingleCoin(true);
}

void IAPOfferBundleItem::HandlePurchase(const std::string& productId) {
    // Any purchase leads to a redraw, not only one of this offer, as long as the offer is active.
    // The card may be gone when the delay ends, so the reference is tested first.
    if (Service<IAPOfferManager>()->CheckOfferActive(iapOfferID)) {
        Run::After(0.1f, [self = Ref<IAPOfferBundleItem>(this)] {
            if (self && self->GetIAPOfferData()) self->CheckIfSegmentChanged();
        });
    }
    // The badge is renewed at once for this card's own pack, because the delayed redraw is not
    // scheduled when the offer is no longer active.
    if (productId == productID_ && tagDescription && tagObject && tagObject->IsActiveSelf()) {
        tagDescription->SetText(TagText({}));
    }
}

std::string IAPOfferBundleItem::TagText(const std::string&) const {
    const IAPOfferData* data = GetIAPOfferData();
    if (!data) return {};
    // Purchases are looked up under the offer's own product id, not the segment's. Two bought of 5
    // reads "AVAILABLE 3/5".
    return fmt::format("AVAILABLE {}/{}", data->MaxBuyCount - IAPOfferManager::PurchaseCount(data->GetProductID()),
                       data->MaxBuyCount);
}

void BundleNoAdsItem::SetItem(ProductView&, const ProductViewModel& model) {
    if (title) title->SetText(model.BundleName.empty() ? "No Ads" : model.BundleName);
    if (tagObject) tagObject->SetActive(tagDescription && !model.Tag.empty());
    if (tagDescription && !model.Tag.empty()) tagDescription->SetText(model.Tag);
    // The day count is mentioned only while the limited form is active; otherwise the text names
    // no term.
    const auto limited = RemoteValues::NoAdsLimitedConfig();
    if (description) {
        description->SetText(limited->IsActive
                                 ? fmt::format("Remove interstitial and banner ads for {} days", limited->DayCount)
                                 : "Remove interstitial and banner ads");
    }
    price->SetText(PriceText(model.Price));
}

void BundleNoAdsLimitedItem::SetItem(ProductView& card, const ProductViewModel& model) {
    // The shared widgets are filled first. The separate text below states the day count whether or
    // not the limited form is active.
    BundleNoAdsItem::SetItem(card, model);
    if (limitedNoAdsDescription) {
        limitedNoAdsDescription->SetText(fmt::format("Remove interstitial and banner ads for {} days",
                                                     RemoteValues::NoAdsLimitedConfig()->DayCount));
    }
}

}  // namespace game
