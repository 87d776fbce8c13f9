/*
 * While the old environment is in use, listens on the hub and gives the floor its default or
 * stencil material; otherwise it never subscribes.
 */
#include "board/environment/GroundController.h"

#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"

namespace game {

void GroundController::OnCreate() {
    if (RemoteValues::IsNewEnvironmentActive()) return;
    Hub().OnChangeGroundMaterialInGame.Add(this, &GroundController::ChangeGroundMaterial);
}

void GroundController::ChangeGroundMaterial(bool defaultMat) {
    static_cast<Material&>(*backGround) = defaultMat ? defaultMaterial : stencilMaterial;
}

}  // namespace game
