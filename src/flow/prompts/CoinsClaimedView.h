#pragma once

#include "Prelude.h"
#include "core/widgets/SimplePopupView.h"

namespace game {

/// Tells the player that coins have been given to make up for something.
class CoinsClaimedView : public SimplePopupView {
public:
    void Render(std::string_view message, int amount, Action onClaimed) {
        Show(std::move(onClaimed));
        bodyLabel->SetText(
            fmt::format(R"({} Here are <color="green">{}</color> coins to compensate.)", message, amount));
    }

    Ref<ui::Text> bodyLabel;
    Ref<ui::Button> claimButton;

private:
    void OnCreate() override {
        claimButton->onClick.Add(this, [this] {
            Hide();
            HandleContinueTapped();
        });
    }
};

}  // namespace game
