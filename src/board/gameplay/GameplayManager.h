#pragma once

#include "Prelude.h"
#include "board/slots/IGridObject.h"

namespace game {

class Bus;
class BusesManager;
class CharactersManager;
class Level;
class LevelManager;
class Passenger;
class PassengerBomb;
class PlayerInputDetector;
class Slot;
class SlotsManager;
struct LevelConfig;
enum class PassengerMoveReason;

/// The controller of the board: it starts a level, answers taps, and decides the win and the four ways to lose.
class GameplayManager : public Component {
public:
    enum class State { NoLevel, Playing, BetweenStages, Won, Lost };

    // The course of a level (GameplayManager.cpp).
    void StartLevel(std::vector<std::shared_ptr<LevelConfig>> configs, int levelIndex);
    void CheckWin();
    void CheatWinLevel();
    State GetState() const { return state_; }
    int LevelIndex() const { return levelIndex_; }
    int CurrentLevelConfigIndex() const;
    /// Nobody walks and nothing is pending that would change the board.
    bool IsQuiet() const;

    /// The board's gate: set while a level is being decided, after it, and while a popup covers the board.
    bool LevelFinished() const { return levelFinished_; }
    /// The countdown has run out, and its loss has not been continued.
    bool IsTimeUp() const { return isTimeUp_; }
    /// From the level's start until the chosen power-ups are in place, which decide on the board as it was built.
    bool IsStarting() const { return isStarting_; }
    /// Whether those waiting may board and those at the exit take a place: the gate is open, or only a time-out shut
    /// it, which lets the moves under way end as they would have.
    bool LetsMovesEnd() const { return !levelFinished_ || (isTimeUp_ && state_ == State::Playing); }
    void StopGameplayInputs();
    void ResumeGameplayInputs();
    void ResetLevel();
    void SetIsInputEnabled(bool enabled);
    void SetIsGameplayWorldActive(bool active);
    bool IsGameplayPaused() const { return isGameplayPaused_; }
    void SetIsGameplayPaused(bool paused);

    bool IsAnyPassengerOnSlots() const;
    bool CanActivateExtraSlots() const;
    /// The run of wins is on at the level played.
    bool IsWinRunActive() const;
    bool IsConsecutiveWinActive() const { return IsWinRunActive(); }
    void TriggerOnVIPPassengerLeft() { OnVIPPassengerLeft.Raise(); }

    // Moves (GameplayMoves.cpp).
    void HandleTapped(Ref<Slot> slot);
    void MovePassengerOnSlot(Ref<Slot> slot, PassengerMoveReason reason);
    /// The way that the slot's passenger would walk now; empty when it would refuse.
    GridPath FindPathFrom(const Ref<Slot>& slot) const;
    /// The first of the buses that accepts the passenger, or empty.
    static Ref<Bus> FindBusFor(const std::vector<Ref<Bus>>& buses, const Ref<Passenger>& passenger,
                               bool isPickBooster = false);
    static bool CanPassengerEnterBus(const std::vector<Ref<Bus>>& buses, const Ref<Passenger>& passenger,
                                     bool isPickBooster = false);
    /// Frees a board that no tap could finish: runs the four checks below, in order. `walkers` counts those off the
    /// grid but not yet on the bench: the one just sent or arrived, and nobody after an undo or a pick.
    void CheckGameStuck(int walkers = 1);
    void CheckGameStuckBecauseOfCurtains(int walkers = 1);
    /// Opens the cloaks when shut ones leave nobody on the grid a way to go: no move is left to turn them.
    void CheckGameStuckBecauseOfShutCloaks();
    void CheckGameStuckBecauseOfFrozenPassengers(int walkers = 1);
    void CheckGameStuckBecauseOfConveyor(int walkers = 1);
    void CheckGameStuckBecauseOfIvyPassengers(int walkers = 1);
    /// The same ivy check after ivy has spread between moves, when nobody is on the way out.
    void CheckGameStuckAfterSpread();

