#pragma once

#include "Prelude.h"
#include "shop/offers/EndGameOfferManager.h"

namespace game {

/// The premium pass while the battle pass runs without it: the pass's page of the loss popups' carousel. Bought after
/// a tap here on a lost level, it can also open extra waiting places and carry the level on; on the out-of-lives popup
/// it closes that popup.
class BattlePassEndGameOfferView : public EndGameOfferView {
public:
    /// Sells the premium pass, whatever product it is given.
    void Initialize(Ref<EndGameOfferManager> manager, const std::string& productID, bool isOutOfLives) override;
    bool IsOffered() const override;

    Ref<Object> extraTileObject;
    Ref<ui::Text> extraTileCountText;
    Ref<ui::Text> extraTileDescriptionText;
    Ref<Object> rewards;
    Ref<ui::Text> maxLivesText;

protected:
    void OnBuyButton() override;
    void PurchaseSuccess() override;
    bool KeepsTapOnFailure() const override;
    void OnDisable() override;
};

}  // namespace game
