#pragma once
// The developers' cheat panel and the button that opens it, both there only while the developer gate is open.

#include "Prelude.h"

namespace game {

class CheatLevelLoader;
class CheatLevelSelectionController;

class CheatManager : public Component {
public:
    /// Shows the cheat button by the developer gate; with the gate open, starts the in-app debug panel too.
    void Initialize();
    void SetCheatButton(bool cheatsEnabled);
    void ShowPanel(bool show);
    /// Moves the level to the first past the end game's ordered and new levels, when the end game is on.
    void EnterEndGame();

    Ref<ui::Group> cheatPanelGroup;
    Ref<ui::Button> cheatButton;
    Ref<ui::Button> closeButton;
    /// Hidden while the home screen is shown: the cheats act on the board.
    Ref<Object> buttonHolder;
    Ref<CheatLevelLoader> cheatLevelLoader;
    Ref<CheatLevelSelectionController> levelSelection;

private:
    void OnCreate() override;
    void Start() override { Initialize(); }
};

}  // namespace game
