#pragma once

#include "engine/scene/Event.h"

namespace platform {

/// What the store knows of a product once it has started.
struct StoreProduct {
    std::string id;
    std::string title;
    /// As the player's store writes it, currency sign included.
    std::string localizedPrice;
    double price = 0;
    /// ISO 4217.
    std::string currency;
};

/// An in-app purchase store. Every answer comes on a later frame.
class IStore {
public:
    virtual ~IStore() = default;

    /// Answered by `OnReady`, once.
    virtual void Initialize(std::vector<std::string> productIds) = 0;
    virtual bool IsReady() const = 0;
    /// Nothing before the store is ready, or for a product it does not sell.
    virtual std::optional<StoreProduct> Product(const std::string& productId) const = 0;
    /// Answered by exactly one `OnPurchased` or `OnPurchaseFailed` with that id. The source says where in the game the
    /// purchase began; it travels with the purchase and comes back with its success.
    virtual void Purchase(const std::string& productId, const std::string& source) = 0;

    engine::Event<> OnReady;
    engine::Event<std::string /*productId*/, std::string /*source*/> OnPurchased;
    engine::Event<std::string /*productId*/, std::string /*reason*/> OnPurchaseFailed;
};

}  // namespace platform
