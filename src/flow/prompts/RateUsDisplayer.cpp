#include "flow/prompts/RateUsDisplayer.h"

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/config/IConfigAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/StoredValue.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "flow/prompts/RateUsDialog.h"

namespace game {

namespace {

constexpr std::string_view kShownKey = "IS_RATE_US_SHOWN";
constexpr int kDefaultAfterLevel = 11;
constexpr float kDialogDelaySeconds = 0.5f;

}  // namespace

void RateUsDisplayer::OnCreate() {
    ServiceLocator::Add<RateUsDisplayer>(this);
}

void RateUsDisplayer::Start() {
    if (ReadStored(kShownKey, 0) == 1) return;
    Service<ILevelBasedGameplayAPI>()->OnBaseLevelCompleted.Add(this, &RateUsDisplayer::HandleLevelCompleted);
}

void RateUsDisplayer::HandleLevelCompleted(int finishedLevel) {
    if (finishedLevel <= Service<IConfigAPI>()->GetInt("RATE_US_AFTER_LEVEL", kDefaultAfterLevel)) return;
    Service<ILevelBasedGameplayAPI>()->OnBaseLevelCompleted.Remove(this, &RateUsDisplayer::HandleLevelCompleted);
    // Stored in the frame of the win, so that a game closed before the dialog shows never asks again.
    WriteStored(kShownKey, 1);
    isDue_ = true;
}

Routine RateUsDisplayer::WaitForCompleted() {
    if (!isDue_) co_return;
    const auto launchpad = Service<LaunchpadMediator>();
    co_await Until([launchpad] { return launchpad->IsUncovered(); });
    co_await Seconds(kDialogDelaySeconds);
    // Something may have opened in the meantime; the dialog waits for it too.
    co_await Until([launchpad] { return launchpad->IsUncovered(); });
    isDue_ = false;
    dialog->SetActive(true);
    const Ref<RateUsDialog> shown = dialog;
    co_await Until([shown] { return !shown->IsActive(); });
}

}  // namespace game
