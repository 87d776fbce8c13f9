#pragma once

#include "Prelude.h"
#include "platform/ads/IAdMediation.h"

namespace game {

/// Sends the attribution events that ad revenue sets off.
class TamsikEventUtils {
public:
    static TamsikEventUtils& GetInstance() { return PerGame<TamsikEventUtils>(); }
    TamsikEventUtils();

    /// Keeps the stored totals that conditions can ask about.
    void CountAd(AdFormat format);
    /// Reports a single ad that paid unusually well.
    void SendRevenueEvents(float amount);
    /// Sends each of the back end's events whose condition holds, once per install.
    void CheckDynamicEvents();

private:
    using Tokens = std::vector<std::string>;

    Tokens sentTokens_;
    bool hasLoggedDisabled_ = false;
};

}  // namespace game
