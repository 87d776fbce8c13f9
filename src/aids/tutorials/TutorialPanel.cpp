/*
 * Plays walkthroughs as nested routines: a chain awaits its steps one after another, and a step
 * may run a further chain as its branch. Each step dresses the same arrow, hand and text panel,
 * waits for its condition or a tap, then clears the overlay.
 */
#include "aids/tutorials/TutorialPanel.h"

#include "core/registry/ServiceLocator.h"

namespace game {

void TutorialPanel::OnCreate() {
    ServiceLocator::Add<TutorialPanel>(this);
    HideAll();
}

void TutorialPanel::HideAll() {
    SetShown(false);
    for (const Ref<Object>& part : {arrow, hand, panel}) part->SetActive(false);
}

void TutorialPanel::SetShown(bool shown) {
    canvasGroup->SetAlpha(shown ? 1.0f : 0.0f);
    // Alpha only changes the look; the other two flags keep the unseen overlay from taking taps
    // meant for the screen below.
    canvasGroup->interactable = shown;
    canvasGroup->blocksTaps = shown;
}

void TutorialPanel::ShowUITutorial(Tutorial tutorial) {
    if (tutorial.TutorialStepDatas.empty()) return Call(tutorial.OnTutorialComplete);
    HideAll();
    StartRoutine(RunChain(std::move(tutorial.TutorialStepDatas), std::move(tutorial.OnTutorialComplete)));
}

// The steps are taken by value because the routine outlives the call that started it.
Routine TutorialPanel::RunChain(std::vector<TutorialStepData> steps, Action onComplete) {
    for (const TutorialStepData& step : steps) co_await StartRoutine(RunStep(step));
    Call(onComplete);
}

Routine TutorialPanel::RunStep(TutorialStepData step) {
    if (step.Delay > 0) co_await Seconds(step.Delay);
    // Cleared after the delay, so a tap made during it does not end the step.
    bgButtonClicked_ = false;
    const bool hasTargets = !step.TutorialObjects.empty() || step.ArrowTarget || step.HandTarget || step.PanelTarget;
    SetShown(hasTargets);
    LiftedElements lifted;
    lifted.Lift(step.TutorialObjects, tutorialObjectsParent);
    Point(arrow, step.ArrowTarget, step.ArrowOffset, step.ArrowRotation);
    Point(hand, step.HandTarget, step.HandOffset, step.HandRotation);
    panelText->SetText(step.PanelText);
    Point(panel, step.PanelTarget, step.PanelOffset, 0);
    if (step.PanelTarget) panel->rect->sizeDelta.x = step.PanelWidth;

    const std::shared_ptr<ConditionalTutorial> branch = step.ConditionalTutorial;
    const bool hasBranchCondition = branch && branch->Condition;
    // A step with neither condition nor branch waits for a tap. A branch with a condition waits
    // for a tap or for that condition. A branch without one waits for nothing, and its walkthrough
    // is not taken.
    const bool waitsForTap = !step.NextStepCondition && (!branch || hasBranchCondition);
    if (waitsForTap) {
        // Drops the handler that an earlier step added, so they don't pile up.
        bgButton->onClick.Clear();
        bgButton->onClick.Add(this, [this] { bgButtonClicked_ = true; });
    }
    if (step.NextStepCondition || waitsForTap) {
        co_await Until([this, &step, hasBranchCondition, branch] {
            const bool done = step.NextStepCondition ? step.NextStepCondition() : bgButtonClicked_;
            return done || (hasBranchCondition && branch->Condition());
        });
    }

    if (hasBranchCondition && branch->Condition()) {
        Leave(step, lifted);
        co_await StartRoutine(RunChain(branch->Tutorial.TutorialStepDatas, branch->Tutorial.OnTutorialComplete));
    }
    Leave(step, lifted);
}

void TutorialPanel::Leave(const TutorialStepData& step, LiftedElements& lifted) {
    lifted.PutBack();
    Call(step.OnStepComplete);
    SetShown(false);
}

void TutorialPanel::Point(const Ref<Object>& pointer, const Ref<Object>& target, Vec2 offset, float rotation) {
    pointer->SetActive(bool(target));
    if (!target) return;
    pointer->SetPosition(target->Position());
    // The offset counts from the target, so it must come after SetPosition, which would overwrite
    // it.
    pointer->SetAnchoredPosition(pointer->AnchoredPosition() + offset);
    pointer->SetLocalEuler({0, 0, rotation});
}

}  // namespace game
