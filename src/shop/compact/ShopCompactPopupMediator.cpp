/*
 * Runs the popups that sell boosters, power-ups and coins over a level, from opening through
 * payment to handing the level back. A booster purchase goes from RenderPopup to BuyBooster, which
 * spends the coins, grants the units, closes the popup and then checks whether the waiting row is
 * still full. `openBooster_` and `openPowerUp_` hold the popup on screen and are null otherwise,
 * which the closing code relies on. When the full shop opens on top, HideForShop drops the popups
 * without the usual closing steps.
 */
#include "shop/compact/ShopCompactPopupMediator.h"

#include "aids/boosters/BoosterType.h"
#include "aids/boosters/BoostersManager.h"
#include "board/gameplay/GameplayManager.h"
#include "board/slots/SlotsManager.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/RemoteValues.h"
#include "core/feedback/IHapticAPI.h"
#include "core/hud/IHUDSelectorAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/wallet/IWalletAPI.h"
#include "flow/navbar/NavbarMediator.h"
#include "flow/rewards/RewardGrant.h"
#include "shop/catalogue/IAPManager.h"
#include "shop/compact/ShopCompactPopupViews.h"
#include "shop/screen/IAPShopMediator.h"
#include "shop/screen/IAPShopView.h"

namespace game {
namespace {

constexpr Vec2 kSingleSlotImageSize{250, 230};

// Ties a popup type to the booster it sells, the reward it grants and the source name used in coin
// tracking.
struct BoosterEntry {
    ShopCompactType type;
    BoosterType booster;
    /// What the purchase grants.
    RewardUIType reward;
    std::string_view source;
};

/// The table's index is also the booster's configuration entry.
constexpr std::array kBoosters{
    BoosterEntry{ShopCompactType::BoosterUndo, BoosterType::Undo, RewardUIType::UndoBooster, "boosterundo"},
    BoosterEntry{ShopCompactType::BoosterAddSlots, BoosterType::AddSlots, RewardUIType::AddSlotBooster,
                 "boosteraddslots"},
    BoosterEntry{ShopCompactType::BoosterPickPassenger, BoosterType::PickPassenger, RewardUIType::PickPassengerBooster,
                 "boosterpickpassenger"},
    BoosterEntry{ShopCompactType::BoosterDoubleBus, BoosterType::DoubleBus, RewardUIType::DoubleBusBooster,
                 "boosterdoublebus"},
};

/// Boosters bought for coins during a level; the coins were booked by the purchase itself.
const GrantPlace kBoughtInLevel{.reason = WalletUpdateReason::purchase_boosters, .boosterSource = "in_level"};

// Turns a type into its position in `kBoosters`, which also indexes `offers_` and the views. The
// enum value itself won't do: BoosterDoubleBus is 10 but sits at position 3. Types that are not
// boosters, such as Coins, give nullopt.
std::optional<size_t> IndexOf(ShopCompactType type) {
    for (size_t i = 0; i < kBoosters.size(); ++i) {
        if (kBoosters[i].type == type) return i;
    }
    return std::nullopt;
}

}  // namespace

void ShopCompactPopupMediator::OnCreate() {
    ServiceLocator::Add<ShopCompactPopupMediator>(this);
}

void ShopCompactPopupMediator::Start() {
    Service<NavbarMediator>()->OnNavbarButtonTapped.Add(this, [this](NavbarButtonType) {
        if (isCompactViewOpened_) CloseCompactView();
    });
    // The shop may open while a popup is up, for one when a purchase cannot be paid for, so the
    // popups have to give way by themselves.
    Service<IAPShopMediator>()->OnShopShown.Add(this, &ShopCompactPopupMediator::HideForShop);
    compactPopupCoinsView->OnCloseRequested.Add(this, &ShopCompactPopupMediator::CloseCompactView);
    compactPopupCoinsView->OnPurchaseRequested.Add(
        this, [](std::string productId) { Service<IAPManager>()->BuyProduct(productId, "shop"); });
}

// A booster without an entry in the table opens nothing.
void ShopCompactPopupMediator::OfferBooster(BoosterType booster) {
    const auto found = std::ranges::find(kBoosters, booster, &BoosterEntry::booster);
    if (found != kBoosters.end()) RenderPopup(found->type);
}

void ShopCompactPopupMediator::RenderPopup(ShopCompactType type) {
    const auto huds = Service<IHUDSelectorAPI>();
    huds->ShowHUD(HUDElement::Coins);
    huds->HideHUD({HUDElement::GameplaySettings, HUDElement::ExitGameplay});

    // Same order as `kBoosters`, since one index serves both.
    const std::array views{compactPopupUndoView, compactPopupAddSlotsView, compactPopupPickPassengerView,
                           compactPopupDoubleBusView};
    const auto index = IndexOf(type);
    if (!index) return;
    if (type == ShopCompactType::BoosterDoubleBus && !BoostersManager::DoubleBusBoosterIsEnabled()) return;
    // When the booster adds a single place, the picture shows one slot instead of the usual icon.
    if (type == ShopCompactType::BoosterAddSlots && RemoteValues::SingleUseBoosterExtratileCount() == 1) {
        compactPopupAddSlotsView->ChangeBoosterImages("powerup_slot", kSingleSlotImageSize);
    }

    Service<GameplayManager>()->StopGameplayInputs();
    // Paired with the `false` raised by CloseBooster or HideForShop; the level countdown waits in
    // between.
    OnCompactShopVisibilityChanged.Raise(true);
    openBooster_ = views.at(*index);
    openBooster_->Render(
        offers_.at(*index), [this, type] { CloseBooster(type, false); }, [this, type] { BuyBooster(type); });
}

// Input is given back before the loss check, so that whatever HandleAllSlotsAreFull does to the
// board is not followed by this resume. After a purchase the check is left to BuyBooster, which
// first tries the new booster.
void ShopCompactPopupMediator::CloseBooster(ShopCompactType type, bool bought) {
    if (openBooster_) openBooster_->Hide();
    openBooster_ = nullptr;
    const auto gameplay = Service<GameplayManager>();
    gameplay->ResumeGameplayInputs();
    Service<SlotsManager>()->CheckSlots();
    if (!bought) CheckFail(false, type);
    RestoreLevelHud();
    OnCompactShopVisibilityChanged.Raise(false);
}

void ShopCompactPopupMediator::BuyBooster(ShopCompactType type) {
    // Dereferenced without a test because the popup's buy button is wired only after RenderPopup
    // has found an index for this type.
    const size_t index = *IndexOf(type);
    const CompactBoosterOffer& offer = offers_.at(index);
    const BoosterEntry& entry = kBoosters.at(index);
    const auto wallet = Service<IWalletAPI>();
    const auto track = Service<ITrackAPI>();
    // Read before spending, as tracking needs both ends of the change: with 1000 coins and a price
    // of 300 it reports 1000 and 700.
    const int before = wallet->GetBalance(Currency::Coins);

    if (!wallet->TrySpend(Currency::Coins, offer.buyCompactPrice, WalletUpdateReason::purchase_boosters, true)) {
        // The wallet's report has opened the shop by now.
        Service<SlotsManager>()->CheckSlots();
        track->TrackBoosterCannotAfford(entry.booster, offer.buyCompactCount, offer.price, before);
        return;
    }
    track->TrackCoinChange(entry.source, before, wallet->GetBalance(Currency::Coins));
    Service<IHapticAPI>()->PlaySoft();
    // The units are granted before CheckFail, which may use the booster straight away.
    GrantReward({std::string(NameOf(entry.reward)), offer.buyCompactCount}, kBoughtInLevel);
    CloseBooster(type, true);
    CheckFail(true, type);
    track->TrackBoosterPurchased(entry.booster, offer.buyCompactCount);
}

// Does nothing while a slot is free. Otherwise the level is lost, unless `autoUseBooster` is set
// and using the booster frees a place first.
void ShopCompactPopupMediator::CheckFail(bool autoUseBooster, ShopCompactType type) {
    const auto slots = Service<SlotsManager>();
    if (!slots->AreAllSlotFull()) return;
    // A booster bought to get out of a full waiting row is used for the player; if it frees nothing, the level is
    // lost as it would have been.
    if (autoUseBooster) BoostersManager::AutoUseBooster(kBoosters.at(*IndexOf(type)).booster);
    // Asked again because the booster may just have made room.
    if (slots->AreAllSlotFull()) Service<GameplayManager>()->HandleAllSlotsAreFull(true);
}

void ShopCompactPopupMediator::RenderPopupBuyPowerUp(int id, int price, Action onBuy, Action onDontAfford) {
    // An id outside 0 to 3 returns before anything is shown, and neither callback runs.
    if (id < 0 || size_t(id) >= powerUpViews.size()) return;
    Service<IHUDSelectorAPI>()->ShowHUD(HUDElement::Coins);
    OnCompactShopVisibilityChanged.Raise(true);
    openPowerUp_ = powerUpViews.at(size_t(id));
    // Captures the price and callbacks by value, because the tap comes long after this call has
    // returned.
    const auto buy = [this, price, onBuy, onDontAfford] {
        if (Service<IWalletAPI>()->TrySpend(Currency::Coins, price, WalletUpdateReason::purchase_power_up, true)) {
            Service<IHapticAPI>()->PlaySoft();
            Call(onBuy);
        } else {
            Call(onDontAfford);
        }
        // Runs on both outcomes. If the failed payment opened the shop, HideForShop has already
        // cleared `openPowerUp_` and this call does nothing.
        ClosePowerUp();
    };
    openPowerUp_->Render(price, [this] { ClosePowerUp(); }, buy);
}

void ShopCompactPopupMediator::ClosePowerUp() {
    // Keeps a repeated close from hiding the coin display or raising the event a second time.
    if (!openPowerUp_) return;
    openPowerUp_->Hide();
    openPowerUp_ = nullptr;
    Service<IHUDSelectorAPI>()->HideHUD(HUDElement::Coins);
    OnCompactShopVisibilityChanged.Raise(false);
}

void ShopCompactPopupMediator::HideForShop() {
    // The shop covers the level now, and gives the board its input and the level its buttons back when it closes;
    // the countdown that the popup held up is let go here.
    if (openBooster_) {
        openBooster_->Hide();
        openBooster_ = nullptr;
        OnCompactShopVisibilityChanged.Raise(false);
    }
    if (openPowerUp_) {
        std::exchange(openPowerUp_, nullptr)->Hide();
        OnCompactShopVisibilityChanged.Raise(false);
    }
    if (isCompactViewOpened_) CloseCompactView();
}

// Undoes the display changes that RenderPopup made: coins away, settings and exit buttons back.
void ShopCompactPopupMediator::RestoreLevelHud() {
    const auto huds = Service<IHUDSelectorAPI>();
    huds->HideHUD(HUDElement::Coins);
    huds->ShowHUD({HUDElement::GameplaySettings, HUDElement::ExitGameplay});
}

void ShopCompactPopupMediator::RenderCoinsPopup() {
    const auto shop = Service<IAPShopMediator>();
    if (shop->IsShopOpened()) return;
    isCompactViewOpened_ = true;
    const auto huds = Service<IHUDSelectorAPI>();
    // The backup comes before the hiding, as CloseCompactView restores from it.
    huds->CreateImageBackup();
    huds->HideAllHUDs();
    huds->ShowHUD(HUDElement::Coins);
    if (shop->InLevel()) {
        Service<GameplayManager>()->StopGameplayInputs();
        // Remembers that this popup stopped the board, so that closing it outside a level resumes
        // nothing.
        stoppedBoard_ = true;
    }
    shop->RenderCompactView(*compactPopupCoinsView);
    compactPopupCoinsView->Show();
}

void ShopCompactPopupMediator::CloseCompactView() {
    isCompactViewOpened_ = false;
    Service<IHUDSelectorAPI>()->RestoreImageBackup();
    compactPopupCoinsView->Hide();
    // Clearing the flag while reading it means a second close does not resume the board again.
    if (std::exchange(stoppedBoard_, false)) Service<GameplayManager>()->ResumeGameplayInputs();
}

}  // namespace game
