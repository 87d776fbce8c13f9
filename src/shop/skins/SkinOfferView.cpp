/*
 * Shows and hides the skin popup and passes buy taps on; the names and pictures of skins come from
 * two tables here.
 */
#include "shop/skins/SkinOfferView.h"

#include "core/hub/GamePlayActions.h"

namespace game {

std::string SkinIcon(BusSkin skin) {
    // Indexed by the enum's number, so the order must match `BusSkin`; `at` throws for a number
    // past the end.
    constexpr std::array kIcons{"vehicle_bus",       "vehicle_plane",       "vehicle_car",
                                "vehicle_old_train", "vehicle_speed_train", "vehicle_truck"};
    return kIcons.at(size_t(skin));
}

std::string SkinTitle(BusSkin skin) {
    constexpr std::array kTitles{"Bus", "Plane", "Car", "Old train", "Speed train", "Truck"};
    return kTitles.at(size_t(skin));
}

void SkinOfferView::OnCreate() {
    buyButton->onClick.Add(this, [this] { OnBuyTapped.Raise(); });
    closeButton->onClick.Add(this, &SkinOfferView::Hide);
}

void SkinOfferView::Render(BusSkin skin, int cost) {
    icon->sprite = SkinIcon(skin);
    name->SetText(SkinTitle(skin));
    buyButton->SetText(fmt::format("{} <sprite=coin>", cost));
    Hub().OnBlockUnblockGameplayRays.Raise(true);
    holder->SetActive(true);
}

void SkinOfferView::Hide() {
    // Without this check, a second call would unblock the board's input again without a matching
    // block.
    if (!IsShown()) return;
    holder->SetActive(false);
    Hub().OnBlockUnblockGameplayRays.Raise(false);
}

}  // namespace game
