#pragma once

#include "Prelude.h"

namespace game {

/// One tab: what shows while it is selected.
struct ToggleButton {
    Ref<ui::Button> button;
    Ref<Object> selected;
    Ref<Object> content;
    Ref<Object> headerImage;
};

/// Tabs of which exactly one is selected.
class ToggleGroup : public Component {
public:
    /// As if that tab had been tapped.
    void ForceSelect(int tab);
    int Selected() const { return selected_; }

    std::vector<ToggleButton> toggleButtons;

private:
    void OnCreate() override;

    int selected_ = 0;
};

}  // namespace game
