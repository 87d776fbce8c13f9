#pragma once

#include "Prelude.h"
#include "board/progression/ILevelOnGoingCheck.h"

namespace game {

/// The popup before a level that hands out the power-ups earned by wins in a row.
/// TODO(consecutive win): always switched off.
class ConsecutiveWinPlayMediator : public Component, public ILevelOnGoingCheck {
public:
    void Initialize(Action onPlayTapped, Action /*onCloseTapped*/) { onPlayTapped_ = std::move(onPlayTapped); }
    bool GetConsecutiveTutorialShowed() const { return true; }
    void ShowPlayPopup() { Call(onPlayTapped_); }
    void ShowInfoPopup() { ShowPlayPopup(); }
    Routine WasLevelOnGoing() override { co_return; }

private:
    Action onPlayTapped_;
};

}  // namespace game
