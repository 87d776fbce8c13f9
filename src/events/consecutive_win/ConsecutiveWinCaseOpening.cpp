/*
 * Keeps the count of wins in a row and plays the case that pays it out. CountLevel writes the
 * count to the player's prefs, HasCase tells whether there is anything to open, and Show and
 * PlayAnim both run the Open routine. Open is one timed sequence of case, smoke, burst, flying
 * icons and disappearance, and calls the caller back after the panel is hidden again.
 */
#include "events/consecutive_win/ConsecutiveWinCaseOpening.h"

#include "board/gameplay/PendingWork.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/config/RemoteValues.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/PlayerPrefsManager.h"
#include "events/consecutive_win/ConsecutiveWinCaseView.h"
#include "events/consecutive_win/ConsecutiveWinConfig.h"

namespace game {

// Uses panel and background at once, so both must be assigned before this runs.
void ConsecutiveWinCaseOpening::OnCreate() {
    ServiceLocator::Add<ConsecutiveWinCaseOpening>(this);
    ServiceLocator::Add<IWinRunCase>(this);
    panel->SetActive(false);
    // The backdrop darkens the board only once the case has burst open.
    background->SetActive(false);
}

bool ConsecutiveWinCaseOpening::IsRunActive() const {
    const auto config = RemoteValues::ConsecutiveWinConfig();
    return config->IsActive && Service<ILevelBasedGameplayAPI>()->CurrentLevel() >= config->UnlockLevel;
}

bool ConsecutiveWinCaseOpening::HasCase() const {
    return IsRunActive() && PlayerPrefsManager::GetConsecutiveWinCount() > 0;
}

void ConsecutiveWinCaseOpening::CountLevel(bool isWin) {
    // While the run is off or not yet unlocked the stored count stays as it was; a loss then does
    // not clear it.
    if (!IsRunActive()) return;
    // The stored count has no cap: a win at 3 stores 4, and Open clamps it back to 3 for showing.
    PlayerPrefsManager::SetConsecutiveWinCount(isWin ? PlayerPrefsManager::GetConsecutiveWinCount() + 1 : 0);
}

void ConsecutiveWinCaseOpening::Show(Action onComplete) {
    // The count is read now and passed by value, so a change to the stored one does not affect an
    // opening under way.
    Pending(StartRoutine(Open(PlayerPrefsManager::GetConsecutiveWinCount(), std::move(onComplete))));
}

void ConsecutiveWinCaseOpening::PlayAnim(int count) {
    StartRoutine(Open(count, {}));
}

Routine ConsecutiveWinCaseOpening::Open(int count, Action onComplete) {
    // Keeps both lookups below in range: 0 opens as 1 and 5 as 3. Tints are indexed by count,
    // reward groups by count - 1.
    count = std::clamp(count, 1, ConsecutiveWinConstants::MaxConsecutiveWinCount);
    const std::vector<int> order = RemoteValues::ConsecutiveWinConfig()->PowerUpOrder;
    co_await Seconds(0.2f);

    panel->SetActive(true);
    caseImage->color = caseTints.at(size_t(count));
    const float open = caseAnimator->Length("Open");
    const float disappear = caseAnimator->Length("Disappear");
    caseAnimator->Play("Open");
    // The waits are shares of the clip's length: for a clip of 1 second the smoke starts at 0.125
    // and the burst at 0.575.
    co_await Seconds(open * 0.125f);
    for (const Ref<ParticleSystem>& smoke : smokes) smoke->Play();
    co_await Seconds(open * 0.45f);

    rewardBurst->Play();
    background->SetActive(true);
    // The group of an earlier opening is still switched on, as the end of this routine hides just
    // the panel around it.
    for (const RewardReferences& group : rewardGroups) group.RewardsParent->SetActive(false);
    const RewardReferences& group = rewardGroups.at(size_t(count - 1));
    for (size_t k = 0; k < group.RewardImages.size(); ++k) {
        // Transparent before the parent is shown, so that each icon appears at its own turn in the
        // loop below.
        group.RewardImages[k]->color = kWhite.WithAlpha(0);
        group.RewardImages[k]->sprite = PowerUpIcon(k < order.size() ? order[k] : 0);
    }
    co_await Seconds(0.075f);

    group.RewardsParent->SetActive(true);
    for (size_t j = 0; j < group.RewardImages.size(); ++j) {
        const Ref<ui::Image> icon = group.RewardImages[j];
        const Ref<Object> node = icon->SceneObject();
        const Vec2 start = node->AnchoredPosition();
        const Vec2 target = group.RewardTargetPositions.at(j);
        Tween::Value(node, start, target, 1.5f, [node](Vec2 at) {
            node->SetAnchoredPosition(at);
        }).Ease(Ease::OutQuint);
        Tween::Fade(icon, 1, 0.15f).Ease(Ease::Linear);
        // The fade ends at 1 + 0.5 seconds, together with the 1.5 second flight. The icon then
        // goes back to its start, because the next opening reads its start from the icon's current
        // position.
        Tween::Fade(icon, 0, 0.5f).Ease(Ease::Linear).Delay(1).OnComplete([node, start] {
            if (node) node->SetAnchoredPosition(start);
        });
        co_await Seconds(0.05f);
    }

    // With the 0.05 after the last icon this makes 1.3 seconds, so the case begins to vanish while
    // that icon is still fading.
    co_await Seconds(1.25f);
    caseAnimator->Play("Disappear");
    co_await Seconds(disappear);
    for (const Ref<ParticleSystem>& smoke : smokes) smoke->Stop();
    background->SetActive(false);
    rewardBurst->Stop();
    panel->SetActive(false);
    Call(onComplete);
}

}  // namespace game
