#pragma once

#include "Prelude.h"

namespace game {

class Bus;
class Passenger;
class PassengerBomb;
class Slot;
class SlotWaiting;
enum class RoadDecoration : int;
enum class BoosterType : int;
enum class DynamicQuestType : int;
enum class PassengerMoveReason : int;
enum class ProfileStatType : int;

/// The event hub: a feature raises what happened, and whoever cares has subscribed. Handlers run at once, in the
/// order in which they were added; one that throws is logged and counted, and the others still hear the event.
struct GamePlayActions {
    GamePlayActions() = default;
    // Some events answer to two names, which refer to one of its own members: a copy would refer to the original's.
    GamePlayActions(const GamePlayActions&) = delete;
    GamePlayActions& operator=(const GamePlayActions&) = delete;

    // The course of a level.
    GuardedEvent<int /*levelIndex*/, int /*levelID*/, int /*stageIndex*/> OnLevelLoaded;
    /// A win is told in the frame that stores it, just before the level number advances: whatever a level's end pays
    /// is written here, so that quitting while the screens that follow show it loses nothing and pays nothing twice.
    GuardedEvent<bool /*isWin*/> OnLevelFinished;
    /// A win that the last session left pending was completed at this start, just after its `OnLevelFinished`: what
    /// the win itself stores, and the coins that no popup paid, are written here.
    GuardedEvent<> OnPendingWinCompleted;
    GuardedEvent<> OnRevive;
    GuardedEvent<> OnReviveWithSlots;
    /// The player paid to play on at a level that was lost.
    GuardedEvent<> OnKeptPlaying;
    /// The player asked to leave the level from the settings panel, which closes as the exit warning opens.
    GuardedEvent<> OnLeaveLevelAsked;
    /// A level was given up, and its failure is counted by now: the runs of wins end here.
    GuardedEvent<> OnLevelFailedGiveUp;
    GuardedEvent<> OnLevelFailedPopupShown;
    /// The level that the last session left unfinished was counted as failed, once the next level loaded.
    GuardedEvent<> OnUnfinishedLevelCounted;
    GuardedEvent<> OnLevelWinPopupShown;
    GuardedEvent<> OnResettingLevel;
    GuardedEvent<> OnResettingWalls;
    GuardedEvent<bool /*defaultMat*/> OnChangeGroundMaterialInGame;

    // The board.
    GuardedEvent<Ref<Passenger>, Ref<Slot>> OnCharacterMoved;
    /// A passenger sat down in its bus; the weekly tasks and the profile count it.
    GuardedEvent<Ref<Passenger>> OnPassengerSeated;
    GuardedEvent<bool /*isUndo*/, PassengerMoveReason> OnTickMovePassenger;
    GuardedEvent<Ref<Passenger>> OnCharacterRemovedFromTunnel;
    GuardedEvent<Ref<Passenger>> OnDestroyCharacter;
    GuardedEvent<Ref<Bus>> OnDestroyBus;
    /// The bus at the stop is full and about to leave; the weekly tasks count it.
    GuardedEvent<Ref<Bus>> OnBusFilled;
    GuardedEvent<Ref<SlotWaiting>> OnExitSlot;
    GuardedEvent<> OnForceOpenCurtains;
    GuardedEvent<Ref<PassengerBomb>> OnBombExplode;
    GuardedEvent<Ref<Object> /*deliveredItem*/> OnCarriedTimePicked;
    GuardedEvent<bool /*block*/> OnBlockUnblockGameplayRays;
    GuardedEvent<bool /*value*/> OnUpdatePlayerInput;

    // Boosters, lives and the countdown.
    GuardedEvent<> OnBoosterUndo;
    GuardedEvent<> OnBoosterAddSlots;
    GuardedEvent<> OnBoosterPickPassenger;
    GuardedEvent<> OnBoosterDoubleBus;
    GuardedEvent<BoosterType, int /*count*/, std::string /*source*/> OnAddBoosters;
    GuardedEvent<int /*seconds*/, bool /*updateUI*/> OnLivesUnlimited;
    GuardedEvent<> OnUpdateLivesUI;
    GuardedEvent<> OnLivesEarned;
    GuardedEvent<int /*secondsLeft*/> OnLevelTimerChanged;
    GuardedEvent<bool /*isPaused*/> OnTimerPaused;
    GuardedEvent<> OnTimerLevelAnimationStarted;

