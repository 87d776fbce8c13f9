#pragma once

#include "Prelude.h"

namespace game {

/// What one booster button shows.
struct BoosterButtonViewModel {
    int levelUnlock = 0;
    int currentLevel = 0;
    /// The booster's uses, ever.
    int timesTapped = 0;
    int counter = 0;
    /// The booster could not act now; this changes what a tap does, not how the button looks.
    bool isDisabled = false;

    bool IsUnlocked() const { return currentLevel >= levelUnlock; }
};

/// One button of the booster bar: a lock that names the level that opens it, or the booster with its stock.
class BoosterButtonView : public Component {
public:
    void Render(const BoosterButtonViewModel& viewModel);
    bool IsUnlocked() const { return viewModel_.IsUnlocked(); }

    /// The handler of the button's click.
    void ButtonTapped();
    void BumpScale();
    void PlayFXTapped();
    void ChangeImage(std::string sprite);
    void ChangeImageRect(Vec2 anchoredPosition, Vec2 size);

    /// Told whether the booster could not act.
    Event<bool> OnButtonTapped;

    Ref<ui::Button> button;
    Ref<Object> holderLocked;
    Ref<Object> holderUnlocked;
    Ref<Object> holderCounter;
    Ref<ui::Text> textLevelUnlock;
    Ref<ui::Text> textCounter;
    Ref<ui::Image> image;
    /// The badge with the stock, and the plus that stands in for it when the stock is empty.
    Ref<Object> countObj;
    Ref<Object> plusObj;
    Action fxTapped;

private:
    void OnCreate() override;

    BoosterButtonViewModel viewModel_;
};

}  // namespace game
