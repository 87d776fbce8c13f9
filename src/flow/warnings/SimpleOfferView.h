#pragma once

#include "Prelude.h"

namespace game {

struct FailViewModel;

/// A plain offer to keep playing for coins, or to go on without.
class SimpleOfferView : public Component {
public:
    void Render(const FailViewModel& viewModel, Action onOfferTapped, Action onCloseTapped);
    void Hide();

    Ref<ui::Text> title;
    Ref<ui::Text> offerLabel;
    Ref<ui::Text> coinCostLabel;
    Ref<ui::Text> closeLabel;
    Ref<ui::Button> close;
    Ref<ui::Button> acceptOfferCoins;

private:
    void HandleCloseTapped();

    Action onOfferTapped_;
    Action onCloseTapped_;
};

/// The keep-playing offer after a lost level.
class LevelFailedPopupView : public SimpleOfferView {};

}  // namespace game
