#pragma once

#include "Prelude.h"
#include "platform/store/IStore.h"

namespace game {

class StoreSheetView;

/// Stands in for the player's store: it sells what the price table prices, and asks on a sheet whether to buy, saying
/// where the purchase began and that no money moves.
class LocalStore : public Component, public IStore {
public:
    void Initialize(std::vector<std::string> productIds) override;
    bool IsReady() const override { return isReady_; }
    std::optional<StoreProduct> Product(const std::string& productId) const override;
    /// A product without a price is refused: nothing is ever sold for nothing.
    void Purchase(const std::string& productId, const std::string& source) override;

    Ref<StoreSheetView> sheet;
    /// Makes every purchase fail once its sheet has been accepted, as a declined card would.
    bool failsPurchases = false;

private:
    void OnCreate() override;
    void Answer(const std::string& productId, const std::string& source, bool bought);
    void Later(Action answer) { Tween::After(this, 0, std::move(answer)); }

    std::set<std::string> sold_;
    std::optional<std::string> pending_;
    bool isReady_ = false;
};

}  // namespace game
