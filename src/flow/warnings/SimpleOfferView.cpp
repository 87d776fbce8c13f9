/*
 * Fills an offer popup from a view model, wires its two buttons and fades it in. Render clears
 * earlier handlers before adding new ones, so a repeated call does not stack them. Closing plays a
 * haptic, runs the caller's callback and then hides the view; accepting just runs its callback and
 * leaves the view shown.
 */
#include "flow/warnings/SimpleOfferView.h"

#include "core/config/IConfigAPI.h"
#include "core/feedback/IHapticAPI.h"
#include "core/registry/ServiceLocator.h"
#include "flow/warnings/FailViewModel.h"

namespace game {
namespace {

constexpr float kDefaultFadeSeconds = 0.25f;

}  // namespace

void SimpleOfferView::Render(const FailViewModel& viewModel, Action onOfferTapped, Action onCloseTapped) {
    title->SetText(viewModel.Title);
    offerLabel->SetText(viewModel.Offer);
    coinCostLabel->SetText(fmt::format("{} <sprite=coin>", viewModel.Coin));
    closeLabel->SetText(viewModel.Reject);

    close->onClick.Clear();
    close->onClick.Add(this, &SimpleOfferView::HandleCloseTapped);
    close->SetInteractable(true);
    acceptOfferCoins->onClick.Clear();
    acceptOfferCoins->SceneObject()->SetActive(viewModel.CanOffer);
    if (viewModel.CanOffer) {
        acceptOfferCoins->SetInteractable(true);
        // Reads onOfferTapped_ at the moment of the tap, so the handler may be added before the
        // member is assigned below.
        acceptOfferCoins->onClick.Add(this, [this] { Call(onOfferTapped_); });
    }

    SetActive(true);
    onOfferTapped_ = std::move(onOfferTapped);
    onCloseTapped_ = std::move(onCloseTapped);
    const Ref<ui::Group> group = SceneObject()->FindOrAdd<ui::Group>();
    group->SetAlpha(0);
    Tween::Fade(group, 1, Service<IConfigAPI>()->GetFloat("popupFadeTime", kDefaultFadeSeconds));
}

void SimpleOfferView::HandleCloseTapped() {
    Service<IHapticAPI>()->PlaySoft();
    // Disabled before the callback runs, so a second tap cannot close twice; Render enables the
    // button again.
    close->SetInteractable(false);
    Call(onCloseTapped_);
    Hide();
}

void SimpleOfferView::Hide() {
    close->onClick.Clear();
    acceptOfferCoins->onClick.Clear();
    SetActive(false);
}

}  // namespace game
