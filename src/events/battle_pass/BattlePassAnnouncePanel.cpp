/*
 * Announces a pass with its countdown and reports it as activated when the panel is closed.
 * Initialize must run first, since it stores the pass that Close reads and wires both buttons to
 * Close, where they differ only in whether the pass screen opens afterwards.
 */
#include "events/battle_pass/BattlePassAnnouncePanel.h"

#include "art/Kit.h"
#include "core/analytics/ITrackAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/time/RemainingTimeText.h"
#include "events/battle_pass/BattlePass.h"
#include "events/battle_pass/BattlePassAnalytics.h"
#include "events/battle_pass/BattlePassStore.h"

namespace game {

void BattlePassAnnouncePanel::Initialize(Ref<BattlePass> pass) {
    pass_ = std::move(pass);
    closeButton->onClick.Add(this, [this] { Close(false); });
    continueButton->onClick.Add(this, [this] { Close(true); });
    timerText->Initialize(pass_->Entry()->UseLocalTime);
    timerText->SetEndTime("battlepass_announce_panel", pass_->EndDate(), {});
}

void BattlePassAnnouncePanel::SetEnable(bool status) {
    SceneObject()->SetActive(status);
    if (status) kit::SpringIn(panel);
}

void BattlePassAnnouncePanel::Close(bool openPass) {
    TrackBattlePassActivated(pass_->StartDate().ToString("yyyy-MM-dd"), pass_->EndDate().ToString("yyyy-MM-dd"),
                             BattlePassStore::GetLastUnlockedTier(), BattlePassStore::BattlePassEnterAmount(),
                             pass_->TierCount());
    // The panel is hidden before the pass screen opens and before OnPanelClosed is raised, so
    // listeners find it already gone.
    SetEnable(false);
    if (openPass) pass_->BattlePassSystemShowForced();
    OnPanelClosed.Raise();
}

}  // namespace game
