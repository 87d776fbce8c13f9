/*
 * Stores the player's profile as one JSON record and the owned frames as one string of parts
 * joined by underscores. No copy is kept here, so each call goes through the stored value.
 */
#include "social/profile/ProfilePrefs.h"

#include <fmt/ranges.h>

#include "core/registry/ServiceLocator.h"
#include "core/storage/IStorageAPI.h"
#include "core/util/Text.h"

namespace game {
namespace {

constexpr const char* kProfileDataKey = "profile_data";
constexpr const char* kProfileFramesKey = "has-profile-frame_";

/// The word "has-profile-frame", then the id of each owned frame.
std::vector<std::string> ProfileFrameParts() {
    return Split(Service<IStorageAPI>()->GetString(kProfileFramesKey), '_');
}

}  // namespace

ProfileData ProfilePrefs::GetProfileData() {
    const auto stored = ReadStoredRecord<ProfileData>(kProfileDataKey);
    // The default is returned without being stored, so HasProfileData stays false after this read.
    return stored ? *stored : ProfileData::DefaultConfig();
}

void ProfilePrefs::SetProfileData(const ProfileData& data) {
    WriteStored(kProfileDataKey, ToJson(data));
}

bool ProfilePrefs::HasProfileData() {
    return ReadStoredRecord<ProfileData>(kProfileDataKey).has_value();
}

bool ProfilePrefs::GetHasProfileFrame(int frameID) {
    // Whole parts are compared, so owning frame 12 does not count as owning frame 1.
    return std::ranges::count(ProfileFrameParts(), std::to_string(frameID)) > 0;
}

void ProfilePrefs::SetHasProfileFrame(int frameID, bool value) {
    // A frame granted twice is listed once.
    if (value && GetHasProfileFrame(frameID)) return;
    std::vector<std::string> parts = ProfileFrameParts();
    if (value) {
        parts.push_back(std::to_string(frameID));
    } else {
        std::erase(parts, std::to_string(frameID));
    }
    // Must join with the same character that ProfileFrameParts splits on. Adding 5 to
    // "has-profile-frame_1" stores "has-profile-frame_1_5".
    Service<IStorageAPI>()->SetString(kProfileFramesKey, fmt::format("{}", fmt::join(parts, "_")));
}

}  // namespace game
