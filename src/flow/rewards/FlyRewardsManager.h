#pragma once

#include "Prelude.h"
#include "core/pool/SimpleObjectPool.h"
#include "core/widgets/CompoundText.h"

namespace game {

enum class FlyRewardType {
    Coin,
    Lives,
    UndoBooster,
    AddSlotBooster,
    PickPassengerBooster,
    DynamicQuestRedStickman,
    DynamicQuestFlag,
    MultiplyRewards,
    DynamicQuestPumpkinPie,
    TaskEventTaskCollectible,
    LuckySlotTaskCollectible,
    DoubleBusBooster,
    DynamicQuestCollectStickman,
};

/// One flying icon: its inner picture swells on the way, and it may carry an amount and a trail.
class FlyReward : public Component {
public:
    void ResetReward() { reward->SetLocalScale(Vec3(rewardInitScale_, 1)); }
    void ControlParticle(bool isActive);
    void SetAmountText(const std::string& amount, std::optional<Color> color);
    void ChangeRewardImage(const std::string& sprite);

    /// The picture that scales.
    Ref<Object> reward;
    // Each may be unset.
    Ref<Object> particle;
    Ref<CompoundText> amountText;
    Ref<ui::Image> rewardImage;

private:
    void OnCreate() override;

    Vec2 rewardInitScale_{1};
};

/// Where the icons of one kind come from and go to.
struct RewardTemplateProperties {
    FlyRewardType RewardType;
    /// The icons fly inside its parent, at its scale.
    Ref<Object> RewardTemplate;
    PoolTemplate RewardIconTemplate;
    /// The counter of that kind; it may not exist yet when the scene is composed, and may be empty.
    std::function<Ref<Object>()> FlyTarget;
    /// A single icon of it still spreads, as several do.
    bool SpreadsAlone = false;
};

/// Lets icons of that kind fly, from the place that the layout gives them. A live event adds its own collectables so
/// from its install, before the flights are made: they fly to the bar that each flight names.
void AddFlyingKind(FlyRewardType type, PoolTemplate icon, bool spreadsAlone = false);

/// Flies the icons of granted rewards to their counters. It pays nothing: callers grant first, and use the callbacks
/// to bump or refresh their counters.
class FlyRewardsManager : public Component {
public:
    /// Flies `amount` icons to `target`, or to the kind's counter.
    void FlyReward(const Target& source, FlyRewardType type, int amount, Action onComplete,
                   std::function<void(int)> onPerFlyRewardComplete = {}, std::optional<Color> textColor = {},
                   Ref<Object> target = {}, float finalScale = 1, bool spread = true);
    /// Flies one icon that carries the amount.
    void FlyRewardWithAmountText(const Target& source, FlyRewardType type, std::string amountText, Action onComplete,
                                 std::function<void(int)> onPerFlyRewardComplete = {},
                                 std::optional<Color> textColor = {}, Ref<Object> target = {}, float finalScale = 1,
                                 bool spread = true);

    std::vector<RewardTemplateProperties> rewardTemplates;
    /// The place whose parent and scale the icons of the kinds added with `AddFlyingKind` take.
    Ref<Object> iconPlace;
    /// The add-slot icon when the booster adds a single place.
    std::string rewardAddSlot1Sprite;

private:
    struct Flight {
        Vec3 from;
        FlyRewardType type;
        int count;
        std::string amountText;
        std::optional<Color> textColor;
        Ref<Object> target;
        float finalScale;
        bool spread;
        Action onComplete;
        std::function<void(int)> onPerFlyRewardComplete;
    };

    void OnCreate() override;
    void Start() override;
    Routine RenderCollectionAnimation(Flight flight);
    void Launch(const RewardTemplateProperties& properties, const Flight& flight, int index, float endSeconds,
                float spreadSeconds, const Ref<Object>& destination);

    Ref<SimpleObjectPool> objectPool_;
};

}  // namespace game
