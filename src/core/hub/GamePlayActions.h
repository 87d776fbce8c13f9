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
/// order in which they were added.
struct GamePlayActions {
    // The course of a level.
    Event<int /*levelIndex*/, int /*levelID*/, int /*stageIndex*/> OnLevelLoaded;
    /// A win is told in the frame that stores it, just before the level number advances: whatever a level's end pays
    /// is written here, so that quitting while the screens that follow show it loses nothing and pays nothing twice.
    Event<bool /*isWin*/> OnLevelFinished;
    Event<> OnRevive;
    Event<> OnReviveWithSlots;
    Event<> OnLevelFailedGiveUp;
    Event<> OnLevelFailedPopupShown;
    Event<> OnLevelWinPopupShown;
    Event<> OnResettingLevel;
    Event<> OnResettingWalls;
    Event<bool /*defaultMat*/> OnChangeGroundMaterialInGame;

    // The board.
    Event<Ref<Passenger>, Ref<Slot>> OnCharacterMoved;
    Event<bool /*isUndo*/, PassengerMoveReason> OnTickMovePassenger;
    Event<Ref<Passenger>> OnCharacterRemovedFromTunnel;
    Event<Ref<Passenger>> OnDestroyCharacter;
    Event<Ref<Bus>> OnDestroyBus;
    Event<Ref<SlotWaiting>> OnExitSlot;
    Event<> OnForceOpenCurtains;
    Event<Ref<PassengerBomb>> OnBombExplode;
    Event<Ref<Object> /*deliveredItem*/> OnCarriedTimePicked;
    Event<bool /*block*/> OnBlockUnblockGameplayRays;
    Event<bool /*value*/> OnUpdatePlayerInput;

    // Boosters, lives and the countdown.
    Event<> OnBoosterUndo;
    Event<> OnBoosterAddSlots;
    Event<> OnBoosterPickPassenger;
    Event<> OnBoosterDoubleBus;
    Event<BoosterType, int /*count*/, std::string /*source*/> OnAddBoosters;
    Event<int /*seconds*/, bool /*updateUI*/> OnLivesUnlimited;
    Event<> OnUpdateLivesUI;
    Event<> OnLivesEarned;
    Event<int /*secondsLeft*/> OnLevelTimerChanged;
    Event<bool /*isPaused*/> OnTimerPaused;
    Event<> OnTimerLevelAnimationStarted;

    // The home screen.
    Event<bool /*isVisible*/> OnLaunchPadVisible;
    Event<> OnAllLaunchpadStepsStarted;
    Event<> OnAllLaunchpadStepsCompleted;
    Event<> OnLaunchpadBusMovedToNextLevel;
    Event<> OnPlayButtonTapped;
    Event<> OnNavBarHomeButtonClicked;
    Event<bool /*isHomeLayout*/> UpdateTopBarByMainMenu;
    Event<> OnChangedColorBlind;
    Event<std::string /*warningText*/> OnCheckInternetWarningOpened;

    // Rewards.
    Event<> OnCollectWinCoins;
    /// Coins were granted without a wallet update, and may be shown now.
    Event<> OnUpdateCoinsUI;
    Event<int /*minutes*/> OnAddMultiplyRewardsTime;
    Event<> OnUpdateMultiplyRewardPlayButtonUI;
    /// Any reward panel has granted its rewards.
    Event<> OnDynamicQuestBoosterRewardEarned;

    // The shop.
    Event<bool /*closeAllWindows*/> OnOpenShop;
    Event<> OnShopClosed;
    Event<> OnSkinShopOpened;
    Event<> OnSkinShopClosed;
    Event<> OnBusSkinChanged;
    Event<const std::vector<RoadDecoration>&> OnDecorationsChanged;
    Event<bool /*isActive*/, bool /*check*/> OnLadderOfferShown;
    Event<> OnLadderOfferCompleted;

    // Live events.
    Event<> OnWinStreakOpened;
    Event<> OnWinStreakClosed;
    Event<> OnWinStreakShowProgress;
    Event<DynamicQuestType, int /*amount*/> OnInLevelDynamicQuestCollectableCollected;
    Event<> OnDynamicQuestTimeFinished;
    Event<bool /*isShown*/> OnDynamicQuestBarShown;
    Event<bool /*isHalloween*/> OnUpdateHalloweenBattlePass;
    /// The id is a task type's name, followed by "_" and a colour, booster or difficulty where it has one.
    Event<std::string /*taskID*/, int /*amount*/> OnTaskEventTaskProgress;

    // Leaderboards and the profile.
    Event<> OnLeaderboardClosed;
    Event<bool /*value*/, bool /*isFinishedCheck*/> OnChangedSectionEndGame;
    Event<bool /*isInGame*/> OnSharkChaseOpened;
    Event<bool /*onText*/> OnProfileEditPanelOpened;
    Event<> OnProfileEditPanelClosed;
    Event<> OnProfileImageChanged;
    Event<int /*frameID*/> OnUnlockNewProfileFrame;
    Event<ProfileStatType, float /*value*/> OnUpdateProfileStat;
};

GamePlayActions& Hub();

}  // namespace game
