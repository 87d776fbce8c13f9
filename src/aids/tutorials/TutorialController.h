#pragma once

#include "Prelude.h"
#include "board/gameplay/IFirstLevelTutorial.h"
#include "core/registry/ServiceLocator.h"

namespace game {

class Slot;

/// The finger that teaches the first level: it points at one passenger after another, and only the one it points
/// at can be tapped. The board shows its object for that level and hides it for every other.
class TutorialController : public Component, public IFirstLevelTutorial {
public:
    /// The cells of the level file that the finger points at, in order; together they hold every passenger.
    std::vector<Vec2Int> steps;
    Ref<Object> holderTutorialTapCar;
    Ref<Object> finger;
    /// The finger's picture: it shows `fingerHover` once it has pressed down and `fingerPress` once it is back up, so
    /// that from the second press on it looks pressed on the way down and lifted on the way up.
    Ref<ui::Image> fingerImage;
    std::string fingerHover;
    std::string fingerPress;
    /// Catches the taps that come between two steps.
    Ref<Object> colliderToAvoidClick;
    float fingerAnimationDuration = 1;

    int CurrentStep() const { return currentTutorialIndex_; }
    void SetShown(bool shown) override { SetActive(shown); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Begin();
    void OnCharMoved();
    void ShowStep();
    /// Lets taps through to the step's passenger alone.
    void RestrictTapsToStep();
    Ref<Slot> StepSlot() const;

    int currentTutorialIndex_ = 0;
    std::vector<Ref<Slot>> slotsWithCharacterInTop_;
    Tween press_;
};

}  // namespace game
