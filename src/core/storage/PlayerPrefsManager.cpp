/*
 * Keeps two separate counters in the preference store, one that grows by one at a time until reset
 * and one held to a small range; both read as zero until first written.
 */
#include "core/storage/PlayerPrefsManager.h"

namespace game {
namespace {

constexpr const char* kLevelConsecutiveCountKey = "level_consecutive_win_count";
constexpr const char* kConsecutiveWinCountKey = "consecutive_win_count";

constexpr int kMaxConsecutiveWinCount = 3;

}  // namespace

bool PlayerPrefsManager::D0InterDatetimeHaskey() {
    return IsStored(kFirstStartKey);
}

int PlayerPrefsManager::GetLevelConsecutiveCount() {
    return ReadStored(kLevelConsecutiveCountKey, 0);
}

void PlayerPrefsManager::SetLevelConsecutiveCount() {
    WriteStored(kLevelConsecutiveCountKey, GetLevelConsecutiveCount() + 1);
}

void PlayerPrefsManager::ResetLevelConsecutiveCount() {
    WriteStored(kLevelConsecutiveCountKey, 0);
}

int PlayerPrefsManager::GetConsecutiveWinCount() {
    return ReadStored(kConsecutiveWinCountKey, 0);
}

void PlayerPrefsManager::SetConsecutiveWinCount(int winCount) {
    // Only writing clamps: 5 is stored as 3 and -1 as 0, while a value already in the store is
    // read back as it stands.
    WriteStored(kConsecutiveWinCountKey, std::clamp(winCount, 0, kMaxConsecutiveWinCount));
}

}  // namespace game
