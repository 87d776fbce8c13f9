/*
 * Puts the event together as one plain value. The functions are named here without being called,
 * so making the module installs and builds nothing; that work happens when the holder of the value
 * calls them.
 */
#include "events/consecutive_win/ConsecutiveWinModule.h"

#include "events/consecutive_win/ConsecutiveWinLayout.h"
#include "events/consecutive_win/ConsecutiveWinLostPopup.h"
#include "events/consecutive_win/ConsecutiveWinPlayMediator.h"

namespace game {

LiveEventModule ConsecutiveWinModule() {
    return {
        .name = "ConsecutiveWin",
        .install = InstallConsecutiveWin,
        .settleUnfinishedLevel = UnfinishedLevelOf<ConsecutiveWinPlayMediator>,
        .lossWarning = LossWarningLook{.order = 1,
                                       .name = "ConsecutiveWinWarning",
                                       .text = "Give up now and the chest of your winning run is lost!",
                                       .build = BuildConsecutiveWinLostBlock},
        .remoteRecords = {{"consecutive_win_config"}},
    };
}

}  // namespace game
