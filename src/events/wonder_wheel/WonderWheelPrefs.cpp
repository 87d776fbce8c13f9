/*
 * Reads and writes the stored token count, whose default is handed in by the caller, and puts a
 * wheel's progress back to its start.
 */
#include "events/wonder_wheel/WonderWheelPrefs.h"

namespace game {
namespace {

constexpr const char* kWonderWheelTokenKey = "current_wonder_wheel_token_";

}  // namespace

int WonderWheelPrefs::GetCurrentWonderWheelToken(int startTokenCount) {
    return ReadStored(kWonderWheelTokenKey, startTokenCount);
}

void WonderWheelPrefs::SetCurrentWonderWheelToken(int count) {
    WriteStored(kWonderWheelTokenKey, count);
}

// The tutorial flag is not written here, so it outlives a reset. Index -1 stands for no checkpoint
// claimed, since 0 is the first.
void WonderWheelPrefs::ResetWonderWheelPrefs(int startTokenCount) {
    SetWonderWheelEndDate(DateTime::MinValue());
    SetCurrentWonderWheelTier(0);
    SetWonderWheelLastClaimedCheckpointIndex(-1);
    SetCurrentWonderWheelCollectable(0);
    SetCurrentWonderWheelToken(startTokenCount);
    SetCurrentWonderWheelConsecutiveWin(0);
    SetWonderWheelShownIntroduction(false);
}

}  // namespace game
