/*
 * Opens and closes the cheat panel, and lets the developer gate decide whether the button for it
 * can be seen. OnCreate registers the manager as a service and wires the two buttons and the
 * launch-pad event; Initialize then reads the gate and connects the debug panel's end-game row.
 * That row ends in EnterEndGame, which passes a level number to cheatLevelLoader, so the loader
 * must be set by then.
 */
#include "devtools/cheats/CheatManager.h"

#include "board/progression/ProgressionConfigs.h"
#include "core/config/DeveloperGate.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "devtools/CheatOptions.h"
#include "devtools/cheats/CheatLevelLoader.h"
#include "devtools/panel/DebugPanel.h"

namespace game {

void CheatManager::OnCreate() {
    ServiceLocator::Add<CheatManager>(this);
    cheatButton->onClick.Add(this, [this] { ShowPanel(true); });
    closeButton->onClick.Add(this, [this] { ShowPanel(false); });
    Hub().OnLaunchPadVisible.Add(this, [this](bool isVisible) {
        buttonHolder->SetActive(!isVisible);
        if (isVisible) ShowPanel(false);
    });
}

void CheatManager::Initialize() {
    const bool isOpen = SpecialUtils::IsDevEnabled();
    SetCheatButton(isOpen);
    if (!isOpen) return;
    // The options page of the debug panel comes with the cheats, and its end-game row is the cheat's.
    DebugPanel::Start();
    // The callback is kept by another service, so it holds a Ref and tests it before the call.
    const Ref<CheatManager> self = this;
    Service<CheatOptions>()->enterEndGame = [self] {
        if (self) self->EnterEndGame();
    };
}

void CheatManager::SetCheatButton(bool cheatsEnabled) {
    cheatButton->SceneObject()->SetActive(cheatsEnabled);
    cheatButton->SetEnabled(cheatsEnabled);
    cheatButton->SetInteractable(cheatsEnabled);
}

void CheatManager::ShowPanel(bool show) {
    cheatPanelGroup->SceneObject()->SetActive(show);
    cheatPanelGroup->SetAlpha(show ? 1 : 0);
    cheatPanelGroup->interactable = show;
    cheatPanelGroup->blocksTaps = show;
}

void CheatManager::EnterEndGame() {
    BaseProgressionConfigEndGame endGame = LevelBasedGameplayConfigEndGame::Read()->BaseProgressionConfigEndGame;
    if (!endGame.IsActive) return;
    // With 40 ordered and 10 new levels the request is for 50.
    cheatLevelLoader->HandleLevelSetRequest(int(endGame.OrderList().size() + endGame.EndGameNewOrderList().size()));
}

}  // namespace game
