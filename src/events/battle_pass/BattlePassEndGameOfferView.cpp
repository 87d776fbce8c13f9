/*
 * Offers the premium pass on the loss popups and hands the purchase itself to the pass's own
 * panel. Initialize decides what the page shows, from whether it stands on the out-of-lives popup
 * and whether the config grants extra tiles; PurchaseSuccess tests the same two conditions again
 * to close that popup or to revive the level. The text and object references may be null, and each
 * is checked before use.
 */
#include "events/battle_pass/BattlePassEndGameOfferView.h"

#include "aids/lives/LifeController.h"
#include "board/gameplay/GameplayManager.h"
#include "board/slots/SlotsManager.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "events/battle_pass/BattlePass.h"
#include "events/battle_pass/BattlePassPopups.h"
#include "events/battle_pass/BattlePassRemoteConfigs.h"
#include "events/battle_pass/BattlePassStore.h"

namespace game {

bool BattlePassEndGameOfferView::IsOffered() const {
    return Service<BattlePass>()->IsActive() && !BattlePassStore::GetPremiumActive();
}

void BattlePassEndGameOfferView::Initialize(Ref<EndGameOfferManager> manager, const std::string&, bool isOutOfLives) {
    const auto config = BattlePassRemoteConfigs::Remote();
    // The product id passed in is left unnamed and unused; the config's premium product takes its
    // place in the base class call.
    EndGameOfferView::Initialize(manager, config->PremiumPassProductID, isOutOfLives);
    if (maxLivesText) maxLivesText->SetText(fmt::format("{} lives", Service<LifeController>()->PremiumMaxLives()));
    const bool extraTiles = config->EGOExtraTileActive && !isOutOfLives;
    if (extraTileObject) extraTileObject->SetActive(extraTiles);
    if (extraTileCountText) extraTileCountText->SetText(fmt::format("+{}", config->EGOExtraTileCount));
    if (extraTileDescriptionText) {
        extraTileDescriptionText->SetText(fmt::format("Free +{} tiles for this level!", config->EGOExtraTileCount));
    }
    // Without the tiles the rewards have more of the card to themselves, so they move left and
    // grow to 1.3 times their size.
    if (rewards && !extraTiles) {
        rewards->SetAnchoredPosition({isOutOfLives ? -280.0f : -265.0f, -30});
        rewards->SetLocalScale(1.3f);
    }
}

void BattlePassEndGameOfferView::OnBuyButton() {
    // The pass's own purchase panel sells it; this page sends nothing to the store.
    Service<BattlePass>()->OpenIAPPanel(isOutOfLives_ ? "out_of_lives" : "ego");
}

bool BattlePassEndGameOfferView::KeepsTapOnFailure() const {
    // A cancelled purchase leaves the pass's panel open for another try, which still counts as this page's.
    const Ref<BattlePassIAPPurchasePanel> panel = Service<BattlePass>()->battlePassIAPPurchasePanel;
    return panel && panel->SceneObject()->IsActiveSelf();
}

void BattlePassEndGameOfferView::OnDisable() {
    // A tap belongs to the popup it was made on.
    isBuyButtonClicked_ = false;
}

void BattlePassEndGameOfferView::PurchaseSuccess() {
    SetActive(false);
    const auto config = BattlePassRemoteConfigs::Remote();
    if (isOutOfLives_) {
        Service<LifeController>()->CloseGetMoreLifes();
        return;
    }
    if (!config->EGOExtraTileActive) return;
    // The slots are enabled and the popup hidden before AddSlotsAndRevive is called last, so play
    // resumes with the board uncovered.
    Service<SlotsManager>()->EnableNextExtraSlots(config->EGOExtraTileCount);
    manager_->HideFailedPopupView();
    Hub().OnBlockUnblockGameplayRays.Raise(false);
    Service<GameplayManager>()->AddSlotsAndRevive();
}

}  // namespace game
