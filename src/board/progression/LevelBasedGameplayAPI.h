#pragma once

#include "Prelude.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "board/progression/LevelLoader.h"

namespace game {

struct LevelsDifficultyConfig;
struct LevelsDifficultyConfigNew;
enum class PassengerMoveReason : int;

/// The progression service.
class LevelBasedGameplayAPI : public Component, public ILevelBasedGameplayAPI {
public:
    /// How many times the player has seen each level file, by its id.
    static const std::map<int, int>& LevelSeenDict();

    // Which progression is played, and what its levels are made of (ProgressionLookups.cpp).
    void Initialize(const std::string& configName) override;
    void InitializeNew(std::shared_ptr<LevelBasedGameplayConfigNew> config) override;
    void InitializeStage(std::shared_ptr<LevelBasedGameplayStageConfig> config) override;
    void InitializeEndGame(std::shared_ptr<LevelBasedGameplayConfigEndGame> config) override;
    LevelStages CurrentBaseLevelConfig() override;
    LevelStages GetBaseLevelConfig(int level) override;
    void ClearCachedConfigs() override { cachedConfigs_.clear(); }
    LevelDifficulty GetLevelDifficulty(int level) override;
    int GetDurationByLevel() override { return GetDurationForLevel(CurrentLevel()); }
    int GetDurationForLevel(int level) override;
    std::string GetCurrentLevelType() override;
    bool IsOnLoopLevels() override;
    void CheckEndGame() override;
    BaseProgressionConfigEndGame& EndGameProgression() override { return EndGame(); }
    bool CheckNonExistingEndGameNewLevels(int value) override;
    std::shared_ptr<LevelBasedGameplayStageConfig> GetStageConfig() override;
    game::LevelLoader& LevelLoader() override { return levelLoader_; }

    // The level being played (LevelBasedGameplayAPI.cpp).
    int CurrentLevel() const override;
    int CurrentEndGameLevel() const override;
    int CurrentLevelID() const override { return currentLevelID_; }
    void SetCurrentLevelID() override;
    std::shared_ptr<LevelConfig> CurrentLevelConfig() override;
    void StartBaseLevel() override;
    void CompleteCurrentBaseLevel() override;
    void CloseBaseLevel(Action onClosed) override;
    void FailCurrentBaseLevel(bool, Action, Action) override {}
    void IncreaseLevelSeenCount() override;
    void SetCameraActive(bool active) override;
    int GetCurrentLevelPassengerCount() override;
    int GetCurrentLevelTotalFailedCount() const override;
    int GetCurrentLevelTryCount() const override;
    int GetCurrentLevelTotalConsecutiveWinCount() const override;
    int LevelPassengerMovedCount() const override { return levelPassengerMovedCount_; }
    int LevelFailCount() const override { return failCount_; }
    float LevelSolvedPercentage() override;
    Routine WasLevelOnGoing() override;

private:
    enum class Progression { EndGame, Stage, New, Old };

    void OnCreate() override;
    void Subscribe();
    void SeeLevel(int levelID);
    void CountStoredFail();
    void OnTickMovePassenger(bool isUndo, PassengerMoveReason reason);
    void OnLevelFailedPopupShown();
    void OnLevelLoaded(int levelIndex, int levelID, int stageIndex);
    void OnLevelFinished(bool isWin);
    void OnLaunchpadVisible(bool isVisible);

    // Each reads its remote record when it is first needed.
    BaseProgressionConfigEndGame& EndGame();
    BaseStageProgressionConfig& Stage();
    BaseProgressionConfigNew& New();
    Progression InUse();
    int MainOrderLength();
    /// For questions about any level. A look-up moves the loader, whose place sets the colours of the level played.
    game::LevelLoader SpareLoader() const { return levelLoader_; }
    LevelStages CachedStages(int level, game::LevelLoader& loader);
    LevelStages LoadStages(int level, game::LevelLoader& loader);
    /// The level's stages, or, where one of its files is missing or refused, those of the first level after it that
    /// loads; empty when none of the next few does.
    LevelStages LoadPlayableStages(int level, game::LevelLoader& loader);
    std::vector<int> LevelIds(int level);
    LevelDifficulty DifficultyById(int level);
    std::optional<LevelDifficulty> DifficultyByShape(int level, bool countStages);

    game::LevelLoader levelLoader_;
    /// The level that `levelLoader_` last loaded.
    std::optional<int> loaderLevel_;
    /// The stages of the few levels around the current one that were asked for last.
    std::map<int, LevelStages> cachedConfigs_;
    std::shared_ptr<LevelBasedGameplayConfig> config_;
    std::shared_ptr<LevelBasedGameplayConfigNew> configNew_;
    std::shared_ptr<LevelBasedGameplayStageConfig> stageConfig_;
    std::shared_ptr<LevelBasedGameplayConfigEndGame> endGameConfig_;
    std::shared_ptr<LevelsDifficultyConfig> levelsDifficultyConfig_;
    std::shared_ptr<LevelsDifficultyConfigNew> levelsDifficultyConfigNew_;
    bool levelLoaded_ = false;
    int stageOnBoard_ = 0;
    int failCount_ = 0;
    int levelPassengerMovedCount_ = 0;
    int currentLevelID_ = 0;
};

}  // namespace game
