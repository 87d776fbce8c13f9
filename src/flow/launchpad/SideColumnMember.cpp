/*
 * On creation, hangs its object in the registered launchpad's left or right column, as `left`
 * says.
 */
#include "flow/launchpad/SideColumnMember.h"

#include "core/registry/ServiceLocator.h"
#include "flow/launchpad/LaunchpadMediator.h"

namespace game {

void SideColumnMember::OnCreate() {
    const auto launchpad = Service<LaunchpadMediator>();
    SceneObject()->SetParent(left ? launchpad->leftButtons : launchpad->rightButtons, false);
}

}  // namespace game
