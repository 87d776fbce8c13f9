#pragma once

#include "Prelude.h"
#include "core/util/GameExtensions.h"

namespace game {

/// The labels that show a persistent timer's remaining time.
class PersistentTimerView : public Component {
public:
    /// Shows any label that was hidden.
    void Render(TimeSpan remaining) {
        for (const Ref<ui::Text>& label : timerTexts) {
            label->SetActive(true);
            label->SetText(GameExtensions::ConvertTimeSpanAsHoursToText(remaining));
        }
    }

    std::vector<Ref<ui::Text>> timerTexts;
};

}  // namespace game
