/*
 * Holds the checks that the modules share and the schedule that creates them. Placements work on a
 * copy of the draft: they test cells, take them, and hand the copy to KeepIfAllReachTheExits,
 * which replaces the draft or leaves it alone. Marking works on the finished tap order instead,
 * and proves itself by playing that order again in a new Game. The taken cells in the draft are
 * the shared state that keeps one mechanic off another's passengers.
 */
#include "mechanics/Modules.h"

#include "Layouts.h"

namespace levels::modules {
namespace {

using Factory = std::unique_ptr<Mechanic> (*)(std::string_view, int);

struct Entry {
    std::string_view name;
    int unlockLevel;
    Factory make;
};

}  // namespace

// Up and Down look the same in a left-to-right mirror and come back unchanged.
RotationEnum Mirrored(RotationEnum facing) {
    return facing == RotationEnum::Left    ? RotationEnum::Right
           : facing == RotationEnum::Right ? RotationEnum::Left
                                           : facing;
}

// A position off the board gives a null cell and counts as not free, so callers can probe past the
// edge without a bounds check. Most obstacle flags are not tested here; a placement has to take
// its cells to keep later ones away.
bool IsFreeCell(const Draft& draft, Vec2Int at) {
    const CellConfig* cell = draft.level.GetCellConfig(at.x, at.y);
    return cell && !cell->IsCellDisabled() && !cell->IsTunnel() && cell->HasPassengers() && !draft.IsTaken(at);
}

bool IsClosedAtStart(const CellConfig& cell) {
    return cell.IsCellDisabled() || cell.IsTunnel() || cell.IsGlassTunnel() || cell.isGlassTunnelElement ||
           cell.IsStanchion() || cell.isStanchionElement || cell.isMovingObstacle || cell.IsLockedArea() ||
           cell.isLockedAreaElement || cell.IsPinObstacle() || cell.isPinSegment || cell.IsChainObstacle() ||
           cell.isChainObstacleElement || cell.isRiverObstacle || cell.isConveyorObstacleElement;
}

// A cell that is closed at the start drops out of the first mask, so the second mask is what asks
// for a way out from under an obstacle. Pieces that are not yet written into the draft must be
// named in `closed`.
bool AllReachTheExits(const Draft& draft, const std::vector<Vec2Int>& closed) {
    // Both at the start, around the obstacles, and in the outline itself, which is what the board is once they
    // have gone.
    Mask open(size_t(draft.level.gridY), std::vector<bool>(size_t(draft.level.gridX)));
    Mask outline = open;
    for (int y = 0; y < draft.level.gridY; ++y) {
        for (int x = 0; x < draft.level.gridX; ++x) {
            const CellConfig& cell = *draft.level.GetCellConfig(x, y);
            const bool isClosed = std::ranges::find(closed, Vec2Int{x, y}) != closed.end();
            open[y][x] = !isClosed && !IsClosedAtStart(cell);
            // A river and a conveyor's belt stay for good; a bridge opens once its planks have left.
            outline[y][x] = !cell.IsCellDisabled() && !cell.isRiverObstacle && !cell.isConveyorObstacleElement;
        }
    }
    return ReachesExits(open) && ReachesExits(outline);
}

// On success the trial is moved from, and the caller must not read it again. On failure the draft
// is untouched.
bool KeepIfAllReachTheExits(Draft& draft, Draft& trial) {
    if (!AllReachTheExits(trial)) return false;
    draft = std::move(trial);
    return true;
}

// Replays the order and notes each source the first time its cell is open. The result runs
// parallel to the taps: a passenger tapped at 6 whose way was cleared by tap 2 gets 3.
std::vector<size_t> FirstWayOut(const Draft& draft) {
    Game game(draft.level, draft.bench);
    std::vector<std::pair<Source, size_t>> first;
    for (size_t tap = 0; tap < draft.order.size(); ++tap) {
        // The open cells are read before the tap is played, so index 0 stands for passengers who
        // can leave at once.
        for (const Vec2Int at : game.OpenCells()) {
            const Source source = game.SourceAt(at);
            if (std::ranges::find(first, source, &std::pair<Source, size_t>::first) == first.end()) {
                first.emplace_back(source, tap);
            }
        }
        game.Tap(draft.order[tap]);
    }
    std::vector<size_t> taps;
    for (size_t tap = 0; tap < draft.order.size(); ++tap) {
        const auto found = std::ranges::find(first, draft.sources[tap], &std::pair<Source, size_t>::first);
        // A source that was never seen among the open cells falls back to its own tap.
        taps.push_back(found == first.end() ? tap : found->second);
    }
    return taps;
}

// A refused tap ends the replay at once, and an order that plays through without reaching the won
// state fails as well.
bool StillWins(const Draft& draft) {
    Game game(draft.level, draft.bench);
    for (const Vec2Int at : draft.order) {
        if (!game.Tap(at)) return false;
    }
    return game.Current() == Game::State::Won;
}

int MarkWhileWinning(Draft& draft, std::vector<size_t> taps, size_t most,
                     const std::function<void(PassengerConfig&, size_t tap)>& mark) {
    int marked = 0;
    for (const size_t tap : taps) {
        if (size_t(marked) >= most) break;
        const Vec2Int at = draft.order.at(tap);
        if (!draft.StandsFromTheStart(tap) || draft.IsTaken(at)) continue;
        PassengerConfig& passenger = draft.level.GetCellConfig(at.x, at.y)->passengers.at(0);
        // The mark is written into the draft itself, because StillWins reads it there; this copy
        // is what undoes it.
        const PassengerConfig before = passenger;
        mark(passenger, tap);
        if (!StillWins(draft)) {
            passenger = before;
            continue;
        }
        // The cell is taken once its mark has held, so a passenger whose mark was undone stays
        // available to other mechanics.
        draft.Take(at);
        ++marked;
    }
    return marked;
}

// The array size must match the number of rows: a missing row would leave an entry with a null
// factory, which the loop would call. PinModule::Combines compares against the name "Slinky", so
// that name has to change in both places.
std::vector<std::unique_ptr<Mechanic>> MakeAll() {
    // The levels where the unlock bar promises each mechanic.
    constexpr std::array<Entry, 17> kSchedule{{
        {"Tunnels", 5, MakeTunnel},
        {"Secret Passenger", 10, MakeSecret},
        {"Reserved Passenger", 25, MakeReserved},
        {"Rope Passenger", 45, MakeChained},
        {"Cloak Passenger", 70, MakeCurtain},
        {"Bomb Passenger", 100, MakeBomb},
        {"Ice Passenger", 130, MakeIce},
        {"Holding Passenger", 160, MakeHolding},
        {"Stanchion", 190, MakeStanchion},
        {"Chain", 220, MakeChain},
        {"Glass Tunnel", 250, MakeGlassTunnel},
        {"Bridge", 280, MakeBridge},
        {"Locked Area", 310, MakeLockedArea},
        {"Slinky", 340, MakeMovingObstacle},
        {"Conveyor", 370, MakeConveyor},
        {"Pin", 400, MakePin},
        {"Ivy", 430, MakeIvy},
    }};
    std::vector<std::unique_ptr<Mechanic>> all;
    // Modules keep a view of the name, not a copy. The names are string literals, so they outlive
    // the local table.
    for (const Entry& entry : kSchedule) all.push_back(entry.make(entry.name, entry.unlockLevel));
    return all;
}

}  // namespace levels::modules
