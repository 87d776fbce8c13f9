#pragma once

#include "Prelude.h"

namespace game {

class ProfileEditPanelController;
class ProfileView;

/// Builds the top bar's profile button and the edit panel, hidden: the frames layout when the remote frames switch
/// is on, the plain one otherwise.
void InstallProfileEdit(Ref<ProfileEditPanelController> panel, Ref<ProfileView> view);

}  // namespace game
