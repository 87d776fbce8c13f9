#pragma once

#include "Prelude.h"

namespace game {

/// The teams section of the home screen. The social server holds no teams, so the page is an empty one that says
/// they are coming.
class TeamsMediator : public Component {
public:
    void ShowTeams() { SetActive(true); }
    void HideTeams() { SetActive(false); }
};

}  // namespace game
