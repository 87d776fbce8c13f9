/*
 * Keeps the pass's tier records in step with the stored progress, and opens and closes its
 * screens. InitializePanels builds one record per tier from the remote settings and the stored
 * claims; it has to run before a reward can be claimed, because GiveReward checks the index
 * against the number of records. Points and claims are stored first and announced by an event
 * afterwards, so a listener already finds the new state in storage.
 */
#include "events/battle_pass/BattlePassPanelController.h"

#include "core/config/RemoteValues.h"
#include "events/battle_pass/BattlePassPanel.h"
#include "events/battle_pass/BattlePassPopups.h"
#include "events/battle_pass/BattlePassPrefManager.h"

namespace game {

void BattlePassPanelController::AddBattlePassPoint(int battlePassPoint) {
    if (BattlePassPrefManager::GetAllTiersUnlocked()) return;
    BattlePassPrefManager::SetBattlePassPointCount(BattlePassPrefManager::GetBattlePassPointCount() + battlePassPoint);
    OnAddBattlePassPoint.Raise(battlePassPoint);
}

bool BattlePassPanelController::GiveReward(Rect buttonRect, int tierIndex, bool isPremium) {
    if (tierIndex < 0 || tierIndex >= TierCount()) return false;
    if (tierIndex > BattlePassPrefManager::GetLastUnlockedTier()) return false;
    if (isPremium && !BattlePassPrefManager::GetPremiumActive()) return false;
    if (BattlePassPrefManager::GetTierRewardClaimStatus(tierIndex, isPremium)) return false;

    // Stored before the event is raised, so a listener that asks for the same reward again gets
    // false.
    BattlePassPrefManager::SetTierRewardClaimStatus(tierIndex, isPremium);
    BattlePassTierData& tier = _tierDatas[size_t(tierIndex)];
    BattlePassRewardData& reward = isPremium ? tier.PremiumRewardData : tier.FreeRewardData;
    reward.IsCollected = true;
    OnGiveTierReward.Raise(isPremium, buttonRect, reward);
    return true;
}

void BattlePassPanelController::ShowPanel() {
    _isPanelClosed = false;
    BattlePassPrefManager::ResetPremiumStatus();
    _battlePassPanel->SceneObject()->SetActive(true);
    _battlePassPanel->OnShown();
    // The rules page opens by itself only once; the stored flag keeps it closed on later openings.
    if (!BattlePassPrefManager::GetInfoForceShown()) {
        _infoPanel->ShowPopup(false);
        BattlePassPrefManager::SetInfoForceShown(true);
    }
}

void BattlePassPanelController::HidePanel() {
    _isPanelClosed = true;
    if (_battlePassPanel) _battlePassPanel->SceneObject()->SetActive(false);
}

bool BattlePassPanelController::IsPanelClosed() const {
    // Asks the scene object and not _isPanelClosed; a missing panel counts as closed.
    return !_battlePassPanel || !_battlePassPanel->SceneObject()->IsActive();
}

void BattlePassPanelController::OpenIAPPanel(std::string source) {
    _source = std::move(source);
    battlePassIAPPurchasePanel->OpenPanel();
}

void BattlePassPanelController::OpenIAPCompletedPanel() {
    _iapCompletedPanel->SetEnable(true);
}

void BattlePassPanelController::CloseIAPPanel() {
    battlePassIAPPurchasePanel->ClosePanel();
}

bool BattlePassPanelController::IsPremiumActive() const {
    return BattlePassPrefManager::GetPremiumActive();
}

void BattlePassPanelController::InitializePanels() {
    const auto config = BattlePassRemoteConfigs::Remote();
    // Cleared first, so that a second call rebuilds the records instead of appending to them.
    _tierDatas.clear();
    for (int index = 0; index < config->TierCount(); ++index) {
        BattlePassTierData tier{.TierIndex = index};
        // The tier is copied, so the records do not depend on the settings object after this
        // method.
        tier.FreeRewardData.RewardPack = *config->Tier(index, false);
        tier.FreeRewardData.IsCollected = BattlePassPrefManager::GetTierRewardClaimStatus(index, false);
        tier.PremiumRewardData.RewardPack = *config->Tier(index, true);
        tier.PremiumRewardData.IsCollected = BattlePassPrefManager::GetTierRewardClaimStatus(index, true);
        _tierDatas.push_back(std::move(tier));
    }
    _infoPanel->Initialize();
    _skipTierPopupPanel->Initialize(this);
    _battlePassPanel->Initialize(this);
    battlePassIAPPurchasePanel->Initialize(this);
    _iapCompletedPanel->Initialize();
}

}  // namespace game
