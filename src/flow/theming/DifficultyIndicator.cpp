#include "flow/theming/DifficultyIndicator.h"

#include "core/registry/ServiceLocator.h"
#include "flow/theming/DifficultyUIIndicator.h"
#include "flow/theming/TimerLevelUIIndicator.h"

namespace game {

namespace {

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
        case LevelDifficulty::StageLevel: stageSkeletonGraphic->Play(kStageClip); return Play(stageLevelIndicator);
        case LevelDifficulty::TimerLevel: return Play(timerLevelIndicator);
        case LevelDifficulty::Easy:
        case LevelDifficulty::Medium: return;
    }
}

void DifficultyIndicator::ResetDifficultyIndicators() {
    PutAway(hardIndicator);
    PutAway(veryHardIndicator);
}

}  // namespace game
