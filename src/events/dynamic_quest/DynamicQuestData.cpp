/*
 * Reads quest definitions and turns their text into types, colours and rewards. A QuestType is
 * split at its underscores: the first word gives the kind, the rest the colours. The readers
 * return nothing for a name they don't know, and their callers either skip it or fall back to a
 * default, so IsPlayable is the strict check on a whole quest. GroupQuestRewards condenses the
 * bundles of several tiers for display.
 */
#include "events/dynamic_quest/DynamicQuestData.h"

#include "core/config/RemoteValues.h"
#include "core/util/Text.h"

namespace game {

// The value is ignored, as the enum has a single entry. A second one needs its name here and in
// ReadDynamicQuestType, which must read back what this writes.
std::string ToString(DynamicQuestType) {
    return "CollectStickman";
}

std::optional<DynamicQuestType> ReadDynamicQuestType(std::string_view name) {
    if (name == "CollectStickman") return DynamicQuestType::CollectStickman;
    return std::nullopt;
}

// Tries each colour's own name. The match is exact, so upper and lower case matter.
std::optional<ColorEnum> ReadQuestColor(std::string_view name) {
    for (int i = 0; i < kColorCount; ++i) {
        if (ToString(ColorEnum(i)) == name) return ColorEnum(i);
    }
    return std::nullopt;
}

const DynamicQuestTierConfig* DynamicQuestData::Tier(int index) const {
    // Without this return, an empty ladder would clamp to an upper bound of -1. In a ladder of 6,
    // index -1 gives the first tier and 9 the last. The pointer leads into TierDatas and holds
    // only while that vector is unchanged.
    if (TierDatas.empty()) return nullptr;
    return &TierDatas[size_t(std::clamp(index, 0, TierCount() - 1))];
}

std::optional<DynamicQuestType> DynamicQuestData::Type() const {
    const std::vector<std::string> words = Split(QuestType, '_');
    return words.empty() ? std::nullopt : ReadDynamicQuestType(words[0]);
}

std::vector<ColorEnum> DynamicQuestData::Colors() const {
    const std::vector<std::string> words = Split(QuestType, '_');
    std::vector<ColorEnum> colors;
    for (size_t i = 1; i < words.size(); ++i) {
        if (const auto color = ReadQuestColor(words[i])) colors.push_back(*color);
    }
    return colors;
}

// Looks at the second word alone, so it can differ from the front of Colors(): when that word is
// no colour but the third is Red, this gives yellow while Colors() starts with Red.
ColorEnum DynamicQuestData::MainColor() const {
    const std::vector<std::string> words = Split(QuestType, '_');
    if (words.size() < 2) return ColorEnum::Yellow;
    return ReadQuestColor(words[1]).value_or(ColorEnum::Yellow);
}

std::string DynamicQuestData::ColorWords() const {
    std::vector<std::string> words;
    for (const ColorEnum color : Colors()) words.push_back(ToLower(ToString(color)));
    return fmt::format("{}", fmt::join(words, "/"));
}

bool DynamicQuestData::IsPlayable() const {
    const size_t words = Split(QuestType, '_').size();
    // Colors() drops unknown words, so comparing its size with the word count finds them: three
    // words with one unknown colour give 1 against 2, and the quest is refused.
    return Type().has_value() && words >= 2 && Colors().size() == words - 1 && !TierDatas.empty();
}

std::vector<DynamicQuestData> DynamicQuestConfig::DefaultQuests() {
    const auto tier = [](std::string chest, std::vector<RewardData> rewards) {
        // Each of the six tiers needs 5 collectables of its own, 30 for the whole ladder.
        return DynamicQuestTierConfig{5, {std::move(chest), std::move(rewards)}};
    };
    return {{"Red",
             "CollectStickman_Red",
             2500,
             {
                 tier("None", {{"Coin", 100}}),
                 tier("Tier1", {{"Coin", 300}, {"UndoBooster", 5}}),
                 tier("None", {{"PickPassengerBooster", 2}}),
                 tier("None", {{"AddSlotBooster", 3}}),
                 tier("Tier2", {{"Coin", 500}, {"Lives", 5}}),
                 tier("Tier3", {{"Coin", 1200}, {"PickPassengerBooster", 5}}),
             }}};
}

const DynamicQuestData* DynamicQuestConfig::Find(std::string_view id) const {
    for (const DynamicQuestData& quest : DynamicQuests) {
        if (quest.ID == id) return &quest;
    }
    return nullptr;
}

// "DynamicQuest_Red_2" gives "Red", and a name without an underscore gives an empty text.
std::string QuestIDOf(std::string_view eventType) {
    const std::vector<std::string> parts = Split(eventType, '_');
    return parts.size() < 2 ? std::string() : parts[1];
}

std::optional<RewardUIType> ReadQuestReward(std::string_view id) {
    return TryReadRewardUIType(id == "Lives" ? "UnlimitedLives" : id);
}

RewardUIType QuestRewardIcon(std::string_view id) {
    return ReadQuestReward(id).value_or(RewardUIType::Coin);
}

std::vector<RewardWrapperData> GroupQuestRewards(const std::vector<RewardWrapperData>& reached) {
    // Rewrites a line under the name of the reward it was read as, so "Lives" and "UnlimitedLives"
    // end up with the same ID and can be merged.
    const auto known = [](const RewardData& line) -> std::optional<RewardData> {
        const auto type = ReadQuestReward(line.ID);
        if (!type) return std::nullopt;
        return RewardData{std::string(NameOf(*type)), line.Amount};
    };
    std::vector<RewardWrapperData> grouped;
    // Chests wait here with their index in the input, which keeps the merge to plain bundles.
    // Every entry of grouped has exactly one line during that loop, which is why the search may
    // read Rewards[0] unchecked.
    std::vector<std::pair<size_t, RewardWrapperData>> chests;
    for (size_t at = 0; at < reached.size(); ++at) {
        const RewardWrapperData& bundle = reached[at];
        if (bundle.IsChest()) {
            RewardWrapperData chest{bundle.ChestType, {}};
            for (const RewardData& line : bundle.Rewards) {
                if (const auto read = known(line)) chest.Rewards.push_back(*read);
            }
            if (!chest.Rewards.empty()) chests.emplace_back(at, std::move(chest));
            continue;
        }
        if (bundle.Rewards.empty()) continue;
        const std::optional<RewardData> first = known(bundle.Rewards[0]);
        if (!first) continue;
        const auto same =
            std::ranges::find_if(grouped, [&](const RewardWrapperData& g) { return g.Rewards[0].ID == first->ID; });
        if (same == grouped.end()) {
            grouped.push_back({"None", {*first}});
        } else {
            same->Rewards[0].Amount += first->Amount;
        }
    }
    // Chests go back in rising order of index, so a later insertion doesn't move an earlier chest.
    // Coin 100, a chest, Coin 300 merge to Coin 400, and the chest returns to index 1. With Coin
    // 100, Coin 50 and a chest at index 2, one entry is left, so min(2, 1) puts the chest last.
    for (auto& [at, chest] : chests) {
        grouped.insert(grouped.begin() + std::ptrdiff_t(std::min(at, grouped.size())), std::move(chest));
    }
    return grouped;
}

std::shared_ptr<DynamicQuestConfig> DynamicQuestConfig::Remote() {
    return RemoteValues::DeserializeJson<DynamicQuestConfig>("dynamic_quest_config_v2");
}

}  // namespace game
