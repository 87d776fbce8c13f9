#pragma once

#include "Prelude.h"
#include "aids/ICompactShop.h"
#include "shop/compact/ShopCompactType.h"

namespace game {

class IAPShopView;
class ShopCompactPopupBoosterView;
class ShopCompactPopupPowerUpView;
enum class BoosterType : int;

/// The compact shop over a level: a booster or a power-up for coins, or the coin packs, without leaving the level.
class ShopCompactPopupMediator : public Component, public ICompactShop {
public:
    /// By booster: undo, add slots, pick passenger, double bus.
    void InitConfig(std::array<CompactBoosterOffer, 4> offers) override { offers_ = offers; }
    void OfferBooster(BoosterType type) override;

    /// For a booster value of `ShopCompactType`; any other opens nothing.
    void RenderPopup(ShopCompactType shopCompactType);
    /// For power-up 0 to 3: colour removal, mechanic removal, extra tile, extra time. The caller grants the units.
    void RenderPopupBuyPowerUp(int id, int price, Action onBuy, Action onDontAfford) override;
    void RenderCoinsPopup();
    void CloseCompactView();
    bool IsCompactViewOpened() const { return isCompactViewOpened_; }

    /// True while a booster or power-up popup is up; the level countdown waits meanwhile.
    Event<bool> OnCompactShopVisibilityChanged;

    Ref<ShopCompactPopupBoosterView> compactPopupUndoView;
    Ref<ShopCompactPopupBoosterView> compactPopupAddSlotsView;
    Ref<ShopCompactPopupBoosterView> compactPopupPickPassengerView;
    Ref<ShopCompactPopupBoosterView> compactPopupDoubleBusView;
    std::array<Ref<ShopCompactPopupPowerUpView>, 4> powerUpViews;
    Ref<IAPShopView> compactPopupCoinsView;

private:
    void OnCreate() override;
    void Start() override;
    void CloseBooster(ShopCompactType type, bool bought);
    void BuyBooster(ShopCompactType type);
    void ClosePowerUp();
    void HideForShop();
    void CheckFail(bool autoUseBooster, ShopCompactType type);
    void RestoreLevelHud();

    std::array<CompactBoosterOffer, 4> offers_{};
    Ref<ShopCompactPopupBoosterView> openBooster_;
    Ref<ShopCompactPopupPowerUpView> openPowerUp_;
    bool isCompactViewOpened_ = false;
    bool stoppedBoard_ = false;
};

}  // namespace game
