/*
 * Decides when the streak's home button is wanted and keeps its badge, tier texts and win
 * animation in step with the stored progress. Initialize hands the shared home button two
 * callbacks, one for visibility and one for the badge, and later calls of it do nothing. Until
 * then manager_ is null, so ShowButton hides the button and the badge and text updates return
 * early.
 */
#include "events/win_streak/WinStreakMainButton.h"

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/time/RemainingTimeText.h"
#include "events/win_streak/WinStreakManager.h"
#include "events/win_streak/WinStreakPrefs.h"
#include "events/win_streak/WinStreakTier.h"
#include "flow/launchpad/EventHomeButton.h"

namespace game {

void WinStreakMainButton::Initialize(Ref<WinStreakManager> manager, std::function<bool()> onClick) {
    if (std::exchange(initialized_, true)) return;
    manager_ = std::move(manager);
    home->OnTap(std::move(onClick));
    plusStart_ = plus->AnchoredPosition();
    Hub().OnLaunchPadVisible.Add(this, [this](bool) { plusEffect->Stop(); });
    home->Run("win_streak_main_panel_main", manager_->EndDate(), manager_->Entry()->UseLocalTime,
              {.wanted = [this] { return Wanted(); },
               .update = [this] { CheckExclamationMark(); },
               .outlastsCountdown = true});
    finishedLabel->SetActive(false);
    SetCurrentTierText();
}

void WinStreakMainButton::ShowButton() {
    if (!manager_) return SetActive(false);
    home->Refresh();
}

bool WinStreakMainButton::Wanted() const {
    const int level = Service<ILevelBasedGameplayAPI>()->CurrentLevel();
    const int tier = manager_->StoredTier();
    const bool reached = level >= manager_->StartLevel();
    // With a top tier of 20 this holds for tiers 1 to 19: a streak at 0 or at the top leaves no
    // open climb to show after the end.
    const bool closedWithProgress = reached && !manager_->IsEventActiveInTime() && tier >= 1 &&
                                    tier <= manager_->Config().MaxStreakCount - 1 &&
                                    !WinStreakPrefs::GetWinStreakShownFinished();
    const bool chestsWait = reached && manager_->IsEventActiveInTime() && GetUnclaimedRewardCount() > 0;
    return closedWithProgress || chestsWait || manager_->IsWinStreakActive();
}

int WinStreakMainButton::GetUnclaimedRewardCount() const {
    int count = 0;
    // Starts from the clamped tier because the stored one can be a step above the top, and
    // includes tier 0, which may be a checkpoint too.
    for (int tier = manager_->ClampedTier(); tier >= 0; --tier) {
        if (manager_->Config().CheckpointAt(tier) && !WinStreakPrefs::GetWinStreakTierClaimed(tier)) ++count;
    }
    return count;
}

void WinStreakMainButton::CheckExclamationMark() {
    if (!manager_) return;
    const int count = GetUnclaimedRewardCount();
    home->SetBadge(count > 0, count);
}

void WinStreakMainButton::SetCurrentTierText() {
    if (!manager_) return;
    for (const Ref<ui::Text>& text : tierTexts) text->SetText(fmt::to_string(manager_->ClampedTier()));
}

Routine WinStreakMainButton::PlusAnim(bool isLevelWin) {
    if (!isLevelWin) {
        CheckExclamationMark();
        co_return;
    }
    plus->SetActive(true);
    // The last run left the plus at plusTarget, so it goes back to the position saved in
    // Initialize.
    plus->SetAnchoredPosition(plusStart_);
    plus->SetLocalScale(0);
    Tween::Scale(plus, 1, 0.5f).Ease(Ease::InOutSine);
    co_await Seconds(0.6f);
    Tween::Scale(plus, Vec3(2, 1, 1), 0.15f).Ease(Ease::OutSine).Delay(0.275f);
    Tween::Move(plus, plusTarget->Position(), 0.4f).Ease(Ease::InBack);
    co_await Seconds(0.4f);
    plus->SetActive(false);
    plusEffect->Play();
    // Badge and tier change only now, when the plus has landed. A win takes 0.6 + 0.4 + 0.5 + 0.25
    // = 1.75 seconds in all, and anything else returns at once.
    CheckExclamationMark();
    SetCurrentTierText();
    co_await Seconds(0.5f);
    plusEffect->Stop();
    co_await Seconds(0.25f);
}

void WinStreakMainButton::OnTimeFinished() {
    home->countdown->SetActive(false);
    finishedLabel->SetActive(true);
}

}  // namespace game
