#pragma once

#include "Prelude.h"
#include "board/level/LevelConfig.h"
#include "board/progression/ILevelOnGoingCheck.h"

namespace game {

class LevelLoader;
struct BaseProgressionConfig;
struct BaseProgressionConfigEndGame;
struct BaseProgressionConfigNew;
struct BaseStageProgressionConfig;
struct LevelBasedGameplayConfigEndGame;
struct LevelBasedGameplayConfigNew;
struct LevelBasedGameplayStageConfig;

/// Knows which level the player is on, what it is made of, and how the attempt is going.
/// A "level" counts from 1 along the progression; an "id" names a level file.
class ILevelBasedGameplayAPI : public ILevelOnGoingCheck {
public:
    // Start-up calls exactly one of these.
    virtual void Initialize(const std::string& configName) = 0;
    virtual void InitializeNew(std::shared_ptr<LevelBasedGameplayConfigNew> config) = 0;
    virtual void InitializeStage(std::shared_ptr<LevelBasedGameplayStageConfig> config) = 0;
    virtual void InitializeEndGame(std::shared_ptr<LevelBasedGameplayConfigEndGame> config) = 0;

    virtual int CurrentLevel() const = 0;
    virtual int CurrentEndGameLevel() const = 0;
    virtual int CurrentLevelID() const = 0;
    virtual void SetCurrentLevelID() = 0;
    /// "normal", "loop" or "end_game_level".
    virtual std::string GetCurrentLevelType() = 0;
    virtual bool IsOnLoopLevels() = 0;

    /// The current level's stages; empty when one of its files is missing or unplayable.
    virtual LevelStages CurrentBaseLevelConfig() = 0;
    /// The stage on the board, else the first; null when the level has no stages.
    virtual std::shared_ptr<LevelConfig> CurrentLevelConfig() = 0;
    virtual LevelStages GetBaseLevelConfig(int level) = 0;
    virtual void ClearCachedConfigs() = 0;
    virtual LevelDifficulty GetLevelDifficulty(int level) = 0;
    /// The time limit in seconds that the order list gives the current level; 0 for none.
    virtual int GetDurationByLevel() = 0;
    virtual int GetDurationForLevel(int level) = 0;

    virtual void StartBaseLevel() = 0;
    /// Tells of the won level (`OnBaseLevelCompleted`); the completion flow that shows the win is the app's to start.
    virtual void CompleteCurrentBaseLevel() = 0;
    /// Covers the board as the won level closes, then calls `onClosed`.
    virtual void CloseBaseLevel(Action onClosed) = 0;
    /// Does nothing: the lives service runs the flow after a loss.
    virtual void FailCurrentBaseLevel(bool canActivateExtraSlots, Action onRevived, Action onClosed) = 0;
    /// Advances the end-game counter; to be called once a win has raised the level.
    virtual void CheckEndGame() = 0;
    /// The end game's record in play.
    virtual BaseProgressionConfigEndGame& EndGameProgression() = 0;
    /// True when that entry of the end game's new levels names a file that this version lacks.
    virtual bool CheckNonExistingEndGameNewLevels(int value) = 0;
    virtual void IncreaseLevelSeenCount() = 0;
    virtual void SetCameraActive(bool active) = 0;

    virtual int GetCurrentLevelPassengerCount() = 0;
    virtual int GetCurrentLevelTotalFailedCount() const = 0;
    virtual int GetCurrentLevelTryCount() const = 0;
    virtual int GetCurrentLevelTotalConsecutiveWinCount() const = 0;
    virtual int LevelPassengerMovedCount() const = 0;
    virtual int LevelFailCount() const = 0;
    virtual float LevelSolvedPercentage() = 0;

    virtual std::shared_ptr<LevelBasedGameplayStageConfig> GetStageConfig() = 0;
    virtual game::LevelLoader& LevelLoader() = 0;

    // Overrides, each taking the place of its kind of progression when set. An end-game or stage one must be active,
    // as the kind in use is decided by it.
    std::shared_ptr<BaseProgressionConfig> CustomProgressionConfig;
    std::shared_ptr<BaseProgressionConfigNew> CustomProgressionConfigNew;
    std::shared_ptr<BaseStageProgressionConfig> CustomStageProgressionConfig;
    std::shared_ptr<BaseProgressionConfigEndGame> CustomProgressionConfigEndGame;

    /// Carries the level that was won.
    Event<int> OnBaseLevelCompleted;
};

}  // namespace game
