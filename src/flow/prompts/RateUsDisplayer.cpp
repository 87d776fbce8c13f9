#include "flow/prompts/RateUsDisplayer.h"

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/config/IConfigAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/run/Run.h"
#include "platform/Device.h"

namespace game {

namespace {

constexpr std::string_view kShownKey = "IS_RATE_US_SHOWN";
constexpr int kDefaultAfterLevel = 11;
constexpr float kDialogDelaySeconds = 0.5f;

}  // namespace

void RateUsDisplayer::Start() {
    if (Device::Current().Prefs().GetInt(kShownKey) == 1) return;
    Service<ILevelBasedGameplayAPI>()->OnBaseLevelCompleted.Add(this, &RateUsDisplayer::HandleLevelCompleted);
}

void RateUsDisplayer::HandleLevelCompleted(int finishedLevel) {
    if (finishedLevel <= Service<IConfigAPI>()->GetInt("RATE_US_AFTER_LEVEL", kDefaultAfterLevel)) return;
    Service<ILevelBasedGameplayAPI>()->OnBaseLevelCompleted.Remove(this, &RateUsDisplayer::HandleLevelCompleted);
    Device::Current().Prefs().SetInt(kShownKey, 1);
    Run::After(kDialogDelaySeconds, showDialog);
}

}  // namespace game
