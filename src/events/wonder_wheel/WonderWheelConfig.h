#pragma once

#include "Prelude.h"
#include "flow/rewards/RewardData.h"
#include "platform/json/Records.h"

namespace game {

/// One of the wheel's eight parts: the points it is worth and its weight in the draw.
struct WonderWheelPartData {
    int Value = 0;
    /// A weight; the weights need not add up to anything.
    float Probability = 0;
    JSON_FIELDS(Value, Probability)
};

/// The tokens that one won level grants once the streak of won levels has reached `WinCount`.
struct WonderWheelTokenEarnMultiplierData {
    int TokenEarn = 0;
    float WinCount = 0;
    JSON_FIELDS(TokenEarn, WinCount)
};

/// The remote settings of the wonder wheel.
struct WonderWheelConfig {
    /// The remote record, or these defaults where there is none.
    static std::shared_ptr<WonderWheelConfig> Remote();

    /// With the tier bar each `UnlockValue` counts from 0 after the previous tier paid; with the checkpoint bar they
    /// are positions in the running total, in ascending order.
    std::vector<RewardTierData> Tiers = {
        {10, {"Tier1", {{"Coin", 100}, {"UndoBooster", 1}}}},
        {12, {"None", {{"Coin", 400}}}},
        {14, {"None", {{"AddSlotBooster", 5}}}},
        {16, {"None", {{"Coin", 800}}}},
        {14, {"Tier2", {{"Coin", 400}, {"PickPassengerBooster", 1}}}},
        {14, {"None", {{"AddSlotBooster", 5}}}},
        {16, {"None", {{"Coin", 800}}}},
        {18, {"None", {{"PickPassengerBooster", 3}}}},
        {20, {"Tier3", {{"Coin", 800}, {"PickPassengerBooster", 3}, {"AddSlotBooster", 5}}}},
    };
    /// In wheel order, clockwise from the top.
    std::vector<WonderWheelPartData> PartDatas = {{100, 2}, {5, 2}, {7, 2}, {10, 2}, {15, 2}, {1, 86}, {5, 2}, {15, 2}};
    /// In ascending `WinCount`.
    std::vector<WonderWheelTokenEarnMultiplierData> WonderWheelTokenEarnMultiplierDatas = {
        {1, 1}, {5, 4}, {10, 8}, {50, 12}, {100, 20}};
    /// Tokens spent by one spin, and the factor on its points.
    std::vector<int> SpinTokenMultipliers = {1, 5, 10, 25};
    int StartTokenCount = 10;
    bool SoundActive = true;
    bool HapticActive = true;
    /// Whether a level's fail and quit popups warn that the streak's bonus would be lost.
    bool ShowFailPopup = true;
    /// The checkpoint bar of the running total in place of the tier bar.
    bool IsNewBarActive = false;
    JSON_FIELDS(Tiers, PartDatas, WonderWheelTokenEarnMultiplierDatas, SpinTokenMultipliers, StartTokenCount,
                SoundActive, HapticActive, ShowFailPopup, IsNewBarActive)
};

/// The wheel's looks, chosen by remote switches.
enum class WonderWheelSkinType { NONE = -1, ValentinesDay = 1, July4th = 2 };

/// Valentine's Day wins over the Fourth of July; with neither switch the plain look stays.
WonderWheelSkinType CurrentWonderWheelSkin();

}  // namespace game
