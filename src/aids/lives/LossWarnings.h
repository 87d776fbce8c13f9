#pragma once

#include "Prelude.h"

namespace game {

class LossWarningBlock;
class LossWarnings;

/// What a loss popup gives up with, as the popup holds it.
struct GiveUpButtons {
    Ref<ui::Button> buttonGiveUp;
    /// Gives up too.
    Ref<ui::Button> closeButton;
    Ref<Object> giveUpLoseLifeIcon;
    Ref<Object> giveUpUnlimitedLifeIcon;

    /// For a new showing of `owner`: a tap of either button goes through `warnings` to `onGiveUp`, and the give-up
    /// button shows whether giving up costs a life.
    void WireGiveUp(Component* owner, LossWarnings& warnings, Action onGiveUp) const;
};

/// The warnings of a loss popup about event progress that giving up would lose, one block for each live event that
/// has one. Each tap of a give-up button shows the next one that is due, once per showing; the tap after the last
/// one gives up.
class LossWarnings {
public:
    /// A new showing: no warning seen yet, the normal content and title.
    void Reset();
    /// Shows the next warning that is due and answers true; false when none is left and the player may give up.
    bool ShowNext();
    /// Back to the normal content after a give-up, which each block hears.
    void FinishGiveUp();
    /// A tap of the popup's give-up button: shows the next warning that is due, or, with none left, gives up with a
    /// soft haptic, `onGiveUp` and `FinishGiveUp`.
    void TapGiveUp(const Action& onGiveUp);
    /// The block whose warning shows now, or none.
    Ref<LossWarningBlock> Showing() const;

    Ref<ui::Text> titleText;
    std::string titleString;
    Ref<Object> defaultPopup;
    /// In the order in which they are shown, with the name of their event.
    std::vector<std::pair<std::string, Ref<LossWarningBlock>>> blocks;

private:
    void ShowOnly(const LossWarningBlock* block);

    std::vector<const LossWarningBlock*> shown_;
};

}  // namespace game
