/*
 * Carries a purchase from the catalogue to the grant. OnCreate loads the products and picks the
 * no-ads one; Start connects the store, then the segment, the shop and the offers. BuyProduct
 * notes which offer began the purchase, and HandleStorePurchase later grants the product, reports
 * it and raises the sale. The two halves meet in offerOfPurchase_, keyed by product id.
 */
#include "shop/catalogue/IAPManager.h"

#include "core/ads/AdsConfig.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/RemoteValues.h"
#include "core/registry/ServiceLocator.h"
#include "core/run/Run.h"
#include "core/sdk/LtvManager.h"
#include "core/sdk/OrvantheCore.h"
#include "core/storage/IStorageAPI.h"
#include "core/time/TamsikTime.h"
#include "core/wallet/IWalletAPI.h"
#include "platform/store/IStore.h"
#include "shop/catalogue/IAPSegmentManager.h"
#include "shop/offers/IAPOfferManager.h"
#include "shop/screen/IAPShopMediator.h"

namespace game {
namespace {

// This key holds 1 once ads are removed for good; the next one holds the end date of a limited
// removal as text.
constexpr const char* kNoAdsKey = "NoAds";
constexpr const char* kNoAdsLimitedKey = "NoAds_Limited";
constexpr const char* kNoAdsNewProductId = "vantor_noads_new";
constexpr const char* kNoAdsLimitedProductId = "vantor_noads_30days";
constexpr const char* kNoAdsProductId = "vantor_noads";
/// The shop's card of ads removed for good.
constexpr const char* kNoAdsShopProductId = "no_ads_new";

bool IsPermanentNoAds(const std::string& id) {
    return id == kNoAdsProductId || id == kNoAdsNewProductId;
}

}  // namespace

void IAPManager::OnCreate() {
    ServiceLocator::Add<IAPManager>(this);
    // The gateway must exist before ChooseNoAdsProduct, which reads and changes its products.
    gateway_ = std::make_unique<StoreConfigGateway>();
    ChooseNoAdsProduct();
}

// The first permanent product shown in the shop wins, unless the limited offer is active and
// replaces it. The choice comes before the hiding loop, which clears the very flag it looks at.
void IAPManager::ChooseNoAdsProduct() {
    std::vector<ProductConfig>& products = gateway_->ProductConfigs();
    for (const ProductConfig& product : products) {
        if (IsPermanentNoAds(product.ProductId) && product.ShowInShop) {
            noAdsProductId = product.ProductId;
            break;
        }
    }
    const bool isLimited = RemoteValues::NoAdsLimitedConfig()->IsActive;
    if (isLimited) noAdsProductId = kNoAdsLimitedProductId;
    // One no-ads card at a time: the shop's own card for good would sell the same days at another price.
    for (ProductConfig& product : products) {
        const bool isHidden = isLimited
                                  ? IsPermanentNoAds(product.ProductId) || product.ProductId == kNoAdsShopProductId
                                  : product.ProductId == kNoAdsLimitedProductId;
        // Changes the gateway's own list, the same gateway that Start later hands to the shop.
        if (isHidden) product.ShowInShop = false;
    }
}

void IAPManager::Start() {
    // The store answers on a later frame, so these are in place before its first report.
    const auto store = Service<IStore>();
    store->OnReady.Add(this, [this] { OnAPIInitialized.Raise(); });
    store->OnPurchased.Add(this, &IAPManager::HandleStorePurchase);
    store->OnPurchaseFailed.Add(this, [this](std::string productId, std::string reason) {
        Log::Info("[IAP] The purchase of {} failed: {}", productId, reason);
        // A second purchase refused while one is pending leaves that one's offer.
        if (reason != "ExistingPurchasePending") offerOfPurchase_.erase(productId);
        OnPurchaseProductFailed.Raise(productId, reason);
    });
    std::vector<std::string> ids;
    // Ids are collected without looking at ShowInShop, so a product hidden above can still be
    // among them.
    for (const ProductConfig& product : Products()) ids.push_back(product.ProductId);
    store->Initialize(std::move(ids));
    // The segment first: the shop and the offers choose their products by it.
    Service<IAPSegmentManager>()->Initialize();
    Service<IAPShopMediator>()->Initialize(*gateway_);
    Service<IAPOfferManager>()->Initialize();
}

// Returns null for an unknown id, so callers check before use. The pointer leads into the
// catalogue itself and is not a copy.
const ProductConfig* IAPManager::GetProductConfig(const std::string& productId) const {
    for (const ProductConfig& product : Products()) {
        if (product.ProductId == productId) return &product;
    }
    return nullptr;
}

// Dollar and euro prices keep the store's own text; others are built as amount and code, such as
// "49.99 TRY". A product the store does not know gives an empty text.
std::string IAPManager::GetProductLocalizedPrice(const std::string& productId) const {
    const auto product = Service<IStore>()->Product(productId);
    if (!product) return {};
    if (product->currency == "USD" || product->currency == "EUR") return product->localizedPrice;
    return fmt::format("{} {}", product->price, product->currency);
}

void IAPManager::BuyProduct(const std::string& productId, const std::string& source, const std::string& offer) {
    const ProductConfig* product = GetProductConfig(productId);
    // Nothing that would grant nothing reaches the store, so no one pays for it.
    if (!product || !product->GrantsAnything()) {
        Log::Warning("[IAP] {} is not for sale", productId);
        // Raised after the frame, so BuyProduct has returned before listeners hear of the failure.
        // The id is captured by value because the caller's string may be gone by then.
        Run::AfterFrame([this, productId] { OnPurchaseProductFailed.Raise(productId, "ProductUnavailable"); });
        return;
    }
    // Noted before the store is asked, so that even an immediate answer finds the offer.
    offerOfPurchase_[productId] = offer;
    Service<IStore>()->Purchase(productId, source);
}

void IAPManager::HandleStorePurchase(const std::string& productId, const std::string& source) {
    const ProductConfig* product = GetProductConfig(productId);
    if (!product) return Log::Error("[IAP] The store sold {}, which the catalogue does not hold", productId);
    HandlePurchase(*product);
    const auto sold = Service<IStore>()->Product(productId);
    // In the frame of the grant, so that a kill keeps both or neither.
    if (sold && sold->price > 0) ReportPurchaseRevenue(float(sold->price));
    // If the store has no details of the product, the event still goes out, with price 0 and no
    // currency.
    Service<ITrackAPI>()->TrackProductPurchased(productId, source, sold ? sold->price : 0,
                                                sold ? sold->currency : std::string());
    // A purchase reported without a BuyProduct call in this run has no entry and is raised with an
    // empty offer. The entry is erased before the sale is raised, so a listener that buys the same
    // product again starts a fresh one.
    const auto started = offerOfPurchase_.find(productId);
    std::string offer = started == offerOfPurchase_.end() ? std::string() : started->second;
    if (started != offerOfPurchase_.end()) offerOfPurchase_.erase(started);
    RaiseSale(productId, std::move(offer));
}

void IAPManager::ReportPurchaseRevenue(float amount) {
    const auto core = OrvantheCore::Instance();
    if (const auto ads = core ? core->FindAdapter<TamsikOrvantheManager>() : nullptr) {
        ads->ReportPurchaseRevenue(amount);
    } else {
        // Without the ads adapter what was paid still counts.
        LtvManager::GetInstance().UpdateIAPRevenue(amount);
    }
}

// Grants and raises a sale without the store, so neither revenue nor a purchase event is reported.
void IAPManager::CompleteSale(const ProductConfig& product, const std::string& offer) {
    HandlePurchase(product);
    RaiseSale(product.ProductId, offer);
}

// The offer is readable through saleOffer_ only while the listeners run; one that needs it later
// must copy it.
void IAPManager::RaiseSale(const std::string& productId, std::string offer) {
    saleOffer_ = std::move(offer);
    OnPurchaseProductSuccess.Raise(productId, false);
    saleOffer_.clear();
}

void IAPManager::HandlePurchase(const ProductConfig& product) {
    GrantProduct(product, {WalletUpdateReason::made_iap, "iap_" + product.ProductId, product.ProductId, true, true});
}

void IAPManager::GrantProduct(const ProductConfig& product, const GrantPlace& place) {
    // The order in which the pack is paid, each line with what the log calls it.
    const struct {
        std::string_view id;
        int amount;
        std::string_view what;
    } lines[] = {
        {"Coin", product.Coins, "coins"},
        {grant_ids::kTickets, product.Tickets, "tickets"},
        {"UnlimitedLives", product.UnlimitedLives, "unlimited lives"},
        {grant_ids::kUnlimitedTickets, product.UnlimitedTickets ? 1 : 0, "unlimited tickets"},
        {"AddSlotBooster", product.Slots, "add slot booster"},
        {"UndoBooster", product.Undo, "undo booster"},
        {"PickPassengerBooster", product.PickPassenger, "pick passenger booster"},
        {"DoubleBusBooster", product.DoubleBus, "double bus booster"},
        {"MultiplyRewards", product.MultiplyRewards, "multiply rewards"},
    };
    // Tickets are always booked as bought, whatever reason the caller's place gives; the other
    // lines keep that place.
    GrantPlace bought = place;
    bought.reason = WalletUpdateReason::made_iap;
    for (const auto& [id, amount, what] : lines) {
        // A pack with 500 coins and 1 undo grants those two, in table order, and skips the lines
        // at zero.
        if (amount <= 0) continue;
        GrantReward({std::string(id), amount}, id == grant_ids::kTickets ? bought : place);
        if (id == "Coin" || id == grant_ids::kTickets) {
            Log::Info("[IAP] Purchased {} {}", amount, what);
        } else {
            Log::Info("[IAP] Purchased {}", what);
        }
    }
    // No ads is only logged here; the lasting state is written by SetIsNoAdsPurchased.
    if (product.NoAds) Log::Info("[IAP] Purchased no ads");
}

// Either form is enough. A missing or unreadable end date becomes MinValue, which has always
// passed, so it grants nothing.
bool IAPManager::IsNoAdsPurchased() const {
    const auto storage = Service<IStorageAPI>();
    const DateTime end = DateTime::Parse(storage->GetString(kNoAdsLimitedKey)).value_or(DateTime::MinValue());
    return storage->GetInt(kNoAdsKey) == 1 || TamsikTime::Instance()->NowTime(false) < end;
}

// While the limited offer is active, true stores an end date counted from now, so with DayCount 30
// a call on 1 March lasts until 31 March, and false changes nothing. Otherwise the permanent flag
// is set or cleared. The clock is the one IsNoAdsPurchased compares with.
void IAPManager::SetIsNoAdsPurchased(bool value) {
    const auto limited = RemoteValues::NoAdsLimitedConfig();
    if (!limited->IsActive) {
        Service<IStorageAPI>()->SetInt(kNoAdsKey, value ? 1 : 0);
    } else if (value) {
        const DateTime end = TamsikTime::Instance()->NowTime(false).AddDays(limited->DayCount);
        Service<IStorageAPI>()->SetString(kNoAdsLimitedKey, end.ToString());
    }
}

}  // namespace game
