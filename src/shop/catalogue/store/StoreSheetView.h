#pragma once

#include "Prelude.h"

namespace game {

/// The stand-in store's question: buy this product, or not. It covers everything below it while it is up.
class StoreSheetView : public Component {
public:
    /// `onAnswer` runs once, with whether the player chose to buy. The source says where the purchase began.
    void Ask(const std::string& title, const std::string& price, const std::string& source,
             std::function<void(bool)> onAnswer);
    bool IsShown() const { return SceneObject()->IsActiveSelf(); }

    Ref<ui::Group> group;
    Ref<ui::Text> product;
    Ref<ui::Text> price;
    Ref<ui::Text> source;
    Ref<ui::Button> buyButton;
    Ref<ui::Button> cancelButton;

private:
    void OnCreate() override;
    void Close(bool bought);

    std::function<void(bool)> onAnswer_;
};

}  // namespace game
