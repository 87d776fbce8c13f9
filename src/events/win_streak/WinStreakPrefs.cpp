/*
 * Keeps the first-win flag, which can only be turned on here, and puts an edition's stored
 * progress back to its start.
 */
#include "events/win_streak/WinStreakPrefs.h"

namespace game {
namespace {

constexpr const char* kFirstWinForcelandedKey = "win_streak_v2_first_win_forcelanded";

}  // namespace

bool WinStreakPrefs::GetWinStreakFirstWinForcelanded() {
    return ReadStored(kFirstWinForcelandedKey, false);
}

void WinStreakPrefs::SetWinStreakFirstWinForcelanded() {
    WriteStored(kFirstWinForcelandedKey, true);
}

void WinStreakPrefs::ResetWinStreakPrefs(int maxStreakCount) {
    SetWinStreakCurrentTier(0);
    SetWinStreakEndDate(DateTime::MinValue());
    SetWinStreakShownFinished(false);
    SetWinStreakFirstTimeForcelanded(false);
    // The bound is inclusive because the final tier's index equals the maximum: with 50, the flags
    // 0 to 50 are cleared.
    for (int tier = 0; tier <= maxStreakCount; ++tier) SetWinStreakTierClaimed(tier, false);
}

}  // namespace game
