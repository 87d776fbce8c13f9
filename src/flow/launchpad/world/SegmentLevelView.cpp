/*
 * Shows one level's number, status and difficulty by switching prepared objects on and off. Render
 * works from the model, while SetCurrent keeps isCurrent_, which Render reads to decide on the
 * flowers.
 */
#include "flow/launchpad/world/SegmentLevelView.h"

#include "flow/launchpad/world/GoldenLevelTooltip.h"

namespace game {

namespace {

constexpr float kCapPopSeconds = 0.4f;

void RenderFeedback(const SegmentLevelView::Feedback& feedback, bool applies, bool play) {
    feedback.cap->SetActive(applies);
    // Restores full size first, since a reused marker may have been left part-way through a pop.
    // With play set, the cap then grows from 0 and the burst fires.
    feedback.cap->SetLocalScale(SegmentLevelView::kCapScale);
    if (!applies || !play) return;
    feedback.cap->SetLocalScale(0);
    Tween::Scale(feedback.cap, SegmentLevelView::kCapScale, kCapPopSeconds).Ease(Ease::OutBack);
    feedback.burst->Play();
}

}  // namespace

void SegmentLevelView::Render(const SegmentLevelModel& model, bool playFeedback) {
    const bool isUnlocked = model.status == SegmentLevelStatus::Unlocked;
    const bool isGolden = model.status == SegmentLevelStatus::Golden;

    levelText->SetText(std::to_string(model.level));
    levelObject->SetActive(true);
    // Flowers stand at unlocked levels other than the current one.
    unlockedObject->SetActive(isUnlocked && !isCurrent_);
    goldenObject->SetActive(isGolden);
    RenderFeedback(levelUnlockedFeedback, isUnlocked, playFeedback);
    RenderFeedback(levelGoldenFeedback, isGolden, playFeedback);
    if (isGolden) goldenLevelTooltip->TryShowTooltip();
    for (const auto& [difficulty, object] : difficultyObjects) object->SetActive(difficulty == model.difficulty);
}

void SegmentLevelView::SetCurrent(bool isCurrent) {
    isCurrent_ = isCurrent;
    particlePulse->SetActive(isCurrent);
    // Hidden in both cases; they come back at the next Render if the status calls for them, so
    // call this before Render.
    unlockedObject->SetActive(false);
}

}  // namespace game
