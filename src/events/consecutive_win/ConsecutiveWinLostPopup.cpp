/*
 * Draws the case at stake in a loss warning, from a given count or, on a reset, the stored one,
 * and holds the warning back unless the event is active and that count is above zero.
 */
#include "events/consecutive_win/ConsecutiveWinLostPopup.h"

#include "board/gameplay/GameplayManager.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/PlayerPrefsManager.h"
#include "events/consecutive_win/ConsecutiveWinCaseView.h"

namespace game {

void ConsecutiveWinLostPopup::Initialize(int winCount) {
    if (!caseView) return;
    caseView->ApplyArt();
    caseView->Render(winCount == -1 ? PlayerPrefsManager::GetConsecutiveWinCount() : winCount);
}

bool ConsecutiveWinLostPopup::IsDue() const {
    return Service<GameplayManager>()->IsConsecutiveWinActive() && PlayerPrefsManager::GetConsecutiveWinCount() > 0;
}

}  // namespace game
