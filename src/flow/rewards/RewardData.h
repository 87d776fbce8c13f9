#pragma once
// The records by which events and leaderboards describe what they give. They only describe: the giver has granted
// everything before anything is shown.

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

enum class FlyRewardType;

/// So much of one kind of reward.
struct RewardData {
    /// The name of a `RewardUIType`.
    std::string ID;
    int Amount = 0;
    JSON_FIELDS(ID, Amount)
};

/// Rewards given together: loose, or inside a chest of a tier.
struct RewardWrapperData {
    /// "None", or the name of a `RewardUIChestType`.
    std::string ChestType;
    std::vector<RewardData> Rewards;
    JSON_FIELDS(ChestType, Rewards)

    bool IsChest() const { return ChestType != "None"; }
};

/// What a step of an event's track gives once its progress reaches `UnlockValue`.
struct RewardTierData {
    int UnlockValue = 0;
    RewardWrapperData Reward;
    JSON_FIELDS(UnlockValue, Reward)
};

enum class RewardUIType {
    Coin,
    UnlimitedLives,
    UndoBooster,
    AddSlotBooster,
    PickPassengerBooster,
    BoosterBundle,
    BoosterBundle4,
    MultiplyRewards,
    ProfileFrame,
    DoubleBusBooster,
};

enum class RewardUIChestType { None, Tier1, Tier2, Tier3 };

std::string_view NameOf(RewardUIType type);
/// The kind that the name stands for, exactly as written. A name that stands for none is logged.
std::optional<RewardUIType> ReadRewardUIType(std::string_view id);
/// As `ReadRewardUIType`, but quietly, for readers that skip what they do not know.
std::optional<RewardUIType> TryReadRewardUIType(std::string_view id);
/// Inside a chest, "Lives" also stands for unlimited lives.
std::optional<RewardUIType> ReadChestContent(std::string_view id);
std::optional<RewardUIChestType> ReadRewardUIChestType(std::string_view chestType);

/// How every reward screen writes an amount: coins as a number, time as "1h 30m", boosters as "x3", frames not at all.
std::string AmountText(RewardUIType type, int amount);
/// The icon that flies to the counter of a kind.
FlyRewardType RewardUITypeToFlyRewardType(RewardUIType type);

/// One range of amounts, above `MinValue` and up to `MaxValue`, with a coin picture of its own.
struct RewardsCoinSpritesData {
    int MinValue = 0;
    int MaxValue = 0;
    JSON_FIELDS(MinValue, MaxValue)
};

/// Which coin picture shows an amount: larger amounts, larger heaps.
struct RewardsCoinSpritesConfig {
    std::vector<RewardsCoinSpritesData> CoinSpritesData{{0, 50}, {0, 80}, {0, 120}, {0, 300}, {0, 500}, {0, 1000}};
    JSON_FIELDS(CoinSpritesData)

    /// The picture among `pictureCount` for an amount.
    int PictureFor(int amount, int pictureCount) const;
};

/// The heap of coins that shows an amount.
std::string CoinSpriteForRewards(int amount);

}  // namespace game
