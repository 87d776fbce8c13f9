#pragma once

#include "Prelude.h"

namespace game {

enum class RewardUIType : int;

/// The carousel of offers under a failure or out-of-lives popup.
/// TODO(offer carousel): always switched off.
class EndGameOfferManager : public Component {
public:
    void ShowOffers(const Target& /*failedPopup*/, int /*keepPlayingCost*/, bool /*isOutOfLives*/) {}
    void HideOffersWith(const std::vector<RewardUIType>& /*types*/) {}

    int activeOfferCount = 0;
};

}  // namespace game
