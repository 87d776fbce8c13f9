#pragma once

#include "Prelude.h"
#include "core/storage/ProfileData.h"
#include "core/storage/StoredValue.h"

namespace game {

/// The player's stored profile and whether its editor has been shown. Players' devices hold these keys, odd spellings
/// and all.
class ProfilePrefs {
public:
    PREFERENCE(bool, LeaderBoardEditProfileShown, "leaderboard_edit_profile_shown")
    PREFERENCE(bool, EditProfileShown, "edit_profile_shown")
    /// Until one is stored, every read has another name.
    static ProfileData GetProfileData();
    static void SetProfileData(const ProfileData& data);
    /// False also for a stored profile that is malformed; that is logged.
    static bool HasProfileData();
    // Unlike the rest, the owned frames are part of the cloud save.
    static bool GetHasProfileFrame(int frameID);
    static void SetHasProfileFrame(int frameID, bool value);
};

}  // namespace game
