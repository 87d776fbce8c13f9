/*
 * Plays the store's part on the device: it sells the requested products that have a price, and
 * answers a purchase by an event. `Initialize` must come first, since nothing can be bought until
 * the store is ready. One purchase can be open at a time, from the sheet's opening until `Answer`.
 */
#include "shop/catalogue/store/LocalStore.h"

#include "core/registry/ServiceLocator.h"
#include "shop/catalogue/store/StorePrices.h"
#include "shop/catalogue/store/StoreSheetView.h"

namespace game {
namespace {

const StorePrice* PriceOf(std::string_view productId) {
    for (const StorePrice& entry : StorePrices()) {
        if (entry.productId == productId) return &entry;
    }
    return nullptr;
}

}  // namespace

void LocalStore::OnCreate() {
    ServiceLocator::Add<IStore>(this);
}

void LocalStore::Initialize(std::vector<std::string> productIds) {
    for (std::string& id : productIds) {
        if (PriceOf(id)) sold_.insert(std::move(id));
    }
    Later([this] {
        isReady_ = true;
        OnReady.Raise();
    });
}

std::optional<StoreProduct> LocalStore::Product(const std::string& productId) const {
    if (!isReady_ || !sold_.contains(productId)) return std::nullopt;
    // Cannot be null here, because `sold_` takes only ids that have a price.
    const StorePrice& entry = *PriceOf(productId);
    return StoreProduct{productId, std::string(entry.title), fmt::format("${:.2f}", entry.dollars), entry.dollars,
                        "USD"};
}

void LocalStore::Purchase(const std::string& productId, const std::string& source) {
    const auto product = Product(productId);
    if (!product || product->price <= 0) {
        if (isReady_) Log::Warning("The store has no price for {}; it is not sold", productId);
        return Later([=, this] { OnPurchaseFailed.Raise(productId, "ProductUnavailable"); });
    }
    if (pending_) return Later([=, this] { OnPurchaseFailed.Raise(productId, "ExistingPurchasePending"); });

    // Set before the sheet opens, so that a second purchase meanwhile is refused.
    pending_ = productId;
    // The lambdas copy the id and source, as the caller's strings may be gone when the player
    // answers.
    sheet->Ask(product->title, product->localizedPrice, source,
               [=, this](bool bought) { Later([=, this] { Answer(productId, source, bought); }); });
}

void LocalStore::Answer(const std::string& productId, const std::string& source, bool bought) {
    // Cleared before any event, so that a listener can start the next purchase at once.
    pending_.reset();
    if (!bought) return OnPurchaseFailed.Raise(productId, "UserCancelled");
    if (failsPurchases) return OnPurchaseFailed.Raise(productId, "PaymentDeclined");
    OnPurchased.Raise(productId, source);
}

}  // namespace game
