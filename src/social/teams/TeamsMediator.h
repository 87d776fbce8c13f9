#pragma once

#include "Prelude.h"

namespace game {

/// The teams section of the home screen. The game has no teams screen yet (the client in `Teams.h` has no caller), so
/// the page is an empty one that says they are coming.
class TeamsMediator : public Component {
public:
    void ShowTeams() { SetActive(true); }
    void HideTeams() { SetActive(false); }
};

}  // namespace game