    // Losing and carrying on (GameplayLosses.cpp).
    /// Freezes the board for a moment, then resumes or loses. With `delay`, the next bus always counts as a rescue.
    void HandleAllSlotsAreFull(bool delay);
    /// True when the queued bus cannot rescue a full bench.
    bool CheckThirdBusForDoubleBus() const;
    void HandleTimeIsUp();
    void BombPassengerExplode(Ref<PassengerBomb> bombPassenger);
    void HandleExitButtonTapped();
    void Revive();
    void AddSlotsAndRevive();
    void AddTimeAndRevive();
    /// Whether the undo was paid for.
    bool HandleUndoRequest(int cost, Ref<PassengerBomb> bombPassenger, bool isSecondPopup);
    void UndoBombExplodeAndContinue(Ref<PassengerBomb> bombPassenger);

    // The view of two buses at the stop (BoardCameraMoves.cpp).
    void OnSetDoubleBus();
    void AdjustCameraFov(bool multipleBus);
    bool ObjectsAreInView(float left, float right) const;
    float GetFovByObjects(float left, float right) const;

    Event<int> OnStartLevel;
    /// The level is won.
    Event<> OnAllCharactersMovedIntoBus;
    /// The level is lost; true asks for another attempt at once.
    Event<bool> OnFailedLevel;
    Event<> OnCharMoved;
    Event<> OnExitGameplayRequested;
    Event<> OnVIPPassengerLeft;

    Ref<BusesManager> busesManager;
    Ref<SlotsManager> slotsManager;
    Ref<LevelManager> levelManager;
    Ref<PlayerInputDetector> playerInputDetector;
    Ref<CharactersManager> charactersManager;
    /// The ground and surroundings, shown while a level is.
    Ref<Object> ground;

    /// The stage being played.
    Ref<Level> level;
    /// The passenger last sent to a bus: a full bus leaves when this one has sat down.
    Ref<Passenger> lastBusCharacter;

private:
    void OnCreate() override;
    void Start() override;

    void StartCountdown(const LevelConfig& firstStage);
    void DoPowerUps(Action onFinish);
    void FinishStart();
    void ClearStage();
    /// A delayed step of this stage, which is dropped with it.
    void Later(float seconds, Action step);

    bool AreFreePlacesSpokenFor(const Ref<Passenger>& passenger) const;
    int CountOffGrid(int walkers) const;

    bool CanAnyoneWaitingEnter(const std::vector<Ref<Bus>>& buses) const;
    bool CanQueuedBusRescue() const;
    void DecideFullBench(bool delay);
    void FailOutOfSlots();
    Routine WaitForTimeUp();
    void OfferBombUndo(Ref<PassengerBomb> bombPassenger);
    void GiveUpBomb();
    void OfferRetryAfterBomb();
    /// Closes the warning of leaving the level and shows the board's buttons again; an event's question that followed
    /// the warning can then leave nothing.
    void StopLeaving();
    void Quit(int livesBefore);
    /// Shuts the gate for a loss; false when another outcome came first.
    bool EnterLoss();
    /// Decides the losses that came while the gate was shut, once it is open again.
    void DecideOwedLosses();
    void EndFailedLevel(bool immediateRestart);

    State state_ = State::NoLevel;
    bool levelFinished_ = false;
    bool isStarting_ = false;
    bool isGameplayPaused_ = false;
    /// A win check came while the gate was shut, and is owed when it opens.
    bool isWinCheckOwed_ = false;
    /// A full bench came while the gate was shut: its decision is owed when it opens, with whether a queued bus may
    /// rescue it.
    std::optional<bool> owedBenchDecision_;
    /// The countdown has run out: the gate stays shut until the loss that follows is continued, though the moves
    /// under way may still clear the stage.
    bool isTimeUp_ = false;
    /// The countdown's loss, or a bomb's, came while the gate was shut for something that need not end the level (a
    /// full bench being decided, an undo's walk back, the shop): they are decided once it opens.
    bool isTimeLossOwed_ = false;
    Ref<PassengerBomb> owedBomb_;
    int levelIndex_ = 0;
    int levelTimer_ = 0;
    RoutineHandle timeUpWait_;
    /// Closes the warning of leaving the level while it, or the question of an event that follows it, is open.
    Action closeLeaving_;
    /// Closes that question unanswered.
    Action closeQuestion_;
};

}  // namespace game
