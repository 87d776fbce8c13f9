#pragma once

#include "Prelude.h"
#include "board/level/LevelEnums.h"
#include "flow/rewards/RewardData.h"

namespace game {

enum class DynamicQuestType : int { CollectStickman };

std::string ToString(DynamicQuestType type);
std::optional<DynamicQuestType> ReadDynamicQuestType(std::string_view name);
/// The colour of that name; nothing for a name that is no colour.
std::optional<ColorEnum> ReadQuestColor(std::string_view name);

/// One step of a quest's ladder: the collectables it needs on its own, and what reaching it pays.
struct DynamicQuestTierConfig {
    int UnlockAmount = 0;
    RewardWrapperData Reward;
    JSON_FIELDS(UnlockAmount, Reward)
};

/// One quest.
struct DynamicQuestData {
    std::string ID;
    /// The type's name and then the colours to collect, as in "CollectStickman_Red".
    std::string QuestType;
    int GrandPrize = 0;
    std::vector<DynamicQuestTierConfig> TierDatas;
    JSON_FIELDS(ID, QuestType, GrandPrize, TierDatas)

    int TierCount() const { return int(TierDatas.size()); }
    /// The tier at that index, clamped into the ladder; nothing for an empty ladder.
    const DynamicQuestTierConfig* Tier(int index) const;
    /// The kind of quest, when its first word names one.
    std::optional<DynamicQuestType> Type() const;
    /// Every word after the first that names a colour, in order.
    std::vector<ColorEnum> Colors() const;
    /// The quest's own colour, the first listed; yellow when the first word after the type is no colour.
    ColorEnum MainColor() const;
    /// The listed colours in lower case, parted by slashes: "red/blue".
    std::string ColorWords() const;
    /// A known type, then only known colours and at least one, and at least one tier.
    bool IsPlayable() const;
};

/// Every quest that the calendar may name.
struct DynamicQuestConfig {
    /// The remote record, or these defaults where there is none.
    static std::shared_ptr<DynamicQuestConfig> Remote();

    std::vector<DynamicQuestData> DynamicQuests = DefaultQuests();
    JSON_FIELDS(DynamicQuests)

    static std::vector<DynamicQuestData> DefaultQuests();
    /// The first quest with exactly this ID.
    const DynamicQuestData* Find(std::string_view id) const;
};

/// The quest that a calendar name such as "DynamicQuest_Red" stands for: the text after the first underscore up to
/// the next; empty when there is none.
std::string QuestIDOf(std::string_view eventType);

/// "Lives" in a quest's reward lines stands for unlimited lives.
std::optional<RewardUIType> ReadQuestReward(std::string_view id);
/// The icon of a reward line; an unknown line shows as coins.
RewardUIType QuestRewardIcon(std::string_view id);

/// The rewards of the tiers that one level reached, as the reward panel shows them: the plain bundles merged by the
/// kind of their first line, in order of first appearance, each as that one line with the amounts summed, and each
/// chest back at the place it had (or last, when merging has made the list shorter). Lines that name no reward are
/// left out, "Lives" is written as unlimited lives, and a bundle left empty goes.
std::vector<RewardWrapperData> GroupQuestRewards(const std::vector<RewardWrapperData>& reached);

}  // namespace game
