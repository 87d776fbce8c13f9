/*
 * Animates reward icons from a source to a counter. Both public calls pack their arguments into a
 * flight and start a routine, which looks up the template of the kind, settles the destination and
 * launches the icons one by one. Each icon is taken from the object pool, moved by tweens and
 * given back when it lands. Kinds added through `AddFlyingKind` must be registered before the
 * manager's OnCreate, which copies them into its templates, and flights need the pool that Start
 * looks up.
 */
#include "flow/rewards/FlyRewardsManager.h"

#include "core/config/RemoteValues.h"
#include "core/feedback/IHapticAPI.h"
#include "core/registry/ServiceLocator.h"

namespace game {

namespace {

constexpr float kMinEndSeconds = 0.45f, kMaxEndSeconds = 0.6f;
constexpr float kMinSpreadSeconds = 0.5f, kMaxSpreadSeconds = 0.75f;
constexpr float kSingleSpreadSeconds = 0.1f;
constexpr int kSpreadX = 150, kSpreadY = 100;
/// The flight sets off this long before the spread ends.
constexpr float kFlightOverlapSeconds = 0.35f;
constexpr float kTrailDelaySeconds = 0.2f;
constexpr float kHapticSeconds = 0.6f;
constexpr float kLaunchGapSeconds = 0.05f;
constexpr float kSwell = 1.1f;
constexpr float kMoveExtraSeconds = 0.1f;

/// The kinds that the live events added, which the manager takes in as it is made.
struct AddedKinds {
    std::vector<RewardTemplateProperties> kinds;
};

}  // namespace

void AddFlyingKind(FlyRewardType type, PoolTemplate icon, bool spreadsAlone) {
    // The place is filled in by the manager's OnCreate. The fly target is left empty, so a flight
    // of such a kind has to name its own target or it ends at once.
    PerGame<AddedKinds>().kinds.push_back({type, {}, std::move(icon), {}, spreadsAlone});
}

void FlyReward::OnCreate() {
    // Kept so that a pooled icon can start again from this scale after earlier tweens have changed
    // it.
    rewardInitScale_ = Vec2(reward->LocalScale());
}

void FlyReward::ControlParticle(bool isActive) {
    if (particle) particle->SetActive(isActive);
}

void FlyReward::SetAmountText(const std::string& amount, std::optional<Color> color) {
    if (!amountText) return;
    amountText->SetText(amount, color.value_or(kWhite));
}

void FlyReward::ChangeRewardImage(const std::string& sprite) {
    if (rewardImage) rewardImage->sprite = sprite;
}

void FlyRewardsManager::OnCreate() {
    ServiceLocator::Add<FlyRewardsManager>(this);
    for (RewardTemplateProperties kind : PerGame<AddedKinds>().kinds) {
        kind.RewardTemplate = iconPlace;
        rewardTemplates.push_back(std::move(kind));
    }
}

void FlyRewardsManager::Start() {
    objectPool_ = Service<SimpleObjectPool>();
}

void FlyRewardsManager::FlyReward(const Target& source, FlyRewardType type, int amount, Action onComplete,
                                  std::function<void(int)> onPerFlyRewardComplete, std::optional<Color> textColor,
                                  Ref<Object> target, float finalScale, bool spread) {
    // The position is read once, here, so the source may move during the flight.
    StartRoutine(RenderCollectionAnimation({source->Position(),
                                            type,
                                            amount,
                                            {},
                                            textColor,
                                            std::move(target),
                                            finalScale,
                                            spread,
                                            std::move(onComplete),
                                            std::move(onPerFlyRewardComplete)}));
}

void FlyRewardsManager::FlyRewardWithAmountText(const Target& source, FlyRewardType type, std::string amountText,
                                                Action onComplete, std::function<void(int)> onPerFlyRewardComplete,
                                                std::optional<Color> textColor, Ref<Object> target, float finalScale,
                                                bool spread) {
    StartRoutine(
        RenderCollectionAnimation({source->Position(), type, 1, std::move(amountText), textColor, std::move(target),
                                   finalScale, spread, std::move(onComplete), std::move(onPerFlyRewardComplete)}));
}

Routine FlyRewardsManager::RenderCollectionAnimation(Flight flight) {
    // The first template of the kind wins, so one already in the list hides a kind added later.
    // The iterator is kept across the waits below, so `rewardTemplates` must not change while a
    // flight runs.
    const auto properties = std::ranges::find(rewardTemplates, flight.type, &RewardTemplateProperties::RewardType);
    const Ref<Object> destination =
        flight.target
            ? flight.target
            : (properties != rewardTemplates.end() && properties->FlyTarget ? properties->FlyTarget() : nullptr);
    if (properties == rewardTemplates.end() || !destination) {
        // Completion is still reported, so that a caller waiting for it goes on; the callback for
        // each icon is not called.
        Call(flight.onComplete);
        co_return;
    }
    if (flight.count <= 0) {
        co_await NextFrame();
        Call(flight.onComplete);
        co_return;
    }

    Random& random = Random::Looks();
    float endSeconds = 0;
    float spreadSeconds = 0;
    for (int i = 0; i < flight.count; ++i) {
        endSeconds = random.Range(kMinEndSeconds, kMaxEndSeconds);
        spreadSeconds = random.Range(kMinSpreadSeconds, kMaxSpreadSeconds);
        Launch(*properties, flight, i, endSeconds, spreadSeconds, destination);
        co_await Seconds(kLaunchGapSeconds);
    }
    // The last icon's times decide the wait. With a spread of 0.6 and an end of 0.5 it lands 0.85
    // seconds after its launch, and completion follows at 1.15, the launch gap included. A lone
    // icon counts 0.1 in place of its drawn spread, matching `Launch`.
    const bool isSingle = flight.count == 1 && !properties->SpreadsAlone;
    co_await Seconds((isSingle ? kSingleSpreadSeconds : spreadSeconds) + endSeconds);
    Call(flight.onComplete);
}

void FlyRewardsManager::Launch(const RewardTemplateProperties& properties, const Flight& flight, int index,
                               float endSeconds, float spreadSeconds, const Ref<Object>& destination) {
    const Ref<Object> icon = objectPool_->GetObject(properties.RewardIconTemplate);
    const Ref<game::FlyReward> view = icon->Find<game::FlyReward>();
    icon->SetParent(properties.RewardTemplate->Parent(), false);
    icon->SetLocalScale(properties.RewardTemplate->LocalScale());
    view->ResetReward();
    // Set once the icon has its parent, because the spread point below starts from the local
    // position that results.
    icon->SetPosition(flight.from);
    icon->SetActive(true);
    if (flight.type == FlyRewardType::AddSlotBooster && RemoteValues::SingleUseBoosterExtratileCount() == 1) {
        view->ChangeRewardImage(rewardAddSlot1Sprite);
    }
    if (!flight.amountText.empty()) view->SetAmountText(flight.amountText, flight.textColor);

    view->ControlParticle(false);
    Tween::After(icon, spreadSeconds + kTrailDelaySeconds, [view] { view->ControlParticle(true); });

    Random& random = Random::Looks();
    Vec3 spreadPoint =
        icon->LocalPosition() + Vec3(random.Range(-kSpreadX, kSpreadX), random.Range(-kSpreadY, kSpreadY), 0);
    // A lone icon stays in place and sets off at once: 0.1 less the overlap of 0.35 is below zero
    // and counts as no delay.
    if (flight.count == 1 && !properties.SpreadsAlone) {
        spreadSeconds = kSingleSpreadSeconds;
        spreadPoint = icon->LocalPosition();
    }

    // The tweens outlive this call, so they hold copies and not `flight`, which belongs to the
    // routine.
    const Ref<SimpleObjectPool> pool = objectPool_;
    const auto onLanded = flight.onPerFlyRewardComplete;
    const Ref<Object> inner = view->reward;
    const auto arrive = [pool, icon, inner, onLanded, index] {
        // Undoes the swelling before the icon goes back to the pool; the callback runs last, with
        // the launch index counted from 0.
        inner->SetLocalScale(1);
        pool->ReturnObject(icon);
        if (onLanded) onLanded(index);
    };
    const float finalScale = flight.finalScale;
    const auto fly = [icon, inner, destination, endSeconds, finalScale, arrive] {
        // With an end of 0.5 the move takes 0.6 seconds; a final scale other than 1 splits that
        // into 0.15 to swell and 0.45 to reach it.
        const float moveSeconds = endSeconds + kMoveExtraSeconds;
        const Vec3 swollen = inner->LocalScale() * kSwell;
        if (finalScale != 1) {
            Tween::Sequence(inner)
                .Append(Tween::Scale(inner, swollen, moveSeconds * 0.25f).Ease(Ease::InCubic))
                .Append(Tween::Scale(inner, finalScale, moveSeconds * 0.75f).Ease(Ease::InCubic));
        } else {
            Tween::Scale(inner, swollen, endSeconds * 0.96f).Ease(Ease::InCubic);
        }
        Tween::Move(icon, destination->Position(), moveSeconds).Ease(Ease::InBack).OnComplete(arrive);
    };

    const auto haptic = [] { Service<IHapticAPI>()->PlaySoft(); };
    if (flight.spread) {
        const Tween spreading = Tween::LocalMove(icon, spreadPoint, spreadSeconds).Ease(Ease::OutExpo);
        // The flight takes the icon over from wherever the spread has brought it.
        Tween::After(icon, std::max(spreadSeconds - kFlightOverlapSeconds, 0.0f), [spreading, fly] {
            // Two tweens would otherwise both move the icon during the overlap.
            spreading.Kill();
            fly();
        });
        // Runs on the manager, as the icon may be back in the pool by then. A spread of 0.6 puts
        // it 0.85 seconds after the launch.
        Tween::After(this, spreadSeconds - kFlightOverlapSeconds + kHapticSeconds, haptic);
    } else {
        Tween::Scale(inner, kSwell, endSeconds * 0.96f).Ease(Ease::InCubic);
        Tween::Move(icon, destination->Position(), endSeconds + kMoveExtraSeconds)
            .Ease(Ease::InBack)
            .OnComplete(arrive);
        Tween::After(this, kHapticSeconds, haptic);
    }
}

}  // namespace game
