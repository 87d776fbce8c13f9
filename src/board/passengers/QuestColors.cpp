/*
 * Forwards a passenger's colour to the registered quest service, and reports a seasonal quest when
 * either of two remote flags is on.
 */
#include "board/passengers/QuestColors.h"

#include "board/passengers/IPassengerQuest.h"
#include "core/config/RemoteValues.h"
#include "core/registry/ServiceLocator.h"
#include "core/util/Text.h"

namespace game {

bool TryCollectForQuest(ColorEnum color) {
    return Service<IPassengerQuest>()->TryCollect(color);
}

bool IsSeasonalQuest() {
    return RemoteValues::fourthOfJulyIsActive() || RemoteValues::ThanksgivingActive();
}

}  // namespace game
