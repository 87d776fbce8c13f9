#pragma once

#include "Prelude.h"
#include "board/buses/BusSkin.h"

namespace game {

/// The small popup that offers one skin for coins over a level that has just loaded.
class SkinOfferView : public Component {
public:
    void Render(BusSkin skin, int cost);
    void Hide();
    bool IsShown() const { return holder->IsActiveSelf(); }

    Ref<Object> holder;
    Ref<ui::Image> icon;
    Ref<ui::Text> name;
    Ref<ui::Button> buyButton;
    Ref<ui::Button> closeButton;
    Event<> OnBuyTapped;

private:
    void OnCreate() override;
};

/// The picture of a skin, for cards and offers.
std::string SkinIcon(BusSkin skin);
/// The skin's name as players read it.
std::string SkinTitle(BusSkin skin);

}  // namespace game
