#include "events/battle_pass/BattlePassAnnouncePanel.h"

#include "art/Kit.h"
#include "core/analytics/ITrackAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/time/RemainingTimeText.h"
#include "events/battle_pass/BattlePassAnalytics.h"
#include "events/battle_pass/BattlePassPrefManager.h"
#include "events/battle_pass/BattlePassWrapper.h"

namespace game {

void BattlePassAnnouncePanel::Initialize(Ref<BattlePassWrapper> battlePassWrapper) {
    wrapper_ = std::move(battlePassWrapper);
    closeButton->onClick.Add(this, [this] { Close(false); });
    continueButton->onClick.Add(this, [this] { Close(true); });
    timerText->Initialize(wrapper_->Entry()->UseLocalTime);
    timerText->SetEndTime("battlepass_announce_panel", wrapper_->EndDate(), {});
}

void BattlePassAnnouncePanel::SetEnable(bool status) {
    SceneObject()->SetActive(status);
    if (status) kit::SpringIn(panel);
}

void BattlePassAnnouncePanel::Close(bool openPass) {
    TrackBattlePassActivated(wrapper_->StartDate().ToString("yyyy-MM-dd"), wrapper_->EndDate().ToString("yyyy-MM-dd"),
                             BattlePassPrefManager::GetLastUnlockedTier(),
                             BattlePassPrefManager::BattlePassEnterAmount(), wrapper_->TierCount());
    SetEnable(false);
    if (openPass) wrapper_->BattlePassSystemShowForced();
    OnPanelClosed.Raise();
}

}  // namespace game
