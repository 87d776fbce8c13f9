#pragma once

#include "Prelude.h"

namespace game {

/// What the offer to keep playing after a loss says and costs.
struct FailViewModel {
    std::string Title;
    std::string Offer;
    std::string Reject;
    int Coin = 0;
    bool CanOffer = false;
    /// Seconds before the refusal may be tapped.
    float Delay = 0;

    /// The price grows with each loss of the attempt; without places to add there is nothing to offer.
    static FailViewModel Create(bool hasSlots, bool isRewardedVideoAvailable, int failCount);
};

}  // namespace game
