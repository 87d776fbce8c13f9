#pragma once
// The one descriptor of each kind of obstacle, which its folder fills in. The board, the level file's checks, the
// tutorials and the developers' page read the registered descriptors and name no kind themselves.

#include "Prelude.h"
#include "board/gameplay/Obstacle.h"

namespace game {

struct LevelConfig;

/// When an undo takes a move back to an obstacle, through its `UndoPassenger`.
enum class ObstacleUndo {
    /// Never.
    None,
    /// Before the passenger is given its cell back, with the cell that it left, as a belt turns back first.
    BeforeReturn,
    /// Once the cell that it goes back to is known, with that cell, as a sliding block steps back out of its way.
    OnReturn,
    /// Once it stands on its cell again, with no cell, as a locked area counts it back.
    AfterReturn,
};

/// What the obstacle does to the cell of its record.
enum class ObstacleCell {
    /// It lies over the cell, whose slot and passenger are the board's as on any cell (a pin, a locked area).
    Over,
    /// It is the cell, which keeps its slot and its passenger (a bridge, a conveyor).
    Open,
    /// It is the cell, whose passengers are its queue (a glass tunnel).
    Queue,
    /// It is the cell, which has no slot (a tunnel, a stanchion's post).
    Closed,
};

/// The card that introduces the obstacle, shown at the level that the unlocks give to its `key`.
struct ObstacleTutorial {
    std::string key;
    std::string title;
    std::string icon;
    std::string sentence;
};

/// The picture of an entry of the unlock bar's schedule that stands for the obstacle, by the entry's key.
struct ObstacleUnlockPicture {
    std::string key;
    std::string sprite;
};

/// Its row in the developers' list of features, which finds the level files that hold it.
struct ObstacleCheatRow {
    std::string name;
    /// Its place in the list, among the rows of the passengers and walls; after a row of the same place.
    int position = std::numeric_limits<int>::max();
};

/// One kind of obstacle. Its orders place it among the others in each pass over a stage's obstacles: the lower
/// first, and one without an order takes no part in that pass.
struct ObstacleModule {
    ObstacleKind kind = ObstacleKind::Stanchion;
    std::string name;
    /// The template of its model, with its `Obstacle` component.
    std::function<Ref<Obstacle>(const Target& parent)> build;
    /// Whether the level file's fields of a cell make one on it; the obstacle reads the rest of them itself.
    std::function<bool(const CellConfig& cell)> isOn;
    ObstacleCell cell = ObstacleCell::Over;
    /// Among the obstacles that one cell's record makes: they are built in this order, and of those that say that
    /// they are the cell, the first is.
    int cellOrder = std::numeric_limits<int>::max();
    /// `InitConfig`, once every cell exists: one may build on those configured before it.
    int configureOrder = std::numeric_limits<int>::max();
    /// `RemoveBlockedSlots`: a cell that two obstacles cover belongs to the one that takes it first.
    std::optional<int> blockOrder;
    /// `OnPassengerPicked`, when a booster lifts a passenger away, and for each that a colour removal takes.
    std::optional<int> pickOrder;
    /// Whether it moves a step for a passenger taken, as a belt or a block does: a removal that takes several at once
    /// moves it one step, for the first.
    bool stepsOnPick = false;
    ObstacleUndo undo = ObstacleUndo::None;
    /// What is wrong with its fields on a cell that has one, if anything, as a level file's fault.
    std::function<std::optional<std::string>(const CellConfig& cell, const LevelConfig& level)> fault;
    std::optional<ObstacleTutorial> tutorial;
    /// What the unlock bar shows while it leads up to the level that introduces it.
    std::vector<ObstacleUnlockPicture> unlockPictures;
    /// The row finds the levels with a cell of which `isOn` holds.
    std::optional<ObstacleCheatRow> cheat;
};

/// The game's own kinds end with the conveyor; a kind beyond them is one that `RegisterObstacleKind` gave.
inline constexpr size_t kObstacleKindCount = size_t(ObstacleKind::Conveyor) + 1;

/// The game's own obstacles, one module for each member of `ObstacleKind`.
std::vector<ObstacleModule> BuiltInObstacles();
/// The game's own obstacles, then those of each `ExtraObstacle` alive.
const std::vector<ObstacleModule>& ObstacleModules();
/// The module of that kind. Throws for a kind that none is registered for.
const ObstacleModule& ObstacleModuleOf(ObstacleKind kind);
/// The modules that take part in the pass of that order, in its order.
std::vector<const ObstacleModule*> ObstacleModulesBy(int ObstacleModule::* order);
std::vector<const ObstacleModule*> ObstacleModulesBy(std::optional<int> ObstacleModule::* order);
/// A module's `fault`: none when the fields hold.
inline std::optional<std::string> FaultUnless(bool holds, std::string_view fault) {
    return holds ? std::nullopt : std::optional<std::string>(fault);
}

/// The template of that kind's obstacle.
Ref<Obstacle> BuildObstacle(ObstacleKind kind, const Target& parent);
/// The kinds of `ObstacleModulesBy`.
std::vector<ObstacleKind> ObstacleKindsBy(int ObstacleModule::* order);
std::vector<ObstacleKind> ObstacleKindsBy(std::optional<int> ObstacleModule::* order);
/// The kinds that an undo reaches at that moment, in their configure order.
std::vector<ObstacleKind> ObstacleKindsUndone(ObstacleUndo moment);
/// The kind of that name beyond the game's own: the one given before, or a new one.
ObstacleKind RegisterObstacleKind(std::string_view name);

/// An obstacle outside the game's own list, such as a test's: registered while this lives.
class ExtraObstacle {
public:
    explicit ExtraObstacle(ObstacleModule module);
    ~ExtraObstacle();
    ExtraObstacle(const ExtraObstacle&) = delete;
    ExtraObstacle& operator=(const ExtraObstacle&) = delete;

private:
    ObstacleKind kind_;
};

}  // namespace game
