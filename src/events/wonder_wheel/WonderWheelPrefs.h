/*
 * Names the stored values of the wheel's progress, each with its key and, where needed, its own
 * default. The token count stands apart because its default comes from the caller.
 */
#pragma once

#include "Prelude.h"
#include "core/storage/StoredValue.h"

namespace game {

/// The wonder wheel's stored progress. Players' devices hold these keys, odd spellings and all.
class WonderWheelPrefs {
public:
    PREFERENCE(DateTime, WonderWheelEndDate, "wonder_wheel_end_date")
    PREFERENCE(int, CurrentWonderWheelTier, "current_wonder_wheel_tier_")
    PREFERENCE(int, CurrentWonderWheelCollectable, "current_wonder_wheel_collectable_")
    PREFERENCE(int, CurrentWonderWheelConsecutiveWin, "current_wonder_wheel_consecutive_win_")
    PREFERENCE(int, WonderWheelLastClaimedCheckpointIndex, "wonder_wheel_bar_last_claim_checkpoint_index_", -1)
    PREFERENCE(bool, WonderWheelShownIntroduction, "wonder_wheel_shown_introduction_")
    PREFERENCE(bool, WonderWheelTutorialShown, "wonder_wheel_tutorial_shown_")
    static int GetCurrentWonderWheelToken(int startTokenCount);
    static void SetCurrentWonderWheelToken(int count);
    // Expects the same start count that GetCurrentWonderWheelToken is given, as it is stored as
    // the new count.
    static void ResetWonderWheelPrefs(int startTokenCount);
};

}  // namespace game
