#pragma once

#include "Prelude.h"

namespace game {

/// Opens the help screen or, where that is switched off, a mail to support.
class ContactUsButton : public Component {
public:
    void OnClick();

    Ref<ui::Button> button;

private:
    void OnCreate() override { button->onClick.Add(this, &ContactUsButton::OnClick); }
};

}  // namespace game
