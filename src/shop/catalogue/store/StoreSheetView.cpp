#include "shop/catalogue/store/StoreSheetView.h"

namespace game {

/// The sheet goes on swallowing taps while it fades, so that a hurried second tap lands on nothing beneath it.
constexpr float kFadeSeconds = 0.3f;

void StoreSheetView::OnCreate() {
    buyButton->onClick.Add(this, [this] { Close(true); });
    cancelButton->onClick.Add(this, [this] { Close(false); });
}

void StoreSheetView::Ask(const std::string& title, const std::string& priceText, const std::string& sourceText,
                         std::function<void(bool)> onAnswer) {
    onAnswer_ = std::move(onAnswer);
    product->SetText(title);
    price->SetText(priceText);
    source->SetText(fmt::format("From: {}", sourceText));
    Tween::KillAll(group);
    group->SetAlpha(1);
    group->interactable = true;
    SceneObject()->SetActive(true);
}

void StoreSheetView::Close(bool bought) {
    // A second tap in the same frame finds the answer already given.
    if (!onAnswer_) return;
    group->interactable = false;
    Tween::Fade(group, 0, kFadeSeconds).OnComplete([this] { SceneObject()->SetActive(false); });
    Call(std::exchange(onAnswer_, nullptr), bought);
}

}  // namespace game
