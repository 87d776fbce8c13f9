#pragma once

#include "Prelude.h"

namespace game {

class EndGameOfferManager;

/// The offer carousel that a loss or out-of-lives popup carries under its buttons, hidden until it has pages.
Ref<EndGameOfferManager> BuildOfferCarousel(ui::Node parent);

}  // namespace game
