/*
 * Loads the two difficulty records from remote values and looks levels up in them, one by file id
 * and the other by level number. In both, the lists are tried from medium to very hard and the
 * first match wins. Neither lookup reads `IsEnabled`, so that check is the caller's.
 */
#include "board/progression/DifficultyConfigs.h"

#include "core/config/RemoteValues.h"

namespace game {

std::shared_ptr<LevelsDifficultyConfig> RemoteValues::LevelsDifficultyConfig() {
    using Record = game::LevelsDifficultyConfig;
    return DeserializeJson(Record::kRemoteKey, Record::GetDefaultConfig());
}

std::shared_ptr<LevelsDifficultyConfigNew> RemoteValues::LevelsDifficultyConfigNew() {
    using Record = game::LevelsDifficultyConfigNew;
    return DeserializeJson(Record::kRemoteKey, Record::GetDefaultConfig());
}

std::optional<LevelDifficulty> LevelsDifficultyConfig::Find(int levelID) const {
    if (std::ranges::count(MediumLevels, levelID) > 0) return LevelDifficulty::Medium;
    if (std::ranges::count(HardLevels, levelID) > 0) return LevelDifficulty::Hard;
    if (std::ranges::count(VeryHardLevels, levelID) > 0) return LevelDifficulty::VeryHard;
    return {};
}

bool LevelsDifficultyConfigNew::LevelDifficultyConfig::Covers(int level) const {
    // The bound is exclusive: with `MinLevel` 25 and last digit 5, level 25 is not covered but 35
    // is.
    return MinLevel < level && std::ranges::count(LastNumbers, level % 10) > 0;
}

std::optional<LevelDifficulty> LevelsDifficultyConfigNew::Find(int level) const {
    if (MediumLevels.Covers(level)) return LevelDifficulty::Medium;
    if (HardLevels.Covers(level)) return LevelDifficulty::Hard;
    if (VeryHardLevels.Covers(level)) return LevelDifficulty::VeryHard;
    return {};
}

}  // namespace game
