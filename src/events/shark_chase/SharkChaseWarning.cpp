/*
 * Lets the loss popup show its shark chase block only while a chase is active and its config is
 * switched on.
 */
#include "events/shark_chase/SharkChaseWarning.h"

#include "core/registry/ServiceLocator.h"
#include "events/shark_chase/SharkChaseManager.h"

namespace game {

bool SharkChaseWarning::IsDue() const {
    const Ref<SharkChaseManager> chase = Service<SharkChaseManager>();
    return chase->IsSharkChaseActive() && chase->currentSharkChaseEventConfig().IsActive;
}

}  // namespace game
