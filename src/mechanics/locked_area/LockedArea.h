#pragma once

#include "Prelude.h"
#include "board/gameplay/Obstacle.h"
#include "board/gameplay/ObstacleModule.h"
#include "board/level/ObstacleData.h"

namespace game {

/// A rectangle of cells sealed under two doors of one colour, with everything on it lowered into a pit. Each
/// passenger of that colour that leaves its cell takes one off the counter; at zero the doors fold away, the platform
/// rises and its cells join the board. An undo gives a count back until the doors have started to open.
class LockedArea : public Obstacle {
public:
    static constexpr ObstacleKind kKind = ObstacleKind::LockedArea;
    LockedArea() : Obstacle(kKind) {}

    /// Seals its cells, with their passengers and the obstacles anchored on them.
    void InitConfig(Ref<Level> level) override;
    void RemoveBlockedSlots() override;
    void OnPassengerPicked(Ref<Passenger> passenger) override { CharacterMoved(passenger); }
    void UndoPassenger(Ref<Passenger> passenger, Ref<Slot> slot) override;
    /// While shut, those on its cells are out of reach of what spreads over the open board.
    bool IsHoldingClosed(const Ref<Passenger>& passenger) const override {
        return !isOpened_ && std::ranges::find(characters_, passenger) != characters_.end();
    }
    /// Counts a passenger of its colour, once, and opens at zero.
    void CharacterMoved(const Ref<Passenger>& passenger);
    /// Gives back whatever it holds to where it came from.
    void ReturnObjectsToOriginalParents();

    const LockedAreaData& Data() const { return data_; }
    /// The covered cells, as grid indices.
    const std::vector<Vec2Int>& BlockedSlotIndexes() const { return blockedSlotIndexes_; }
    bool IsOpened() const { return isOpened_; }
    /// The passengers standing on its cells.
    const std::vector<Ref<Passenger>>& Characters() const { return characters_; }
    int CurrentCount() const { return currentCount_; }

    /// What the template makes, and the area lays out over its rectangle.
    struct Looks {
        /// Under the area, at the height of the board; it sinks and rises.
        Ref<Object> slotsParent;
        Ref<Object> charactersParent;
        /// The doors, the pit and the counter.
        Ref<Object> cover;
        Ref<WorldLabel> counter;
        /// Lays the cover over a rectangle of that centre and size in the area's space.
        std::function<void(Vec3 center, Vec2 size)> fit;
        /// Paints the doors.
        std::function<void(Color color)> paint;
        /// Plays as a passenger is counted.
        std::function<void()> feelCount;
        /// The platform's floor, which rises with it, shading from the pit's dark to the board's floor.
        Ref<MeshRenderer> floor;
        Color floorStart;
        Color floorEnd;
        /// Folds the doors away over that time.
        std::function<void(float seconds)> openDoors;
        /// The colour's symbol, when the player wants one.
        std::function<void(std::string symbol)> showSymbol;
    };
    Looks looks;

private:
    void OnCharacterMoved(Ref<Passenger> passenger, Ref<Slot> slot);
    void OnLaunchPadVisible(bool isVisible);
    void OnStartLevel();
    void ShowColor();
    void ShowCount();
    void Keep(const Ref<Object>& object, const Ref<Object>& holder);
    Routine OpenAnim();
    /// The masks of the bridges that it holds.
    std::vector<Ref<Object>> BridgeMasks() const;

    Ref<Level> level_;
    LockedAreaData data_;
    std::vector<Vec2Int> blockedSlotIndexes_;
    std::vector<Ref<Slot>> blockedSlots_;
    std::vector<Ref<Passenger>> registeredPassengers_;
    std::vector<Ref<Passenger>> characters_;
    std::vector<Ref<Obstacle>> otherObstacles_;
    /// Every object it has taken under itself, with its former parent, in the order taken.
    std::vector<std::pair<Ref<Object>, Ref<Object>>> originalParents_;
    int currentCount_ = 0;
    bool isOpened_ = false;
};

Ref<LockedArea> BuildLockedArea(const Target& parent);
/// The kind's descriptor, in the game's own list.
ObstacleModule LockedAreaModule();

}  // namespace game
