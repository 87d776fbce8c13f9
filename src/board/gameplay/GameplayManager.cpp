#include "board/gameplay/GameplayManager.h"

#include "board/buses/BusesManager.h"
#include "board/gameplay/CharactersManager.h"
#include "board/gameplay/IBoardBoosters.h"
#include "board/gameplay/IFirstLevelTutorial.h"
#include "board/gameplay/ILevelCountdown.h"
#include "board/gameplay/IWinRunCase.h"
#include "board/gameplay/Level.h"
#include "board/gameplay/LevelManager.h"
#include "board/gameplay/PendingWork.h"
#include "board/input/PlayerInputDetector.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "board/progression/LevelTryAmountMarker.h"
#include "board/progression/PendingWin.h"
#include "board/progression/ProgressionConfigs.h"
#include "board/slots/SlotsManager.h"
#include "core/analytics/ITrackAPI.h"
#include "core/feedback/IHapticAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/PlayerPrefsManager.h"

namespace game {
namespace {

constexpr int kTutorialLevelID = 1;

// Counted from the start of a level.
constexpr float kGroundChangeSeconds = 0.05f;
constexpr float kStartReportSeconds = 0.25f;
// Counted from the end of its power-ups.
constexpr float kRefreshSeconds = 0.15f;
constexpr float kInputOnSeconds = 0.5f;
// Counted from the clearing of a stage.
constexpr float kWinSeconds = 1;
constexpr float kNextStageSeconds = 1.5f;

Ref<ILevelBasedGameplayAPI> Progression() {
    return Service<ILevelBasedGameplayAPI>();
}

}  // namespace

void GameplayManager::OnCreate() {
    ServiceLocator::Add<GameplayManager>(this);
    busesManager = Service<BusesManager>();
}

void GameplayManager::Start() {
    playerInputDetector->OnTapped.Add(this, &GameplayManager::HandleTapped);
    Hub().OnBombExplode.Add(this, &GameplayManager::BombPassengerExplode);
    Hub().OnLevelTimerChanged.Add(this, [this](int seconds) { levelTimer_ = seconds; });
    Hub().OnBoosterDoubleBus.Add(this, &GameplayManager::OnSetDoubleBus);
    charactersManager->Configure(this);
}

void GameplayManager::StartLevel(std::vector<std::shared_ptr<LevelConfig>> configs, int levelIndex) {
    const LevelConfig& firstStage = *configs.at(0);

    SetIsGameplayWorldActive(true);
    levelIndex_ = levelIndex;
    charactersManager->ClearMovingCharactersList();
    charactersManager->ClearWaitingCharactersList();
    levelManager->UnloadLevels();
    timeUpWait_.Stop();
    ResetLevel();
    state_ = State::Playing;
    isWinCheckOwed_ = false;
    owedBenchDecision_.reset();
    isTimeUp_ = isTimeLossOwed_ = false;
    owedBomb_ = nullptr;
    level = levelManager->LoadLevel(configs, levelIndex);

    Later(kGroundChangeSeconds,
          [this] { Hub().OnChangeGroundMaterialInGame.Raise(!level->IsAnyBridge() && !level->IsAnyLockedArea()); });
    Later(kStartReportSeconds, [levelIndex, id = firstStage.ID] {
        Service<ITrackAPI>()->TrackBaseLevelStarted(levelIndex, std::to_string(id));
        Service<ITrackAPI>()->TrackUserInventory(true);
    });
    Service<IFirstLevelTutorial>()->SetShown(firstStage.ID == kTutorialLevelID);
    slotsManager->ResetSlots();
    level->CheckIfCharactersCanMove();
    if (levelIndex > 1) StartCountdown(firstStage);
    isStarting_ = true;
    DoPowerUps([this] { FinishStart(); });
}

void GameplayManager::StartCountdown(const LevelConfig& firstStage) {
    const auto onTimeIsUp = [this] {
        Log::Info("Time Is Up");
        // The board takes no more taps, but stays open for the second in which the moves under way end: a booster
        // may still seat the last passenger. The loss shuts it once they have ended.
        isTimeUp_ = true;
        SetIsInputEnabled(false);
        timeUpWait_ = Pending(StartRoutine(WaitForTimeUp()));
    };
    const Ref<ILevelCountdown> countdown = Service<ILevelCountdown>();
    if (Progression()->GetStageConfig()->BaseStageProgressionConfig.IsActive) {
        countdown->TrySetStageTimer(levelIndex_, Progression()->GetDurationByLevel(), onTimeIsUp);
    } else {
        countdown->TrySetTimer(levelIndex_, firstStage.ID, firstStage.levelTime, onTimeIsUp);
    }
}

void GameplayManager::DoPowerUps(Action onFinish) {
    // A run of wins opens its case first; what was chosen for the level is placed either way.
    const Ref<IWinRunCase> run = Service<IWinRunCase>();
    if (!run->HasCase()) return level->SetPowerUps(onFinish);

    run->Show([stage = level, onFinish] {
        if (stage) stage->SetPowerUps(onFinish);
    });
}

void GameplayManager::FinishStart() {
    isStarting_ = false;
    Later(kRefreshSeconds, [this] { level->CheckIfCharactersCanMove(); });
    Later(kInputOnSeconds, [this] {
        Service<IBoardBoosters>()->CheckIfCanUsePickPassengerBooster();
        // Any other level opens with a banner, which turns the input on when it ends.
        const LevelDifficulty difficulty = Progression()->GetLevelDifficulty(levelIndex_);
        if (difficulty == LevelDifficulty::Easy || difficulty == LevelDifficulty::Medium) SetIsInputEnabled(true);
    });
    LevelTryAmountMarker::IncrementLevelTryAmount(Progression()->CurrentLevel());
    OnStartLevel.Raise(Progression()->CurrentLevel());
}

void GameplayManager::CheckWin() {
    // After a time-out the last moves may still clear the stage, even while another loss is being decided.
    const bool isShut = levelFinished_ && !isTimeUp_;
    isWinCheckOwed_ = isShut;
    if (state_ == State::Playing && !isShut && level->IsAllCharactersInBus()) ClearStage();
}

void GameplayManager::CheatWinLevel() {
    if (state_ == State::Playing) ClearStage();
}

void GameplayManager::ClearStage() {
    StopGameplayInputs();
    if (levelManager->IsTheLastLevel()) {
        state_ = State::Won;
        // A pick's flight may land while the player is being asked whether to leave: the win answers it.
        StopLeaving();
        // The win is handed over once the last passengers have sat down; until then it is kept as pending.
        Service<PendingWin>()->Store(Progression()->CurrentLevel(), level->CurrentLevelConfig().ID);
        return Later(kWinSeconds, [this] {
            Service<IHapticAPI>()->PlayMedium();
            OnAllCharactersMovedIntoBus.Raise();
        });
    }
    state_ = State::BetweenStages;
    Later(kNextStageSeconds, [this] {
        Service<IHapticAPI>()->PlayMedium();
        ResumeGameplayInputs();
        level = levelManager->LoadNextLevel();
        state_ = State::Playing;
    });
}

void GameplayManager::Later(float seconds, Action step) {
    Pending(Tween::After(level, seconds, std::move(step)));
}

int GameplayManager::CurrentLevelConfigIndex() const {
    return levelManager->CurrentConfigIndex();
}

bool GameplayManager::IsQuiet() const {
    return !charactersManager->IsAnyoneWalking() && !PerGame<PendingWork>().Any();
}

void GameplayManager::StopGameplayInputs() {
    SetIsInputEnabled(false);
    levelFinished_ = true;
}

void GameplayManager::ResumeGameplayInputs() {
    // After the countdown has run out the board takes no taps until its own loss is continued.
    if (!isTimeUp_) SetIsInputEnabled(true);
    levelFinished_ = false;
    slotsManager->CheckSlots();
    if (isWinCheckOwed_) CheckWin();
    // A loss that is on offer keeps it for its continue.
    if (state_ != State::Playing) return;
    const std::optional<bool> owedDelay = std::exchange(owedBenchDecision_, std::nullopt);
    if (owedDelay && slotsManager->AreAllSlotFull()) HandleAllSlotsAreFull(*owedDelay);
    DecideOwedLosses();
}

void GameplayManager::ResetLevel() {
    SetIsInputEnabled(false);
    levelFinished_ = false;
}

void GameplayManager::SetIsInputEnabled(bool enabled) {
    playerInputDetector->SetIsInteractable(enabled);
}

void GameplayManager::SetIsGameplayWorldActive(bool active) {
    ground->SetActive(active);
}

void GameplayManager::SetIsGameplayPaused(bool paused) {
    isGameplayPaused_ = paused;
    SetIsInputEnabled(!paused);
    charactersManager->SetAreCharactersPaused(paused);
}

bool GameplayManager::IsAnyPassengerOnSlots() const {
    return level && level->IsAnyPassengerOnSlots();
}

bool GameplayManager::CanActivateExtraSlots() const {
    return slotsManager->CanActivateExtraSlots();
}

bool GameplayManager::IsWinRunActive() const {
    return Service<IWinRunCase>()->IsRunActive();
}

}  // namespace game
