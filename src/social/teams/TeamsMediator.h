#pragma once

#include "Prelude.h"

namespace game {

/// The teams section of the home screen.
/// TODO(teams): it only says that teams are to come.
class TeamsMediator : public Component {
public:
    void ShowTeams() { SetActive(true); }
    void HideTeams() { SetActive(false); }
};

}  // namespace game