    // The home screen.
    GuardedEvent<bool /*isVisible*/> OnLaunchPadVisible;
    GuardedEvent<> OnAllLaunchpadStepsStarted;
    GuardedEvent<> OnAllLaunchpadStepsCompleted;
    GuardedEvent<> OnLaunchpadBusMovedToNextLevel;
    GuardedEvent<> OnPlayButtonTapped;
    GuardedEvent<> OnNavBarHomeButtonClicked;
    GuardedEvent<bool /*isHomeLayout*/> UpdateTopBarByMainMenu;
    GuardedEvent<> OnChangedColorBlind;
    GuardedEvent<std::string /*warningText*/> OnCheckInternetWarningOpened;

    // Rewards.
    GuardedEvent<> OnCollectWinCoins;
    /// Coins were granted without a wallet update, and may be shown now.
    GuardedEvent<> OnUpdateCoinsUI;
    GuardedEvent<int /*minutes*/> OnAddMultiplyRewardsTime;
    GuardedEvent<> OnUpdateMultiplyRewardPlayButtonUI;
    /// Any reward panel has granted its rewards: boosters or a multiplier, which the play button shows.
    GuardedEvent<> OnBoosterRewardEarned;
    /// The same event, by the name of the quest's panel that first raised it.
    GuardedEvent<>& OnDynamicQuestBoosterRewardEarned = OnBoosterRewardEarned;

    // The shop.
    GuardedEvent<bool /*closeAllWindows*/> OnOpenShop;
    /// A purchase during a level found too few coins: the shop opens to sell some.
    GuardedEvent<> OnCoinsTooFew;
    GuardedEvent<> OnShopClosed;
    GuardedEvent<> OnSkinShopOpened;
    GuardedEvent<> OnSkinShopClosed;
    GuardedEvent<> OnBusSkinChanged;
    GuardedEvent<const std::vector<RoadDecoration>&> OnDecorationsChanged;
    GuardedEvent<bool /*isActive*/, bool /*check*/> OnLadderOfferShown;
    GuardedEvent<> OnLadderOfferCompleted;

    // Live events.
    /// A live event's screen has opened over the whole home screen (the win streak's rocket, the world walk), or
    /// closed: what it covers hides and comes back.
    GuardedEvent<> OnFullScreenEventOpened;
    GuardedEvent<> OnFullScreenEventClosed;
    GuardedEvent<> OnWinStreakShowProgress;
    GuardedEvent<DynamicQuestType, int /*amount*/> OnInLevelDynamicQuestCollectableCollected;
    GuardedEvent<> OnDynamicQuestTimeFinished;
    /// A live event's bar across the top of the home screen shows or hides; the counters and buttons under it make
    /// room for it.
    GuardedEvent<bool /*isShown*/> OnTopBarShown;
    /// The same event, by the name of the quest whose bar it is.
    GuardedEvent<bool /*isShown*/>& OnDynamicQuestBarShown = OnTopBarShown;
    /// A step towards a weekly task. The id is a task type's name, followed by "_" and a colour, booster or difficulty
    /// where it has one.
    GuardedEvent<std::string /*taskID*/, int /*amount*/> OnTaskProgress;
    /// The same event, by the name of the event whose tasks count it.
    GuardedEvent<std::string /*taskID*/, int /*amount*/>& OnTaskEventTaskProgress = OnTaskProgress;
    /// A live event's own view opened, over a level that ended or at home; the banner makes way for it in a level.
    GuardedEvent<bool /*isInGame*/> OnLiveEventViewOpened;

    // Leaderboards and the profile.
    GuardedEvent<> OnLeaderboardClosed;
    GuardedEvent<bool /*value*/, bool /*isFinishedCheck*/> OnChangedSectionEndGame;
    GuardedEvent<bool /*onText*/> OnProfileEditPanelOpened;
    GuardedEvent<> OnProfileEditPanelClosed;
    GuardedEvent<> OnProfileImageChanged;
    GuardedEvent<int /*frameID*/> OnUnlockNewProfileFrame;
    GuardedEvent<ProfileStatType, float /*value*/> OnUpdateProfileStat;
    /// A won level was counted in "game_total_win_count" and "current_win_streak_", in the frame that stores the win;
    /// the profile makes its figures of it.
    GuardedEvent<bool /*isFirstTry*/> OnLevelWinCounted;
};

GamePlayActions& Hub();

}  // namespace game
