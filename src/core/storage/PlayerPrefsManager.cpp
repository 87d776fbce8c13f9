#include "core/storage/PlayerPrefsManager.h"

#include <fmt/ranges.h>

#include "core/registry/ServiceLocator.h"
#include "core/storage/IStorageAPI.h"
#include "core/util/Text.h"
#include "platform/Device.h"

namespace game {
namespace {

constexpr const char* kLevelConsecutiveCountKey = "level_consecutive_win_count";
constexpr const char* kConsecutiveWinCountKey = "consecutive_win_count";
constexpr const char* kProfileDataKey = "profile_data";
constexpr const char* kProfileFramesKey = "has-profile-frame_";

constexpr int kMaxConsecutiveWinCount = 3;

/// The word "has-profile-frame", then the id of each owned frame.
std::vector<std::string> ProfileFrameParts() {
    return Split(Service<IStorageAPI>()->GetString(kProfileFramesKey), '_');
}

}  // namespace

bool PlayerPrefsManager::D0InterDatetimeHaskey() {
    return Device::Current().Prefs().HasKey(kFirstStartKey);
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
    WriteStored(kConsecutiveWinCountKey, std::clamp(winCount, 0, kMaxConsecutiveWinCount));
}

ProfileData PlayerPrefsManager::GetProfileData() {
    const auto stored = ReadStoredRecord<ProfileData>(kProfileDataKey);
    return stored ? *stored : ProfileData::DefaultConfig();
}

void PlayerPrefsManager::SetProfileData(const ProfileData& data) {
    WriteStored(kProfileDataKey, ToJson(data));
}

bool PlayerPrefsManager::GetHasProfileFrame(int frameID) {
    return std::ranges::count(ProfileFrameParts(), std::to_string(frameID)) > 0;
}

void PlayerPrefsManager::SetHasProfileFrame(int frameID, bool value) {
    if (value && GetHasProfileFrame(frameID)) return;
    std::vector<std::string> parts = ProfileFrameParts();
    if (value) {
        parts.push_back(std::to_string(frameID));
    } else {
        std::erase(parts, std::to_string(frameID));
    }
    Service<IStorageAPI>()->SetString(kProfileFramesKey, fmt::format("{}", fmt::join(parts, "_")));
}

}  // namespace game
