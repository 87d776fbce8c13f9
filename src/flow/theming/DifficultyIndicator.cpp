/*
 * Picks the banner for a level's difficulty and starts it from a clean state. A banner is reset
 * before it is activated and played, so that one cut short earlier begins again from its first
 * frame.
 */
#include "flow/theming/DifficultyIndicator.h"

#include "core/registry/ServiceLocator.h"
#include "flow/theming/DifficultyUIIndicator.h"
#include "flow/theming/TimerLevelUIIndicator.h"

namespace game {

namespace {

constexpr float kEffectSeconds = 0.9f;
constexpr float kShrinkDelaySeconds = 0.1f;
constexpr float kShrinkSeconds = 0.5f;

// A template, because the timer banner is of another type than the rest and the two are used here
// through the same three calls.
template <class Banner>
void PutAway(const Ref<Banner>& banner) {
    banner->ResetIndicator();
    banner->SetActive(false);
}

template <class Banner>
void Play(const Ref<Banner>& banner) {
    banner->ResetIndicator();
    banner->SetActive(true);
    banner->PlayAnimation();
}

}  // namespace

void DifficultyIndicator::OnCreate() {
    ServiceLocator::Add<DifficultyIndicator>(this);
    for (const auto& banner : {hardIndicator, veryHardIndicator, stageLevelIndicator}) banner->SetActive(false);
    timerLevelIndicator->SetActive(false);
}

void DifficultyIndicator::SetDifficultyIndicator(LevelDifficulty difficulty) {
    ResetDifficultyIndicators();
    switch (difficulty) {
        case LevelDifficulty::Hard: return Play(hardIndicator);
        case LevelDifficulty::VeryHard: return Play(veryHardIndicator);
        // The emblem's clip runs on its own Animator, so it is started next to the banner's own
        // animation.
        case LevelDifficulty::StageLevel: stageSkeletonGraphic->Play(kStageClip); return Play(stageLevelIndicator);
        case LevelDifficulty::TimerLevel: return Play(timerLevelIndicator);
        // These two have no banner, so the reset above is all that happens.
        case LevelDifficulty::Easy:
        case LevelDifficulty::Medium: return;
    }
}

void DifficultyIndicator::ResetDifficultyIndicators() {
    PutAway(hardIndicator);
    PutAway(veryHardIndicator);
}

void DifficultyIndicator::HideIndicatorDelayed(Ref<Animator> player) {
    // The effect plays for 0.9 s, waits 0.1 s once stopped and shrinks for 0.5 s, so it is gone
    // 1.5 s after the call.
    Tween::After(player, kEffectSeconds, [player] {
        player->Stop();
        Tween::Scale(player, 0, kShrinkSeconds).Delay(kShrinkDelaySeconds);
    });
}

}  // namespace game
