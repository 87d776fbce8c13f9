#pragma once

#include "Prelude.h"

namespace game {

enum class NavbarButtonType { None, Shop, Skins, Home, WinStreak, LeaderBoard, Teams };

/// One tab of the navigation bar.
class NavbarButton : public Component {
public:
    void OnClicked();

    Ref<ui::Button> button;
    NavbarButtonType navbarButtonType = NavbarButtonType::None;
    /// The mark that something waits behind the tab; may be empty.
    Ref<Object> indicator;
    Ref<ui::Image> icon;
};

}  // namespace game
