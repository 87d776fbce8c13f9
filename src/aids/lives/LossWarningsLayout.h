#pragma once

#include "Prelude.h"

namespace game {

class LossWarnings;
struct GiveUpButtons;

/// A block of a loss popup: a picture over a line of text, or the text alone for an empty icon.
ui::Node LossPicture(ui::Node parent, std::string name, std::string icon, std::string text);
/// Fills in the warnings of a loss popup: one hidden block on `body` for each, and the popup's normal content.
void BuildLossWarnings(ui::Node body, Ref<ui::Text> title, Ref<Object> defaultContent, LossWarnings& warnings);
/// A red give-up button whose face shows whether giving up costs a life.
struct GiveUpButtonParts {
    Ref<ui::Button> button;
    Ref<Object> loseLifeIcon;
    Ref<Object> unlimitedIcon;
};
GiveUpButtonParts BuildGiveUpButton(ui::Node footer, std::string text);
/// A loss popup's "Give up" button on its footer, handed with the popup's close button to what gives up with them.
void BuildGiveUpButtons(ui::Node footer, Ref<ui::Button> closeButton, GiveUpButtons& into);

}  // namespace game
