/*
 * Turns the names in reward records into enum values and gives the texts, flying icons and coin
 * pictures that show them. Names are found by position in tables that run parallel to the enums;
 * the readers answer empty for a name that is not there, and leave it to the caller to skip it.
 */
#include "flow/rewards/RewardData.h"

#include "core/config/RemoteValues.h"
#include "flow/rewards/FlyRewardsManager.h"

namespace game {

namespace {

// In the order of `RewardUIType`, as the position is cast to the enum and back. A kind added to
// the enum needs its name at the same place here and a larger array size.
constexpr std::array<std::string_view, 10> kTypeNames = {
    "Coin",          "UnlimitedLives", "UndoBooster",     "AddSlotBooster", "PickPassengerBooster",
    "BoosterBundle", "BoosterBundle4", "MultiplyRewards", "ProfileFrame",   "DoubleBusBooster",
};
constexpr std::array<std::string_view, 4> kChestNames = {"None", "Tier1", "Tier2", "Tier3"};
constexpr std::array<const char*, 6> kCoinSprites = {"coins_1", "coins_2", "coins_3", "coins_4", "coins_5", "coins_6"};

// 45 gives "45m", 90 gives "1h 30m" and 120 gives "2h"; days are not split off, so 1440 gives
// "24h".
std::string Duration(int minutes) {
    if (minutes < 60) return fmt::format("{}m", minutes);
    return minutes % 60 > 0 ? fmt::format("{}h {}m", minutes / 60, minutes % 60) : fmt::format("{}h", minutes / 60);
}

}  // namespace

std::shared_ptr<RewardsCoinSpritesConfig> RemoteValues::RewardCoinSpritesConfig() {
    return DeserializeJson<RewardsCoinSpritesConfig>("reward_coin_sprites_config");
}

std::string_view NameOf(RewardUIType type) {
    return kTypeNames.at(size_t(type));
}

std::optional<RewardUIType> TryReadRewardUIType(std::string_view id) {
    const auto name = std::ranges::find(kTypeNames, id);
    if (name == kTypeNames.end()) return std::nullopt;
    return RewardUIType(name - kTypeNames.begin());
}

std::optional<RewardUIType> ReadRewardUIType(std::string_view id) {
    const auto type = TryReadRewardUIType(id);
    if (!type) Log::Error("\"{}\" is no kind of reward; it is left out", id);
    return type;
}

std::optional<RewardUIType> ReadChestContent(std::string_view id) {
    return id == "Lives" ? RewardUIType::UnlimitedLives : TryReadRewardUIType(id);
}

std::optional<RewardUIChestType> ReadRewardUIChestType(std::string_view chestType) {
    const auto name = std::ranges::find(kChestNames, chestType);
    if (name != kChestNames.end()) return RewardUIChestType(name - kChestNames.begin());
    Log::Error("\"{}\" is no kind of chest; it is left out", chestType);
    return std::nullopt;
}

std::string AmountText(RewardUIType type, int amount) {
    switch (type) {
        case RewardUIType::Coin: return std::to_string(amount);
        case RewardUIType::UnlimitedLives:
        case RewardUIType::MultiplyRewards: return Duration(amount);
        case RewardUIType::ProfileFrame: return {};
        default: return fmt::format("x{}", amount);
    }
}

FlyRewardType RewardUITypeToFlyRewardType(RewardUIType type) {
    switch (type) {
        case RewardUIType::UnlimitedLives: return FlyRewardType::Lives;
        case RewardUIType::UndoBooster: return FlyRewardType::UndoBooster;
        case RewardUIType::AddSlotBooster: return FlyRewardType::AddSlotBooster;
        case RewardUIType::PickPassengerBooster: return FlyRewardType::PickPassengerBooster;
        case RewardUIType::MultiplyRewards: return FlyRewardType::MultiplyRewards;
        case RewardUIType::DoubleBusBooster: return FlyRewardType::DoubleBusBooster;
        // Bundles and profile frames have no flying icon of their own here and fly as coins.
        default: return FlyRewardType::Coin;
    }
}

int RewardsCoinSpritesConfig::PictureFor(int amount, int pictureCount) const {
    // Guards `front` on an empty list and a clamp whose upper bound would fall below 0.
    if (CoinSpritesData.empty() || pictureCount <= 0) return 0;
    int index = 0;
    if (amount <= CoinSpritesData.front().MaxValue) {
        index = 0;
    } else if (amount >= CoinSpritesData.back().MaxValue) {
        index = int(CoinSpritesData.size()) - 1;
    } else {
        // The first range that fits wins, so the list has to run from small to large. With the
        // default ranges 100 passes over 50 and 80 and stops at 120, index 2, the picture
        // "coins_3"; an amount that falls into a gap takes the first picture.
        const auto range = std::ranges::find_if(CoinSpritesData, [amount](const RewardsCoinSpritesData& each) {
            return each.MinValue < amount && amount <= each.MaxValue;
        });
        index = range == CoinSpritesData.end() ? 0 : int(range - CoinSpritesData.begin());
    }
    // A config may hold more ranges than there are pictures; the surplus ones share the last.
    return std::clamp(index, 0, pictureCount - 1);
}

std::string CoinSpriteForRewards(int amount) {
    return kCoinSprites.at(RemoteValues::RewardCoinSpritesConfig()->PictureFor(amount, int(kCoinSprites.size())));
}

}  // namespace game
