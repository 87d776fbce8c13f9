#pragma once

#include "Prelude.h"
#include "core/wallet/ICoinFlight.h"

namespace game {

/// Sends a handful of coins flying to the coin counter. They are only for show: the caller grants the real ones.
class CoinCollectUI : public Component, public ICoinFlight {
public:
    static Ref<CoinCollectUI> Instance();

    /// From an interface object. `speedMultiplier` scales the durations, so a larger one is slower.
    void ShowCoins(int numberOfCoins, const Target& start, Action onComplete = {}, float speedMultiplier = 1,
                   bool playParticle = true) override;
    Target Origin() const override { return SceneObject(); }

    std::function<ui::Node(ui::Node parent)> coinTemplate;
    Ref<Object> holderCoins;
    Ref<Object> coinWalletEnd;
    // Effects for each arrival and for the end; either may be unset.
    Action feelBump;
    Action targetReachedAnim;

protected:
    void OnCreate() override;

private:
    Routine Fly(Ref<Object> coin, float speedMultiplier, bool playParticle);
    Routine Conclude(int numberOfCoins, float speedMultiplier, Action onComplete);
};

}  // namespace game
