#include "shop/skins/ToggleGroup.h"

namespace game {

void ToggleGroup::OnCreate() {
    for (size_t i = 0; i < toggleButtons.size(); ++i) {
        if (toggleButtons[i].button) toggleButtons[i].button->onClick.Add(this, [this, i] { ForceSelect(int(i)); });
    }
}

void ToggleGroup::ForceSelect(int tab) {
    selected_ = tab;
    // Hide first, so that the page that is left says so before the new one opens.
    for (size_t i = 0; i < toggleButtons.size(); ++i) {
        if (int(i) == tab) continue;
        for (const Ref<Object>& part :
             {toggleButtons[i].selected, toggleButtons[i].content, toggleButtons[i].headerImage})
            if (part) part->SetActive(false);
    }
    const ToggleButton& chosen = toggleButtons.at(size_t(tab));
    for (const Ref<Object>& part : {chosen.selected, chosen.content, chosen.headerImage})
        if (part) part->SetActive(true);
}

}  // namespace game
