/*
 * Runs the skins page: draws each card by ownership, and turns a tap into a purchase, a change of
 * skin, or both. Enabling the page renders the cards and subscribes to their taps; disabling it
 * unsubscribes and announces the closing. The choice itself lives in `BusSkinManager`, so a full
 * render after each change brings the cards up to date.
 */
#include "shop/skins/SkinShopMediator.h"

#include "board/buses/BusSkinManager.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/wallet/IWalletAPI.h"
#include "shop/skins/SkinProductView.h"
#include "shop/skins/SkinShopConfig.h"

namespace game {

BusSkin SkinShopMediator::SelectedSkin() {
    return BusSkinManager::CurrentSkin();
}

void SkinShopMediator::SetSelectedSkin(BusSkin skin) {
    BusSkinManager::SetCurrentSkin(skin);
}

void SkinShopMediator::OnEnable() {
    RenderAll();
    if (RemoteValues::IsShopAnimationActive()) PlayEntrance();
    for (const Ref<SkinProductView>& card : productViews) {
        // Removing first keeps one subscription per card, so a tap is not handled twice.
        card->OnTapped.RemoveAll(this);
        card->OnTapped.Add(this, &SkinShopMediator::HandleTapped);
    }
}

void SkinShopMediator::OnDisable() {
    for (const Ref<SkinProductView>& card : productViews) card->OnTapped.RemoveAll(this);
    Hub().OnSkinShopClosed.Raise();
}

void SkinShopMediator::PlayEntrance() {
    constexpr float kRise = 220;
    constexpr float kSeconds = 0.5f;
    constexpr float kGapSeconds = 0.05f;
    float delay = 0;
    // The card's face rises, not the card, which its row keeps in place.
    for (const Ref<SkinProductView>& card : productViews) {
        const Ref<Object> face = card->button->face;
        // An entrance still running from an earlier opening would fight the new one over the
        // position.
        Tween::KillAll(face);
        face->SetAnchoredPosition({0, -kRise});
        Tween::LocalMoveY(face, 0, kSeconds).Ease(Ease::OutBack).Delay(delay);
        // Cards follow one another: the third starts after 0.1 seconds and lands at 0.6.
        delay += kGapSeconds;
    }
}

void SkinShopMediator::RenderAll() {
    const auto prices = SkinShopConfig::Remote();
    for (const Ref<SkinProductView>& card : productViews) {
        // Tested before ownership, so the skin in use shows as worn and not merely as owned.
        if (card->skin == SelectedSkin()) {
            card->RenderSelected();
        } else if (BusSkinManager::IsPurchased(card->skin)) {
            card->RenderDeselected();
        } else {
            card->RenderPurchasable(prices->GetCost(SkinName(card->skin)));
        }
    }
}

void SkinShopMediator::HandleTapped(Ref<SkinProductView> view, int cost) {
    const BusSkin skin = view->skin;
    if (skin == SelectedSkin() || inCooldown_) return;
    // Set before the purchase, so a quick second tap cannot spend twice; a failed purchase also
    // waits out the cooldown.
    inCooldown_ = true;
    Tween::After(this, kCooldownSeconds, [this] { inCooldown_ = false; });

    // An owned skin skips `Purchase`, so the `cost` its card carries is ignored.
    if (!BusSkinManager::IsPurchased(skin) && !Purchase(skin, cost)) return;
    Select(skin);
    Service<ITrackAPI>()->TrackSkinEquipped(skin, "shop");
    RenderAll();
}

// Stores the choice first, then applies it to the buses.
void SkinShopMediator::Select(BusSkin skin) {
    SetSelectedSkin(skin);
    BusSkinManager::ChangeBusSkin(skin);
}

bool SkinShopMediator::Purchase(BusSkin skin, int cost) {
    const auto wallet = Service<IWalletAPI>();
    const int before = wallet->GetBalance(Currency::Coins);
    if (!wallet->TrySpend(Currency::Coins, cost, WalletUpdateReason::purchase_skin, false)) {
        // Too few coins leads to the shop; returning false leaves skin and cards unchanged.
        Hub().OnOpenShop.Raise(true);
        return false;
    }
    const auto track = Service<ITrackAPI>();
    track->TrackCoinChange(fmt::format("SKIN_{}", SkinName(skin)), before, wallet->GetBalance(Currency::Coins));
    track->TrackSkinPurchased(skin, "shop");
    // Recorded only after the coins are spent; wearing the skin is left to `HandleTapped`.
    BusSkinManager::AddPurchased(skin);
    return true;
}

}  // namespace game
