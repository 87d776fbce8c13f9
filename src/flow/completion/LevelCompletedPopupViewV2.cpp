/*
 * Stages the reveal of a won level: background, burst of effects, unlock bar, coin count, then the
 * two buttons. Render arms the claim and starts the Reveal coroutine, while ShowPopup starts the
 * same coroutine by itself. Reveal first returns the nodes to their hidden state, so it can be run
 * again on the same popup. The buttons are bound late in the sequence, and either one can end the
 * claim while the count is still running.
 */
#include "flow/completion/LevelCompletedPopupViewV2.h"

#include "core/hub/GamePlayActions.h"
#include "flow/completion/CircularBonusManager.h"
#include "flow/completion/UnlockProgressBarController.h"

namespace game {

namespace {

constexpr float kBackgroundSeconds = 0.3f;
constexpr float kBackgroundWaitSeconds = 0.35f;
constexpr float kBurstSeconds = 0.4f;
constexpr float kBarSeconds = 0.2f;
constexpr float kCoinSeconds = 0.2f;
constexpr float kCountSeconds = 1;
constexpr float kButtonSeconds = 0.35f;
constexpr float kButtonGapSeconds = 0.15f;

void ScaleIn(const Ref<Object>& node, float seconds) {
    Tween::Scale(node, 1, seconds).Ease(Ease::InOutSine);
}

}  // namespace

LevelDifficultyCompletedItems& LevelCompletedPopupViewV2::ItemsOf(LevelDifficulty difficulty) {
    if (difficulty == LevelDifficulty::Hard) return hardLevelCompletedItems;
    if (difficulty == LevelDifficulty::VeryHard) return veryHardLevelCompletedItems;
    // Every difficulty other than Hard and VeryHard shares the normal look.
    return normalLevelCompletedItems;
}

void LevelCompletedPopupViewV2::Render(const LevelCompletedPopupViewModel& viewModel, Action onBaseRewardRequested,
                                       std::function<void(float)> onMultiplierRewardRequested) {
    SetCallbacks(std::move(onBaseRewardRequested), std::move(onMultiplierRewardRequested));
    Show({});
    // Two reveals at once would scale and switch the same nodes against each other, so the earlier
    // one is stopped first.
    reveal_.Stop();
    reveal_ = StartRoutine(Reveal(viewModel, viewModel.Difficulty));
    Hub().OnLevelWinPopupShown.Raise();
}

void LevelCompletedPopupViewV2::ShowPopup(int reward, LevelDifficulty difficulty) {
    reveal_.Stop();
    // Callbacks and the claim flag are left as they were. `IsBaseGame` keeps its default of true,
    // so the preview goes through the unlock bar step as a real win does.
    reveal_ = StartRoutine(Reveal({.BaseReward = reward, .DelayDecline = 1}, difficulty));
}

Routine LevelCompletedPopupViewV2::Reveal(LevelCompletedPopupViewModel viewModel, LevelDifficulty difficulty) {
    for (LevelDifficultyCompletedItems* items :
         {&normalLevelCompletedItems, &hardLevelCompletedItems, &veryHardLevelCompletedItems}) {
        items->Parent->SetActive(false);
    }
    const int look = difficulty == LevelDifficulty::Hard ? 1 : difficulty == LevelDifficulty::VeryHard ? 2 : 0;
    for (size_t i = 0; i < coinImages.size(); ++i) coinImages[i]->SetActive(int(i) == look);
    // The authored width is read once, with 0 meaning not read yet. Scaling from it keeps repeated
    // reveals from compounding: a width of 100 becomes 200 for Hard and 300 for VeryHard every
    // time.
    if (coinParticleWidth_ == 0) coinParticleWidth_ = coinParticle->settings.area.x;
    coinParticle->settings.area.x = coinParticleWidth_ * float(look + 1);
    // The later steps scale these nodes up to 1, so they have to start from 0 on a repeated
    // showing too.
    for (const Ref<Object>& node : {unlockProgressBarController->view->SceneObject(), coinImage->Parent(),
                                    continueButton->SceneObject(), rewardedButton->SceneObject()}) {
        node->SetLocalScale(0);
    }

    const bool newHolder = levelCompletedConfigs.LevelCompletedNewMultipleHolder;
    // Asked before the first wait, so the flag is settled before either button can start a claim
    // that leads to TryRenderUnlockPopup.
    showUnlockProgressBarPopup_ = unlockProgressBarController->TryToRenderPopup(false, newHolder);
    const bool canRenderBar = unlockProgressBarController->CanRenderView();

    LevelDifficultyCompletedItems& items = ItemsOf(difficulty);
    items.BGImage->SetAlpha(0);
    items.Fireworks->SetActive(false);
    for (const Ref<ParticleSystem>& effect : items.OtherParticles) {
        effect->SetActive(false);
        effect->SceneObject()->Parent()->SetLocalScale(0);
    }
    const Ref<Object> titleParent = items.Title->Parent();
    titleParent->SetAnchoredPosition(
        {titleParent->AnchoredPosition().x, canRenderBar ? titleYWithBar : titleYWithoutBar});
    items.Particle->SetActive(false);
    items.Particle->SetLocalScale(0);
    items.Title->SetLocalScale(0);
    items.Parent->SetActive(true);
    Tween::Fade(items.BGImage, 1, kBackgroundSeconds).Ease(Ease::OutSine);
    // Leaves 0.05 seconds after the 0.3 second fade before the effects start.
    co_await Seconds(kBackgroundWaitSeconds);

    items.Fireworks->SetActive(true);
    items.Fireworks->Play();
    for (const Ref<ParticleSystem>& effect : items.OtherParticles) {
        effect->SetActive(true);
        ScaleIn(effect->SceneObject()->Parent(), kBurstSeconds);
        effect->Play();
    }
    items.Particle->SetActive(true);
    ScaleIn(items.Particle, kBurstSeconds);
    ScaleIn(items.Title, kBurstSeconds);
    co_await Seconds(kBurstSeconds);

    if (viewModel.IsBaseGame) {
        if (canRenderBar) {
            unlockProgressBarController->RenderView();
            ScaleIn(unlockProgressBarController->view->SceneObject(), kBarSeconds);
            co_await Seconds(kBarSeconds);
        } else {
            unlockProgressBarController->CloseView();
        }
    } else {
        unlockProgressBarController->DisableUnlockProgressBar(false, newHolder);
    }

    ScaleIn(coinImage->Parent(), kCoinSeconds);
    const Ref<ui::Text> counter = coinText;
    counter->SetText("0");
    // The cast drops the fraction, so a reward of 25 shows 24 until the value reaches 25 at the
    // end. The coroutine does not wait for this count.
    Tween::Value(this, 0.0f, float(viewModel.BaseReward), kCountSeconds, [counter](float value) {
        counter->SetText(std::to_string(int(value)));
    }).Ease(Ease::OutSine);
    ScaleIn(continueButton->SceneObject(), kButtonSeconds);
    continueButton->RenderWithText("Continue", [this] { RequestBase(); });
    // Rendering comes after the claim flag may have been set, so the button's state is matched to
    // it.
    if (isClaimed_) continueButton->DisableButton();
    co_await Seconds(kButtonGapSeconds);

    // One local copy feeds both the caption and the claim, so the player gets the factor that was
    // shown.
    const float multiplier = levelCompletedConfigs.LevelCompletedNewMultipleValue;
    ScaleIn(rewardedButton->SceneObject(), kButtonSeconds);
    rewardedButton->RenderWithText(MultiplierText(multiplier), [this, multiplier] { RequestMultiplier(multiplier); });
    // Continue is already live during the 0.15 second gap; a tap there has used the claim before
    // this button is rendered.
    if (isClaimed_) rewardedButton->DisableButton();
}

void LevelCompletedPopupViewV2::DisableButtons() {
    continueButton->DisableButton();
    rewardedButton->DisableButton();
}

}  // namespace game
