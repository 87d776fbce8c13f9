/*
 * Goes through the panels in list order and, for each that reports itself due, waits until its
 * object is inactive before asking the next.
 */
#include "flow/headsup/HeadsUpPanelController.h"

#include "core/registry/ServiceLocator.h"

namespace game {

void HeadsUpPanelController::OnCreate() {
    ServiceLocator::Add<HeadsUpPanelController>(this);
}

Routine HeadsUpPanelController::WaitForCompleted() {
    if (panels.empty()) co_return;
    co_await NextFrame();
    for (const Ref<IHeadsUpPanel>& panel : panels) {
        if (panel->CheckCondition()) co_await Until([panel] { return !panel->GetObject()->IsActive(); });
    }
}

}  // namespace game
