/*
 * Each coin gets its own Fly routine: a random scatter, a flight to the counter, then the arrival
 * effects. Conclude runs beside them on a real-time clock and does not wait for the coins, so
 * completion depends on the time and not on arrivals.
 */
#include "flow/wallet/CoinCollectUI.h"

#include "core/feedback/IHapticAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/run/RealSeconds.h"
#include "flow/wallet/MoneyHUDMediator.h"

namespace game {
namespace {

constexpr int kScatterReach = 200;
constexpr float kMinScatterSeconds = 0.3f, kMaxScatterSeconds = 0.4f;
constexpr float kMinFlightSeconds = 0.6f, kMaxFlightSeconds = 0.8f;
constexpr float kFlightScale = 1.1f;
/// The coin grows for this share of its flight and vanishes in the rest.
constexpr float kGrowShare = 0.96f;
constexpr float kLingerSeconds = 0.1f;
constexpr float kHapticSeconds = 0.6f;
constexpr float kCompleteSeconds = 1.1f;

}  // namespace

Ref<CoinCollectUI> CoinCollectUI::Instance() {
    return Service<CoinCollectUI>();
}

void CoinCollectUI::OnCreate() {
    ServiceLocator::Add<CoinCollectUI>(this);
}

void CoinCollectUI::ShowCoins(int numberOfCoins, const Target& start, Action onComplete, float speedMultiplier,
                              bool playParticle) {
    // With zero coins nothing flies, but Conclude still runs and calls onComplete.
    for (int i = 0; i < numberOfCoins; ++i) {
        const ui::Node coin = Instantiate(coinTemplate, holderCoins);
        coin->SetPosition(start->Position());
        StartRoutine(Fly(coin, speedMultiplier, playParticle));
    }
    StartRoutine(Conclude(numberOfCoins, speedMultiplier, std::move(onComplete)));
}

// The routines take their arguments by value, since they outlive the ShowCoins call that starts
// them.
Routine CoinCollectUI::Fly(Ref<Object> coin, float speedMultiplier, bool playParticle) {
    Random& random = Random::Looks();
    const Vec3 scatter{random.Range(-kScatterReach, kScatterReach), random.Range(-kScatterReach, kScatterReach), 0};
    const float scatterSeconds = random.Range(kMinScatterSeconds, kMaxScatterSeconds);
    co_await Tween::LocalMove(coin, coin->LocalPosition() + scatter, scatterSeconds).Ease(Ease::OutCubic);

    // The multiplier stretches the flight but not the scatter. At 1 a coin lands 0.9 to 1.2 s
    // after launch, at 2 after 1.5 to 2 s.
    const float seconds = random.Range(kMinFlightSeconds, kMaxFlightSeconds) * speedMultiplier;
    Tween::Sequence(coin)
        .Append(Tween::Scale(coin, kFlightScale, seconds * kGrowShare).Ease(Ease::InCubic))
        .Append(Tween::Scale(coin, 0.0f, seconds * (1 - kGrowShare)));
    co_await Tween::Move(coin, coinWalletEnd->Position(), seconds).Ease(Ease::InCubic);

    Tween::After(coin, kLingerSeconds, [coin] { coin->Destroy(); });
    Call(feelBump);
    if (playParticle) Service<MoneyHUDMediator>()->ShowMoneyAddParticle();
}

Routine CoinCollectUI::Conclude(int numberOfCoins, float speedMultiplier, Action onComplete) {
    // Fixing the end first keeps the two waits from adding up: at multiplier 1 the haptics come at
    // 0.6 s and the end at 1.1 s, not 1.7 s.
    const double end = Time::Real() + kCompleteSeconds * speedMultiplier;
    co_await RealSeconds(kHapticSeconds * speedMultiplier);
    for (int i = 0; i < numberOfCoins; ++i) Service<IHapticAPI>()->PlaySoft();

    co_await RealSeconds(end - Time::Real());
    Call(targetReachedAnim);
    Call(onComplete);
}

}  // namespace game
