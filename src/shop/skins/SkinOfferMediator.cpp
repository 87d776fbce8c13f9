/*
 * Decides at each level start whether to offer a skin, and carries out the purchase. The level
 * must be new to this run and on the schedule; the next skin is then picked by a stored counter,
 * and a routine shows it once tutorials are closed. A buy tap from the view spends coins, records
 * the skin and puts it on.
 */
#include "shop/skins/SkinOfferMediator.h"

#include "aids/boosters/BoosterTutorialController.h"
#include "aids/tutorials/MechanicTutorialController.h"
#include "board/buses/BusSkinManager.h"
#include "board/gameplay/GameplayManager.h"
#include "core/analytics/ITrackAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/IStorageAPI.h"
#include "core/wallet/IWalletAPI.h"
#include "shop/skins/SkinOfferView.h"

namespace game {

void SkinOfferMediator::OnCreate() {
    ServiceLocator::Add<SkinOfferMediator>(this);
}

void SkinOfferMediator::Start() {
    // At the end of the level's start, when its introductions have come up.
    Service<GameplayManager>()->OnStartLevel.Add(this, [this](int) { HandleLevelStarted(); });
    // A level that ends first cancels the waiting offer, and the counter does not advance.
    Hub().OnLevelFinished.Add(this, [this](bool) { showing_.Stop(); });
    config_ = SkinOfferConfig::Remote();
    shopConfig_ = SkinShopConfig::Remote();
    // Skins bought during the run leave this copy; the remote record stays as it came.
    order_ = config_->OfferOrder;
    view->OnBuyTapped.Add(this, &SkinOfferMediator::HandleBuyTapped);
}

void SkinOfferMediator::HandleLevelStarted() {
    if (order_.empty()) return;
    const auto storage = Service<IStorageAPI>();
    const int level = storage->GetInt("LEVEL", 1);
    // One attempt per level number: a replay right after it returns here, even if the first
    // attempt was cancelled.
    if (level == previousLevel_) return;
    previousLevel_ = level;
    if (!config_->IsScheduled(level)) return;

    for (const int owned : BusSkinManager::PurchasedSkins()) {
        if (const auto entry = std::ranges::find(order_, owned); entry != order_.end()) order_.erase(entry);
    }
    // Numbers without a skin name are dropped, since both price and tracking go by name.
    std::erase_if(order_, [](int skin) { return SkinName(BusSkin(skin)).empty(); });
    if (order_.empty()) return;

    // The counter keeps growing and wraps over what is left: 4 with three skins left picks entry
    // 1.
    const int index = storage->GetInt(kOfferIndexKey);
    skin_ = BusSkin(order_.at(size_t(index) % order_.size()));
    cost_ = shopConfig_->GetCost(SkinName(skin_));
    // A price of 0 means no offer, not a free skin.
    if (cost_ == 0) return;
    showing_.Stop();
    showing_ = StartRoutine(ShowWhenAlone());
}

Routine SkinOfferMediator::ShowWhenAlone() {
    // Gives introductions that open in this same frame time to report that they are showing.
    co_await NextFrame();
    co_await Until([] {
        return !Service<BoosterTutorialController>()->IsShowing() &&
               !Service<MechanicTutorialController>()->IsShowing();
    });
    view->Render(skin_, cost_);
    const auto storage = Service<IStorageAPI>();
    // Counted only once shown, so a cancelled offer comes up again.
    storage->SetInt(kOfferIndexKey, storage->GetInt(kOfferIndexKey) + 1);
}

void SkinOfferMediator::HandleBuyTapped() {
    const auto wallet = Service<IWalletAPI>();
    // Read before spending, because tracking reports the balance on both sides.
    const int before = wallet->GetBalance(Currency::Coins);
    if (!wallet->TrySpend(Currency::Coins, cost_, WalletUpdateReason::purchase_skin, true)) {
        view->Hide();
        OnCannotAfford.Raise();
        return;
    }
    const auto track = Service<ITrackAPI>();
    track->TrackCoinChange(fmt::format("SKIN_{}", SkinName(skin_)), before, wallet->GetBalance(Currency::Coins));
    track->TrackSkinPurchased(skin_, "offer");
    BusSkinManager::AddPurchased(skin_);
    BusSkinManager::ChangeBusSkin(skin_);
    track->TrackSkinEquipped(skin_, "offer");
    view->Hide();
}

}  // namespace game
