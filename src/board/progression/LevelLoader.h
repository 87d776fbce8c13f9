#pragma once

#include "Prelude.h"
#include "board/level/LevelConfig.h"
#include "board/progression/ProgressionConfigs.h"

namespace game {

/// Finds the order item of a level number and loads its files.
/// A null `progression` means the record that the loader was given; for stages, the progression service's.
class LevelLoader {
public:
    /// Where a level falls in a loop.
    struct LoopPlace {
        /// From 1; 0 when there is nothing to repeat.
        int position = 0;
        int iteration = 0;
    };

    void Initialize(std::shared_ptr<LevelBasedGameplayConfig> config) { config_ = std::move(config); }
    void InitializeNew(std::shared_ptr<LevelBasedGameplayConfigNew> config) { configNew_ = std::move(config); }
    void InitializeEndGame(std::shared_ptr<LevelBasedGameplayConfigEndGame> config) {
        endGameConfig_ = std::move(config);
    }

    /// The file loaded or looked up last; -1 before the first.
    static int LastLoadedLevelID();
    static void SetLastLoadedLevelID(int levelID);
    static bool HasLevelFile(int levelID);
    /// Throws `LevelFileError`, naming the file, when it is missing or cannot be played. So does `LoadLevel`.
    static std::shared_ptr<LevelConfig> LoadLevelWithID(int levelID);

    LevelStages LoadLevel(int level, BaseProgressionConfig* progression);
    LevelStages LoadLevel(int level, BaseProgressionConfigNew* progression);
    LevelStages LoadLevel(int level, BaseStageProgressionConfig* progression);
    /// Empty when the next new level is not in this version of the game.
    LevelStages LoadLevel(int level, BaseProgressionConfigEndGame* progression);

    /// The first pass through the old progression's tail is iteration 1; through the other loops, 0.
    static LoopPlace SanitizeLevel(int level, BaseProgressionConfig& progression);
    static LoopPlace SanitizeLevel(int level, BaseProgressionConfigNew& progression);
    static LoopPlace SanitizeLevel(int level, BaseStageProgressionConfig& progression);
    static LoopPlace SanitizeLevel(int level, BaseProgressionConfigEndGame& progression);

    // These load nothing. `endGameLevel` counts from 1.
    int GetLevelDuration(int level, BaseStageProgressionConfig* progression = nullptr) const;
    int GetLevelDurationEndGame(int level, int endGameLevel, BaseProgressionConfigEndGame* progression = nullptr);
    int GetLevelId(int level, BaseProgressionConfig* progression) const;
    int GetLevelId(int level, BaseProgressionConfigNew* progression) const;
    std::vector<int> GetLevelIds(int level, BaseStageProgressionConfig* progression = nullptr) const;
    std::vector<int> GetLevelIdsNewLevels(int level, int endGameLevel,
                                          BaseProgressionConfigEndGame* progression = nullptr);

    /// How far to shift the colours of the level looked up last, so that a replay looks new.
    int GetColorChangeIterationCount();

private:
    struct Lookup {
        /// Without ids when the progression has no levels.
        OrderItem item;
        /// Set when the item comes from a loop.
        std::optional<int> iteration;
        bool isNewLevel = false;
    };

    Lookup Find(int level, BaseProgressionConfig* progression) const;
    Lookup Find(int level, BaseProgressionConfigNew* progression) const;
    Lookup Find(int level, BaseStageProgressionConfig* progression) const;
    Lookup Find(int level, int endGameLevel, BaseProgressionConfigEndGame* progression) const;
    static Lookup FindInOrderOrLoop(int level, const OrderItems& order, const OrderItems& loop, LoopPlace place);
    OrderItem Remember(int level, const Lookup& lookup);

    std::shared_ptr<LevelBasedGameplayConfig> config_;
    std::shared_ptr<LevelBasedGameplayConfigNew> configNew_;
    std::shared_ptr<LevelBasedGameplayConfigEndGame> endGameConfig_;
    int currentLevelIndex_ = 0;
    int iteration_ = 0;
};

}  // namespace game
