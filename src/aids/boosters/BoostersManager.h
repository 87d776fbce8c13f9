#pragma once

#include "Prelude.h"
#include "aids/boosters/BoosterButtonView.h"
#include "aids/boosters/BoosterType.h"
#include "aids/boosters/BoosterUndoManager.h"
#include "aids/boosters/BoostersConfig.h"
#include "board/gameplay/IBoardBoosters.h"
#include "board/level/LevelEnums.h"
#include "core/registry/ServiceLocator.h"

namespace game {

class Bus;
class Slot;

/// The player's four boosters: their stock, the bar of buttons on the board, and what each does when it is used.
class BoostersManager : public Component, public IBoardBoosters {
public:
    static constexpr int kBoosterCount = 4;

    /// Read when the first manager of a game is created, and kept for the game.
    static std::shared_ptr<const BoostersConfig> Config();
    /// The fourth booster exists only when the remote list names it and switches it on.
    static bool DoubleBusBoosterIsEnabled();

    int Count(BoosterType type) const;
    BoosterUndoManager& UndoManager() { return undoManager_; }

    /// What a tap on the booster's button does; `isDisabled` comes from the button.
    void ButtonTapped(BoosterType type, bool isDisabled);
    /// Recomputes whether anyone could be picked, and shows it on the pick button.
    void CheckIfCanUsePickPassengerBooster() override;
    /// What the quick shop calls after a purchase with the waiting row full: the bought booster is used at once.
    static void AutoUseBooster(BoosterType type);
    /// Takes back that many moves, one every little while, without spending a booster.
    void DoUndoXTimes(int times) override;

    bool IsDoubleBusEnabled() const override { return DoubleBusBoosterIsEnabled(); }
    void AddToUndoList(Ref<Passenger> passenger, Ref<Slot> cell, Ref<SlotWaiting> place) override {
        undoManager_.AddToUndoList(std::move(passenger), std::move(cell), std::move(place));
    }
    void RemoveUndoIfPlayerEnterBus(const Ref<Passenger>& passenger) override {
        undoManager_.RemoveUndoIfPlayerEnterBus(passenger);
    }
    void MoveUndoToPlace(const Ref<Passenger>& passenger, Ref<SlotWaiting> place) override {
        undoManager_.UpdateCharachterWaitingSlot(passenger, std::move(place));
    }

    /// Raised after every render of the bar.
    Event<> OnBoostersRendered;

    std::array<Ref<BoosterButtonView>, kBoosterCount> buttons;
    /// Shown and hidden with the double-bus button.
    Ref<Object> doubleBusHolder;
    Ref<ui::Group> canvasGroup;
    Ref<Object> background;
    /// The bar's tint for each difficulty; any other takes the first.
    std::map<LevelDifficulty, ui::BoxStyle> backgrounds;
    /// The bar's width with three buttons and with four.
    float narrowWidth = 854;
    float wideWidth = 980;
    /// The extra-tiles button's picture, and where it sits, when each use opens a single tile.
    std::string addSlot1Icon;
    Vec2 addSlot1IconPosition{0};
    Vec2 addSlot1IconSize{0};

private:
    void OnCreate() override;
    void Start() override;

    void OnLevelLoaded(int levelIndex, int levelID, int stageIndex);
    void ShowBar(bool shown);
    void UpdateAndRender();
    void UpdateViewModels();
    void Render();
    void OnAddBoosters(BoosterType type, int count, std::string source);
    void Spend(BoosterType type);
    void OpenShop(BoosterType type);

    // The effects (BoosterEffects.cpp).
    void ApplyEffect(BoosterType type);
    void DoBoosterUndo();
    bool UndoBooster();
    void UndoPassengerToWaitingSlot(const BoosterUndoManager::Record& record);
    Routine UndoXTimes(int times);
    /// The passengers that the pick could lift, each with its cell, as the buses at the stop ask for them.
    std::vector<Ref<Slot>> PickCandidates() const;
    /// The bus and the cell of the passenger that the pick lifts now; none when it could lift nobody, and then it is
    /// neither spent nor sold.
    struct Pick {
        Ref<Bus> bus;
        Ref<Slot> slot;
    };
    std::optional<Pick> ChoosePick() const;
    void PickPassengerBooster();
    void SendCharacterToBusWithPickBooster(const Ref<Bus>& bus, const Ref<Slot>& slot);
    bool CanUseDoubleBus() const;

    std::array<int, kBoosterCount> counters_{};
    std::array<int, kBoosterCount> timesTapped_{};
    std::array<BoosterButtonViewModel, kBoosterCount> viewModels_{};
    /// Shut for a moment after an undo, so that no other booster starts while the passenger walks back.
    bool isBoosterEnabled_ = true;
    BoosterUndoManager undoManager_;
};

}  // namespace game
