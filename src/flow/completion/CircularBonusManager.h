#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// The multipliers along the arc, from one end to the other.
struct SpinningRewardConfig {
    static std::shared_ptr<SpinningRewardConfig> Remote();
    std::vector<float> Multipliers{1.5f, 2, 2.5f, 3, 2.5f, 2, 1.5f};
    JSON_FIELDS(Multipliers)
};

class CircularBonusManager;

/// One multiplier on the arc. It lights up while the arrow points at it.
class CircularBonusSlot : public Component {
public:
    float MultiplierValue() const { return multiplierValue; }
    void SetActiveMultiplier();
    void SetDefaultMultiplier();

    Ref<ui::Text> txtMultiplier;
    /// The arrow's turn, in degrees, at which it points at this slot.
    float angle = 0;
    float multiplierValue = 1;
    /// The bump as it lights up; may be unset.
    Action feelBump;
};

/// An arrow that swings to and fro over an arc of multipliers; the one under it is lit and priced. The claim takes
/// the multiplier of the lit slot.
class CircularBonusManager : public Component {
public:
    void StartBonusMovement(int rewardValue, Ref<ui::Text> textPriceToUpdate, Ref<ui::Text> textMultiplierToUpdate);
    /// Leaves the arrow where it is.
    Ref<CircularBonusSlot> StopBonusMovement();
    /// The lit slot's; before the arrow has lit one, the slot it points at. 1 without slots.
    float CurrentMultiplier() const;
    Ref<CircularBonusSlot> SlotActive() const { return slotActive_; }
    void SetSlotActive(Ref<CircularBonusSlot> slot);
    /// One fixed multiplier and no swing.
    void SetStaticMultiplier(float multipleValue, Ref<ui::Text> txtPrice, Ref<ui::Text> txtValue,
                             std::optional<Color> textColor = {});

    Ref<Object> pivotArrow;
    float rotationTime = 1;
    std::vector<Ref<CircularBonusSlot>> slots;
    /// The label of the button that pays the multiplied reward, which shows the price too; may be unset.
    Ref<ui::Text> payingLabel;

private:
    void Start() override;
    void Update() override;
    Ref<CircularBonusSlot> SlotUnderArrow() const;
    void ShowPrice(float multiplier, std::string_view prefix);

    Ref<CircularBonusSlot> slotActive_;
    std::optional<float> staticMultiplier_;
    Tween tweenMovement_;
    Ref<ui::Text> txtPrice_;
    Ref<ui::Text> txtMultiplier_;
    int reward_ = 0;
};

/// "x1.5", or "x3" for a whole multiplier.
std::string MultiplierText(float multiplier);
/// What a multiplier pays on a reward, rounded as the wallet is paid: to the nearest, ties to even.
int MultipliedReward(float multiplier, int reward);

}  // namespace game
