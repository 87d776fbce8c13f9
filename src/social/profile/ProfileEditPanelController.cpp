#include "social/profile/ProfileEditPanelController.h"

#include "core/hub/GamePlayActions.h"
#include "core/run/Run.h"
#include "core/storage/PlayerPrefsManager.h"

namespace game {
namespace {

constexpr int kChangeFrames = 3;

}  // namespace

void ProfileEditPanelController::ChangeAndSaveFrame(int id) {
    ProfileData profile = PlayerPrefsManager::GetProfileData();
    profile.frameID = id;
    PlayerPrefsManager::SetProfileData(profile);
    Run::AfterFrame([] { Hub().OnProfileImageChanged.Raise(); }, kChangeFrames);
}

}  // namespace game
