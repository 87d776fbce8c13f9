/*
 * Steps through the event warnings of a loss popup, one block at a time, before a give-up goes
 * through. TapGiveUp asks ShowNext for a warning; ShowNext takes the first kind that has a block,
 * is unseen and is due, and ShowOnly swaps the content. The seen marks are cleared by both Reset
 * and FinishGiveUp.
 */
#include "flow/warnings/LossWarnings.h"

#include "board/gameplay/GameplayManager.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/RemoteValues.h"
#include "core/feedback/IHapticAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/PlayerPrefsManager.h"
#include "events/consecutive_win/ConsecutiveWinLostPopup.h"
#include "events/dynamic_quest/DynamicQuestLevelFailPopup.h"
#include "events/win_streak/WinStreakLosePopup.h"
#include "events/win_streak/WinStreakManager.h"
#include "events/wonder_wheel/WonderWheelConfig.h"
#include "events/wonder_wheel/WonderWheelManager.h"
#include "social/shark_chase/SharkChaseManager.h"

namespace game {
namespace {

constexpr std::string_view kWarningTitle = "Are You Sure?";

}  // namespace

void LossWarnings::Reset() {
    shown_ = {};
    if (titleText) titleText->SetText(titleString);
    if (consecutiveWinLostPopup) consecutiveWinLostPopup->Initialize(-1);
    ShowOnly(std::nullopt);
}

// The search starts from the first kind on each call. If only DynamicQuest and WonderWheel are
// due, the first tap shows the quest, the second the wheel, and the third gives up.
bool LossWarnings::ShowNext() {
    for (int index = 0; index < kKinds; ++index) {
        const auto kind = Kind(index);
        // The block is tested before IsDue, so the services of an event without a block are not
        // asked.
        if (!blocks[kind] || shown_[kind] || !IsDue(kind)) continue;
        if (kind == DynamicQuest && dynamicQuestLevelFail) {
            dynamicQuestLevelFail->Initialize(Service<GameplayManager>()->GetInLevelDynamicQuestCollectable());
        }
        if (kind == WinStreak) {
            if (winStreakLosePopup) winStreakLosePopup->Initialize();
            // Remembered here, because by the time of the give-up another warning may have
            // replaced this one.
            sentWinStreakGiveUpEvent_ = true;
        }
        if (titleText) titleText->SetText(std::string(kWarningTitle));
        ShowOnly(kind);
        shown_[kind] = true;
        if (consecutiveWinLostPopup) consecutiveWinLostPopup->Show();
        return true;
    }
    return false;
}

void LossWarnings::TapGiveUp(const Action& onGiveUp) {
    if (ShowNext()) return;
    Service<IHapticAPI>()->PlaySoft();
    // The caller's action runs while the last warning is still up; the normal content returns
    // after it.
    Call(onGiveUp);
    FinishGiveUp();
}

void LossWarnings::FinishGiveUp() {
    ShowOnly(std::nullopt);
    if (sentWinStreakGiveUpEvent_) {
        Service<ITrackAPI>()->TrackWinStreakNewGiveup();
        sentWinStreakGiveUpEvent_ = false;
    }
    // If the popup stays in use, its next give-up tap starts again from the first warning.
    shown_ = {};
}

bool LossWarnings::IsShowing(Kind kind) const {
    return blocks[kind] && blocks[kind]->IsActiveSelf();
}

// Being active is not enough for most kinds: the quest needs something collected in this level,
// and a win streak needs a tier above 0 and must not be on a checkpoint.
bool LossWarnings::IsDue(Kind kind) const {
    const Ref<GameplayManager> board = Service<GameplayManager>();
    switch (kind) {
        case ConsecutiveWin:
            return consecutiveWinLostPopup && board->IsConsecutiveWinActive() &&
                   PlayerPrefsManager::GetConsecutiveWinCount() > 0;
        case DynamicQuest: return board->IsDynamicQuestActive() && board->GetInLevelDynamicQuestCollectable() > 0;
        case WinStreak: {
            const Ref<WinStreakManager> streak = Service<WinStreakManager>();
            return streak->IsWinStreakActive() && PlayerPrefsManager::GetWinStreakCurrentTier() > 0 &&
                   !streak->IsOnCheckpoint();
        }
        case SharkChase: {
            const Ref<SharkChaseManager> chase = Service<SharkChaseManager>();
            return chase->IsSharkChaseActive() && chase->currentSharkChaseEventConfig().IsActive;
        }
        case WonderWheel: {
            const Ref<WonderWheelManager> wheel = Service<WonderWheelManager>();
            return wheel->IsWonderWheelActive() && wheel->CanLoseTokenEarnMultiplier() &&
                   RemoteValues::WonderWheelConfig()->ShowFailPopup;
        }
        case kKinds: break;
    }
    return false;
}

void LossWarnings::ShowOnly(std::optional<Kind> kind) {
    if (defaultPopup) defaultPopup->SetActive(!kind);
    for (int index = 0; index < kKinds; ++index) {
        // An empty kind equals no index, so every block is hidden and only the default content
        // remains.
        if (blocks[index]) blocks[index]->SetActive(kind == Kind(index));
    }
}

}  // namespace game
