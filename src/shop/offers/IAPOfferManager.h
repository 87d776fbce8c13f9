#pragma once

#include "Prelude.h"
#include "flow/launchpad/SkippedLaunchpadStep.h"

namespace game {

/// The offers that are on sale for a limited time.
/// TODO(timed offers): always switched off.
class IAPOfferManager : public SkippedLaunchpadStep {
public:
    void Initialize() {}
    bool CheckOfferActive(const std::string& /*offerId*/) const { return false; }
    bool GetOfferReachedMaxBuyCount(const std::string& /*offerId*/) const { return false; }
    void ShowOffer(const std::string& /*offerId*/, bool /*forced*/) {}
};

}  // namespace game
