/*
 * Keeps a per-game list of parents that wait for a carousel; filling swaps in an empty list first,
 * so each place is served once and one left meanwhile waits for the next filling.
 */
#include "aids/lives/EndGameOffers.h"

namespace game {
namespace {

struct OfferPlace {
    ui::Node parent;
    std::function<void(Ref<EndGameOffers>)> take;
};

std::vector<OfferPlace>& Places() {
    return PerGame<std::vector<OfferPlace>>();
}

}  // namespace

void LeaveOfferPlace(ui::Node parent, std::function<void(Ref<EndGameOffers>)> take) {
    Places().push_back({std::move(parent), std::move(take)});
}

void FillOfferPlaces(const std::function<Ref<EndGameOffers>(ui::Node parent)>& build) {
    for (OfferPlace& place : std::exchange(Places(), {})) place.take(build(place.parent));
}

}  // namespace game
