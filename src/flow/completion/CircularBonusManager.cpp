/*
 * Swings an arrow over a row of multiplier slots and prices a reward at the slot nearest to it.
 * StartBonusMovement sets the reward, the labels and the tween; while the arrow swings, Update
 * compares its turn with the slots and passes a change to SetSlotActive, which relights and
 * reprices. SetStaticMultiplier puts a fixed value ahead of the slots in CurrentMultiplier until
 * the next StartBonusMovement. Both ways write their price through ShowPrice.
 */
#include "flow/completion/CircularBonusManager.h"

#include "core/config/IConfigAPI.h"
#include "core/config/RemoteValues.h"
#include "core/registry/ServiceLocator.h"
#include "flow/completion/LevelCompletedConfigs.h"

namespace game {

namespace {

constexpr float kSwingDegrees = 40;
constexpr Color kDimmed = kWhite.WithAlpha(0.75f);

}  // namespace

// For 2.5 the remainder of 25 by 10 is 5, so one decimal is kept; for 3 it is 30 by 10, which
// leaves 0, and the whole number is printed.
std::string MultiplierText(float multiplier) {
    return std::fmod(multiplier * 10, 10) != 0 ? fmt::format("x{:.1f}", multiplier)
                                               : fmt::format("x{}", int(multiplier));
}

// 1.5 on 5 coins is 7.5 and pays 8; 2.5 on 5 is 12.5 and pays 12.
int MultipliedReward(float multiplier, int reward) {
    return int(std::nearbyint(multiplier * float(reward)));
}

void CircularBonusSlot::SetActiveMultiplier() {
    txtMultiplier->color = kWhite;
    Call(feelBump);
}

void CircularBonusSlot::SetDefaultMultiplier() {
    txtMultiplier->color = kDimmed;
}

void CircularBonusManager::Start() {
    const auto config = SpinningRewardConfig::Remote();
    if (config->Multipliers.size() > slots.size()) {
        Log::Warning("{} multipliers for {} slots; the rest are not used", config->Multipliers.size(), slots.size());
    }
    for (size_t i = 0; i < slots.size() && i < config->Multipliers.size(); ++i) {
        slots[i]->multiplierValue = config->Multipliers[i];
        slots[i]->txtMultiplier->SetText(MultiplierText(config->Multipliers[i]));
    }
}

void CircularBonusManager::StartBonusMovement(int rewardValue, Ref<ui::Text> textPriceToUpdate,
                                              Ref<ui::Text> textMultiplierToUpdate) {
    // The tween is given only its far end, so the arrow has to stand at the near end first.
    pivotArrow->SetLocalEuler({0, 0, kSwingDegrees});
    txtPrice_ = std::move(textPriceToUpdate);
    txtMultiplier_ = std::move(textMultiplierToUpdate);
    reward_ = rewardValue;
    staticMultiplier_.reset();
    tweenMovement_.Kill();
    // Lingers at the ends of the arc and crosses its middle fast.
    tweenMovement_ = Tween::LocalRotate(pivotArrow, {0, 0, -kSwingDegrees}, rotationTime)
                         .Ease(Ease::InOutCubic)
                         .Loops(kForever, LoopType::Yoyo);
    // Priced from the start at the slot that the arrow sets out from.
    const Ref<CircularBonusSlot> first = SlotUnderArrow();
    ShowPrice(first ? first->multiplierValue : 1, "");
}

// The result is empty if no slot has been lit yet.
Ref<CircularBonusSlot> CircularBonusManager::StopBonusMovement() {
    tweenMovement_.Kill();
    return slotActive_;
}

float CircularBonusManager::CurrentMultiplier() const {
    if (staticMultiplier_) return *staticMultiplier_;
    const Ref<CircularBonusSlot> slot = slotActive_ ? slotActive_ : SlotUnderArrow();
    return slot ? slot->multiplierValue : 1;
}

Ref<CircularBonusSlot> CircularBonusManager::SlotUnderArrow() const {
    if (slots.empty() || !pivotArrow) return {};
    // The turn may be read as 0 to 360 while slots use signed angles: 320 becomes -40 and matches
    // the slot at that end. Of two equally near slots the earlier wins.
    float turn = pivotArrow->LocalEuler().z;
    if (turn > 180) turn -= 360;
    return *std::ranges::min_element(
        slots, {}, [turn](const Ref<CircularBonusSlot>& slot) { return std::abs(slot->angle - turn); });
}

void CircularBonusManager::Update() {
    if (!tweenMovement_.IsActive() || RemoteValues::levelCompletedConfigs()->LevelCompletedNewMultipleHolder) return;
    const Ref<CircularBonusSlot> slot = SlotUnderArrow();
    // Acting only on a change keeps the bump from replaying every frame.
    if (slot && slot != slotActive_) SetSlotActive(slot);
}

// The slot must be set, as it is used unchecked. The old one is dimmed first, so passing the lit
// slot again leaves it lit.
void CircularBonusManager::SetSlotActive(Ref<CircularBonusSlot> slot) {
    if (slotActive_) slotActive_->SetDefaultMultiplier();
    slotActive_ = std::move(slot);
    slotActive_->SetActiveMultiplier();
    ShowPrice(slotActive_->multiplierValue, "");
    if (txtMultiplier_) txtMultiplier_->SetText(fmt::format("X{}", slotActive_->multiplierValue));
}

void CircularBonusManager::SetStaticMultiplier(float multipleValue, Ref<ui::Text> txtPrice, Ref<ui::Text> txtValue,
                                               std::optional<Color> textColor) {
    txtPrice_ = std::move(txtPrice);
    txtMultiplier_ = std::move(txtValue);
    // reward_ is left as it was, so the price uses the reward last given to StartBonusMovement.
    staticMultiplier_ = multipleValue;
    ShowPrice(multipleValue, textColor ? "<color=yellow>" : "");
    if (txtMultiplier_) txtMultiplier_->SetText(fmt::format("X{} Value", multipleValue));
}

void CircularBonusManager::ShowPrice(float multiplier, std::string_view prefix) {
    // The price is what the claim will pay, rounded the same way.
    const std::string price = fmt::format("{}{} <sprite=coin>", prefix, MultipliedReward(multiplier, reward_));
    if (txtPrice_) txtPrice_->SetText(price);
    if (payingLabel) payingLabel->SetText(price);
}

std::shared_ptr<SpinningRewardConfig> SpinningRewardConfig::Remote() {
    return Service<IConfigAPI>()->DeserializeJson<SpinningRewardConfig>("SpinningReward");
}

}  // namespace game
