/*
 * Leads the player through a fixed list of cells, one passenger at a time. Enabling the object
 * starts the walk, and disabling it gives all remembered slots their clicks back. Each step limits
 * clicks to one slot while LateUpdate keeps the finger over it. A character's move ends the step,
 * and after a short pause the next one begins.
 */
#include "aids/tutorials/TutorialController.h"

#include "board/gameplay/GameplayManager.h"
#include "board/gameplay/Level.h"
#include "board/input/PlayerInputDetector.h"
#include "board/passengers/Passenger.h"
#include "board/slots/Slot.h"
#include "core/hub/GamePlayActions.h"
#include "core/widgets/UIScreenPositionHelper.h"

namespace game {
namespace {

constexpr int kTutorialLevelID = 1;
constexpr float kBetweenStepsSeconds = 0.01f;
constexpr float kPressedScale = 0.9f;
constexpr int kPressLoops = 100;

Ref<GameplayManager> Gameplay() {
    return Service<GameplayManager>();
}

}  // namespace

void TutorialController::OnCreate() {
    ServiceLocator::Add<TutorialController>(this);
    ServiceLocator::Add<IFirstLevelTutorial>(this);
    // A replay of the first level while the finger is still up starts it afresh.
    Hub().OnLevelLoaded.Add(this, [this](int, int levelID, int) {
        if (IsActive() && levelID == kTutorialLevelID) Begin();
    });
}

void TutorialController::OnEnable() {
    Begin();
}

void TutorialController::OnDisable() {
    Gameplay()->OnCharMoved.RemoveAll(this);
    press_.Kill();
    for (const Ref<Slot>& slot : slotsWithCharacterInTop_) {
        if (slot) slot->SetCanClick(true);
    }
    slotsWithCharacterInTop_.clear();
}

void TutorialController::Begin() {
    const Ref<GameplayManager> gameplay = Gameplay();
    // The object can be enabled before a level exists. The OnLevelLoaded handler then calls this
    // again once the first level is there.
    if (!gameplay->level) return;
    // Begin can run again on a replay; a second subscription would advance two steps for one move.
    gameplay->OnCharMoved.RemoveAll(this);
    gameplay->OnCharMoved.Add(this, &TutorialController::OnCharMoved);
    currentTutorialIndex_ = 0;
    slotsWithCharacterInTop_ = gameplay->level->GetSlotsWithCharacterInTop();
    // A restart may fall in the pause between two steps, when the blocker is still up.
    colliderToAvoidClick->SetActive(false);

    press_.Kill();
    finger->SetLocalScale(1);
    // With the default duration of 1, the finger takes 0.5 seconds to shrink to 0.9 and 0.5 to
    // grow back.
    const float half = fingerAnimationDuration / 2;
    fingerImage->sprite = fingerHover;
    const Ref<ui::Image> image = fingerImage;
    press_ = Tween::Sequence(finger)
                 .Append(Tween::Scale(finger, kPressedScale, half))
                 .AppendCallback([image, look = fingerHover] { image->sprite = look; })
                 .Append(Tween::Scale(finger, 1, half))
                 .AppendCallback([image, look = fingerPress] { image->sprite = look; })
                 .Loops(kPressLoops);
    ShowStep();
}

void TutorialController::ShowStep() {
    holderTutorialTapCar->SetActive(true);
    RestrictTapsToStep();
    // Places the finger in this same frame. The holder must already be active, or LateUpdate
    // returns without moving it.
    LateUpdate();
}

Ref<Slot> TutorialController::StepSlot() const {
    const Ref<Level> level = Gameplay()->level;
    if (!level || currentTutorialIndex_ >= int(steps.size())) return {};
    // The grid's first row is the exits' own, so the file's rows lie one below.
    const Vec2Int cell = steps[currentTutorialIndex_];
    // Step {1, 0} thus means grid cell {1, 1}, and step {1, 1} means {1, 2}.
    return level->GetSlotByGridIndex({cell.x, cell.y + 1});
}

void TutorialController::RestrictTapsToStep() {
    const Ref<Slot> target = StepSlot();
    if (slotsWithCharacterInTop_.empty() || !target) return;
    for (const Ref<Slot>& slot : slotsWithCharacterInTop_) slot->SetCanClick(slot == target);
}

void TutorialController::OnCharMoved() {
    colliderToAvoidClick->SetActive(true);
    holderTutorialTapCar->SetActive(false);
    if (currentTutorialIndex_ + 1 >= int(steps.size())) {
        colliderToAvoidClick->SetActive(false);
        // Runs OnDisable, which unsubscribes and makes the slots clickable again. With six steps
        // this happens at index 5, as 5 + 1 reaches 6.
        SetActive(false);
        return;
    }
    Tween::After(this, kBetweenStepsSeconds, [this] {
        colliderToAvoidClick->SetActive(false);
        ++currentTutorialIndex_;
        ShowStep();
    });
}

void TutorialController::LateUpdate() {
    const Ref<Slot> slot = StepSlot();
    if (!slot || !holderTutorialTapCar->IsActive()) return;
    const Ref<Camera> camera = Gameplay()->playerInputDetector->gameplayCamera;
    // Worked out anew at each LateUpdate, so the finger stays on the slot if the camera moves.
    UIScreenPositionHelper::MoveToScreenPosition(finger, camera->WorldToScreen(slot->StandingPosition()));
}

}  // namespace game
