#pragma once

#include "Prelude.h"
#include "aids/boosters/BoosterType.h"

namespace game {

/// Whether a booster has been introduced: its stored flag, or any use of it.
namespace booster_tutorial {
bool GetTutorialDone(BoosterType type);
void SetTutorialDone(BoosterType type, bool isDone);
int GetTapCount(BoosterType type);
}  // namespace booster_tutorial

/// One booster's introduction: a popup that says what it does, with a claim button.
class BoosterTutorialPopup : public Component {
public:
    void ShowTutorial();
    void Claim();

    BoosterType boosterType = BoosterType::Undo;
    Ref<ui::Button> claimButton;
    Ref<ui::Text> claimButtonCounter;
    Ref<ui::Text> title;
    Ref<ui::Text> description;
    Ref<ui::Image> icon;
    /// The extra-tiles picture, and where it sits, when each use opens a single tile.
    std::string singleTileIcon;
    Vec2 singleTileIconPosition{0};
    Vec2 singleTileIconSize{0};

private:
    void OnCreate() override;
};

/// Introduces, at a level's start, the first booster that has just become usable and was never used.
class BoosterTutorialController : public Component {
public:
    void CheckForTutorials();
    /// An introduction is up, waiting to be claimed.
    bool IsShowing() const;

    /// In booster order.
    std::vector<Ref<BoosterTutorialPopup>> tutorials;

private:
    void OnCreate() override;
    void Start() override;
};

}  // namespace game
