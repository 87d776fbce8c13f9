/*
 * Plays a banner as one timed routine: input off, dim, title and sparks, a pause, fade out, input
 * on. ResetIndicator sets the state the routine starts from, so it has to come before
 * PlayAnimation. The tweens aren't awaited; the waits between them set the rhythm, 2.75 s in all.
 */
#include "flow/theming/DifficultyUIIndicator.h"

#include "board/gameplay/PendingWork.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"

namespace game {

namespace {

constexpr float kLeadInSeconds = 0.25f;
constexpr float kDimSeconds = 0.4f;
constexpr float kBeforeTitleSeconds = 0.15f;
// Growing may take as long as the two waits that follow it, 0.5 + 1 = 1.5 s; beyond that the fade
// would start on a title still growing.
constexpr float kGrowSeconds = 1.35f;
constexpr float kBeforeSparksSeconds = 0.5f;
constexpr float kHoldSeconds = 1;
constexpr float kFadeSeconds = 0.5f;
constexpr float kBetweenFadesSeconds = 0.25f;
constexpr float kLeadOutSeconds = 0.6f;

void Ignite(const Ref<ParticleSystem>& particles) {
    particles->SetActive(true);
    particles->Play();
}

}  // namespace

void DifficultyUIIndicator::ResetIndicator() {
    // The level before may have been left while its banner played.
    SceneObject()->EndWork();
    bg->SetAlpha(0);
    for (const Ref<Object>& part : GrowingParts()) part->SetLocalScale(0);
    for (const auto& particles : {fireParticle, sparkleParticle, particle2}) particles->SetActive(false);
}

void DifficultyUIIndicator::PlayAnimation() {
    SetActive(true);
    // The last run faded this group to 0, and ResetIndicator doesn't bring it back.
    canvasGroup->SetAlpha(1);
    Pending(StartRoutine(Animate()));
}

Routine DifficultyUIIndicator::Animate() {
    Hub().OnUpdatePlayerInput.Raise(false);
    co_await Seconds(kLeadInSeconds);

    Tween::Fade(bg, 1, kDimSeconds).Ease(Ease::OutCirc);
    // Shorter than the 0.4 s dimming, so the title begins to grow while the screen is still
    // darkening.
    co_await Seconds(kBeforeTitleSeconds);
    for (const Ref<Object>& part : GrowingParts()) Tween::Scale(part, 1, kGrowSeconds).Ease(Ease::OutCirc);
    Ignite(particle2);
    co_await Seconds(kBeforeSparksSeconds);
    Ignite(fireParticle);
    Ignite(sparkleParticle);
    co_await Seconds(kHoldSeconds);

    Tween::Fade(bg, 0, kFadeSeconds).Ease(Ease::InCirc);
    co_await Seconds(kBetweenFadesSeconds);
    Tween::Fade(canvasGroup, 0, kFadeSeconds).Ease(Ease::InCirc);
    // The group's fade takes 0.5 s of these 0.6 s, so the banner is invisible before it is
    // switched off.
    co_await Seconds(kLeadOutSeconds);

    // Raised after the fade, so a timed level's own animation doesn't run beneath this banner.
    if (Service<ILevelBasedGameplayAPI>()->GetDurationByLevel() > 0) Hub().OnTimerLevelAnimationStarted.Raise();
    SetActive(false);
    Hub().OnUpdatePlayerInput.Raise(true);
}

}  // namespace game
