#pragma once

#include "Prelude.h"

namespace game {

class ConsecutiveWinLostPopup;
class DynamicQuestLevelFailPopup;
class WinStreakLosePopup;

/// The warnings of a loss popup about event progress that giving up would lose. Each tap of a give-up button shows
/// the next one that is due, once per showing; the tap after the last one gives up.
class LossWarnings {
public:
    /// In the order in which they are shown.
    enum Kind { ConsecutiveWin, DynamicQuest, WinStreak, SharkChase, WonderWheel, kKinds };

    /// A new showing: no warning seen yet, the normal content and title.
    void Reset();
    /// Shows the next warning that is due and answers true; false when none is left and the player may give up.
    bool ShowNext();
    /// Back to the normal content after a give-up, reporting a lost streak that was warned of.
    void FinishGiveUp();
    /// A tap of the popup's give-up button: shows the next warning that is due, or, with none left, gives up with a
    /// soft haptic, `onGiveUp` and `FinishGiveUp`.
    void TapGiveUp(const Action& onGiveUp);
    bool IsShowing(Kind kind) const;

    Ref<ui::Text> titleText;
    std::string titleString;
    Ref<Object> defaultPopup;
    /// Any may be empty: that warning is then never shown.
    std::array<Ref<Object>, kKinds> blocks;
    Ref<ConsecutiveWinLostPopup> consecutiveWinLostPopup;
    Ref<DynamicQuestLevelFailPopup> dynamicQuestLevelFail;
    Ref<WinStreakLosePopup> winStreakLosePopup;

private:
    bool IsDue(Kind kind) const;
    void ShowOnly(std::optional<Kind> kind);

    std::array<bool, kKinds> shown_{};
    /// Survives a keep-playing, so that the next give-up of this popup reports it.
    bool sentWinStreakGiveUpEvent_ = false;
};

}  // namespace game
