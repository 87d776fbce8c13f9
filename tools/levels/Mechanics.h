#pragma once
// The mechanics that levels teach and then mix, each placed by a module of its own behind one small interface.

#include "Prelude.h"
#include "board/level/LevelConfig.h"
#include "devtools/levels/Rules.h"

namespace levels {

using namespace game;

/// A level being made: the layout, the order of departures that wins it, and what each step does.
struct Draft {
    LevelConfig level;
    /// The cells in the order that the designed solution taps them, and whom each tap sends.
    std::vector<Vec2Int> order;
    std::vector<Source> sources;
    int bench = 5;
    /// Cells that a mechanic has taken, so that no two share one.
    std::vector<std::vector<bool>> taken;

    bool IsTaken(Vec2Int at) const { return taken.at(at.y).at(at.x); }
    /// The passenger that the file holds for that source.
    PassengerConfig& Passenger(Source source) {
        return level.GetCellConfig(source.cell.x, source.cell.y)->passengers.at(size_t(source.index));
    }
    /// Whether the tap takes a passenger who stands on the board from the start.
    bool StandsFromTheStart(size_t tap) const {
        return sources.at(tap).cell == order.at(tap) && !level.GetCellConfig(order[tap].x, order[tap].y)->IsTunnel();
    }
    void Take(Vec2Int at) { taken.at(at.y).at(at.x) = true; }
};

class Mechanic {
public:
    virtual ~Mechanic() = default;
    /// As the unlock bar names it.
    virtual std::string_view Name() const = 0;
    virtual int UnlockLevel() const = 0;
    /// Whether the game plays it yet; a mechanic that it does not is never placed.
    virtual bool IsPlayed() const = 0;
    /// Whether the tool can place it at all; levels mix only those that it can.
    virtual bool IsWritten() const { return true; }
    /// Before colouring: changes the layout (walls, tunnels, obstacles). False when the layout has no room for it.
    virtual bool Shape(Draft& draft, Random& random) const = 0;
    /// After colouring: marks passengers, knowing when the solution takes each. False when nothing fits.
    virtual bool Mark(Draft& draft, Random& random) const = 0;
    /// Whether one level may hold both.
    virtual bool Combines(const Mechanic& /*other*/) const { return true; }
};

/// In order of unlocking.
const std::vector<std::unique_ptr<Mechanic>>& AllMechanics();
const Mechanic* FindMechanic(std::string_view name);

}  // namespace levels
