/*
 * Plays a level without its scene, and searches for taps that win it. Game turns the level record
 * into a grid of walls and standing passengers; a tap removes a group, moves the obstacles, sends
 * the group to Stop and settles the state. Stop keeps the buses and the bench. The players and
 * searches at the end work on copies of a Game, so trying a tap never needs an undo. What
 * HasWayOut answers rests on reached_, so Reach must follow a change of walls or passengers before
 * anything asks who can go.
 */
#include "devtools/levels/Rules.h"

#include "mechanics/bridge/Bridge.h"

#include <unordered_set>

namespace levels {
namespace {

constexpr std::array kSteps{Vec2Int{0, -1}, Vec2Int{1, 0}, Vec2Int{0, 1}, Vec2Int{-1, 0}};
constexpr uint64_t kRunSeedBase = 7919;
/// Two neighbours must leave before a chained passenger can.
constexpr int kChains = 2;
// Tick takes one level off for each passenger that leaves while the frozen one has a way out.
constexpr int kIceLevels = 4;
// Tap takes one level off per tap, however many leave with it. Ivy that grows during a tap is
// first cracked by the next one.
constexpr int kIvyLevels = 3;

}  // namespace

// With a horizontal length of 2 and a vertical length of 3 this gives six cells: three along the
// direction from the anchor, then three more one step clockwise of them. The cells may lie off the
// board, so the caller has to test them.
std::vector<Vec2Int> LockedCells(const LockedAreaData& area, Vec2Int anchor) {
    const Vec2Int along = GridStep(area.Direction);
    const Vec2Int across = GridStep(Clockwise(area.Direction));
    std::vector<Vec2Int> cells;
    for (int h = 0; h < area.HorizontalLength; ++h) {
        for (int v = 0; v < area.VerticalLength; ++v) cells.push_back(anchor + across * h + along * v);
    }
    return cells;
}

// The passes depend on their order. Passengers are placed first, then obstacles raise their walls,
// then tapes look for a holder cell that is still empty, then tunnels look for an open front, and
// last come the partners. An obstacle records just the cells that were open when it claimed them,
// so a cell under two obstacles belongs to the first, and removing that one clears the wall.
Game::Game(const LevelConfig& level, int benchPlaces)
    : width_(level.gridX), height_(level.gridY), stop_(level.busConfigs, benchPlaces) {
    const size_t cells = size_t(width_ * height_);
    // Glass tunnels let their passengers out after the tunnels do.
    std::vector<Tunnel> glassTunnels;
    cells_.assign(cells, {});
    walls_.assign(cells, false);
    sinks_.assign(cells, false);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const CellConfig& cell = *level.GetCellConfig(x, y);
            // Nobody stands on a tunnel and no path crosses it.
            walls_[Index({x, y})] = cell.IsCellDisabled() || cell.IsTunnel() || cell.IsStanchion();
            sinks_[Index({x, y})] = cell.IsCellDisabled() || cell.IsTunnel() || cell.IsGlassTunnel();
            if (cell.IsStanchion()) continue;
            if (cell.isMovingObstacle) {
                sliders_.push_back({{x, y}, GridStep(cell.MovingObstacleData.Direction)});
                walls_[Index({x, y})] = true;
                continue;
            }
            if (cell.IsGlassTunnel() && !cell.IsCellDisabled() && !cell.IsTunnel()) {
                glassTunnels.push_back({.cell = {x, y}, .queue = cell.passengers});
                remaining_ += cell.PassengerCount();
            } else if (cell.IsTunnel()) {
                tunnels_.push_back({.cell = {x, y}, .queue = cell.passengers});
                remaining_ += cell.PassengerCount();
            } else if (const PassengerConfig* top = cell.TopPassengerInfo()) {
                Stand({x, y}, *top, {{x, y}, 0});
                ++remaining_;
            }
        }
    }
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const CellConfig& cell = *level.GetCellConfig(x, y);
            if (cell.IsLockedArea()) {
                const LockedAreaData& data = cell.LockedAreaData;
                Area area{.color = int(data.Color), .count = data.Count};
                for (const Vec2Int at : LockedCells(data, {x, y})) {
                    if (!IsOpen(at)) continue;
                    area.cells.push_back(at);
                    walls_[Index(at)] = true;
                }
                // An area with nothing left to count starts open: its walls were raised to collect
                // the cells and come down again at once.
                area.open = area.count <= 0;
                if (area.open) {
                    for (const Vec2Int at : area.cells) walls_[Index(at)] = false;
                }
                areas_.push_back(std::move(area));
            }
            if (cell.IsBridgeObstacle()) {
                const BridgeObstacleData& data = cell.BridgeObstacleData;
                // Two planks for each unit of length, so a bridge of length 3 opens with the sixth
                // plank.
                Bridge bridge{.wood = data.Color, .needed = 2 * data.VerticalLength};
                for (const Vec2Int at : BridgeCells(data, {x, y})) {
                    if (!IsOpen(at)) continue;
                    bridge.cells.push_back(at);
                    walls_[Index(at)] = true;
                }
                // No list remembers the river cells, so these walls stay up for the whole game.
                // The bridge's own cells were claimed above and are cleared by LayPlank.
                for (const Vec2Int at : RiverCells(data, {x, y})) {
                    if (IsOpen(at)) walls_[Index(at)] = true;
                }
                bridges_.push_back(std::move(bridge));
            }
            if (cell.IsConveyorObstacle()) {
                const ConveyorObstacleData& data = cell.ConveyorObstacleData;
                Ring ring;
                for (const Vec2Int at : data.Cells) {
                    ring.cells.push_back(at);
                    ring.isExit.push_back(std::ranges::find(data.ExitCells, at) != data.ExitCells.end());
                    // Nobody's way crosses the belt between the exits.
                    if (!ring.isExit.back()) walls_[Index(at)] = true;
                }
                rings_.push_back(std::move(ring));
            }
            if (!cell.IsPinObstacle() && !cell.IsChainObstacle()) continue;
            const bool isChain = cell.IsChainObstacle();
            const RotationEnum direction = isChain ? cell.ChainObstacleData.Direction : cell.PinObstacleData.Direction;
            const int length = isChain ? cell.ChainObstacleData.Length : cell.PinObstacleData.Length;
            const Vec2Int step = GridStep(direction);
            // A pin goes when the passenger one step behind its start leaves. A pin at (3, 2) with
            // a step of (1, 0) and a length of 3 blocks (3, 2) to (5, 2) and is held from (2, 2).
            // A chain waits for a key instead, so its holder is a cell that no passenger can stand
            // on.
            Pin pin{.lock = isChain ? cell.ChainObstacleData.Color : ChainObstacleColor::None,
                    .holder = isChain ? Vec2Int{-1, -1} : Vec2Int{x, y} - step};
            for (int k = 0; k < length; ++k) {
                const Vec2Int at = Vec2Int{x, y} + step * k;
                if (!IsOpen(at)) continue;
                pin.cells.push_back(at);
                walls_[Index(at)] = true;
            }
            pins_.push_back(std::move(pin));
        }
    }
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const CellConfig& cell = *level.GetCellConfig(x, y);
            if (!cell.IsStanchion()) continue;
            for (int index = 0; index < cell.PassengerCount(); ++index) {
                const PassengerConfig& holder = cell.passengers[size_t(index)];
                const Vec2Int step = GridStep(holder.stanchionData.stanchionDirection);
                const int length = holder.stanchionData.stanchionLength;
                // A stanchion at (1, 1) with a step of (1, 0) and a length of 3 has its tape over
                // (2, 1) and (3, 1), and its holder stands at (4, 1). The loop below starts at 1
                // because the stanchion's own cell is a wall already.
                Pin tape{.holder = Vec2Int{x, y} + step * length};
                for (int k = 1; k < length; ++k) {
                    const Vec2Int at = Vec2Int{x, y} + step * k;
                    if (!IsOpen(at)) continue;
                    tape.cells.push_back(at);
                    walls_[Index(at)] = true;
                }
                ++remaining_;
                if (IsOpen(tape.holder) && At(tape.holder).color < 0) {
                    Stand(tape.holder, holder, {{x, y}, index});
                    At(tape.holder).isPlain = false;
                }
                pins_.push_back(std::move(tape));
            }
        }
    }
    for (Tunnel& tunnel : tunnels_) {
        const RotationEnum facing = level.GetCellConfig(tunnel.cell.x, tunnel.cell.y)->cellOrientation;
        const Vec2Int front = tunnel.cell + GridStep(facing);
        if (front != tunnel.cell && IsOpen(front)) tunnel.front = front;
    }
    // A glass tunnel's run ends in its exit, the one cell of it that anyone may cross; only the passenger there can
    // go, and the others follow in the order of the queue.
    for (Tunnel& tube : glassTunnels) {
        // With the anchor at (1, 4), a step of (1, 0) and a length of 3, the run walls off (1, 4)
        // to (3, 4) and the exit is (4, 4).
        const CellConfig& anchor = *level.GetCellConfig(tube.cell.x, tube.cell.y);
        const Vec2Int step = GridStep(anchor.cellOrientation);
        const Vec2Int exit = tube.cell + step * anchor.glassTunnelLength;
        for (int k = 0; k < anchor.glassTunnelLength; ++k) {
            walls_[Index(tube.cell + step * k)] = true;
            sinks_[Index(tube.cell + step * k)] = true;
        }
        if (step != Vec2Int{0, 0} && IsOpen(exit)) tube.front = exit;
        tunnels_.push_back(std::move(tube));
    }
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Stand leaves the partners empty and this pass fills them. It runs before the first
            // Release, so passengers who come out of a tunnel have none. Partners are kept as
            // cells, and hands that point up or down are ignored.
            Standing& standing = At({x, y});
            for (const RotationEnum hand : standing.hands) {
                const Vec2Int partner = Vec2Int{x, y} + GridStep(hand);
                const bool isSide = hand == RotationEnum::Left || hand == RotationEnum::Right;
                if (isSide && IsOpen(partner) && At(partner).color >= 0) standing.partners.push_back(partner);
            }
            // The right hand is followed first.
            std::ranges::sort(standing.partners, std::greater<>(), [](Vec2Int at) { return at.x; });
        }
    }
    // Release fills the tunnel fronts, which changes what Reach finds, and Arm asks for the ways
    // out that Reach has just worked out. The sliding obstacles stay at their starting cells until
    // the first move.
    Release();
    Reach();
    Arm();
    if (remaining_ == 0) state_ = State::Won;
}

// Says that the cell is on the board and has no wall; a passenger may still stand there, which
// At(at).color >= 0 tells. The bounds are tested first, so any position may be passed.
bool Game::IsOpen(Vec2Int at) const {
    return at.x >= 0 && at.y >= 0 && at.x < width_ && at.y < height_ && !walls_[Index(at)];
}

// Replaces the whole record of the cell, so whatever is not named here goes back to its default.
// Once Rescue has opened the curtains for good, newcomers get none either. The caller keeps
// remaining_ right.
void Game::Stand(Vec2Int at, const PassengerConfig& passenger, Source source) {
    At(at) = {.color = int(passenger.color),
              .reserved = passenger.isReserved,
              .chains = passenger.isChained ? kChains : 0,
              .curtain = curtainsOpen_ ? CurtainState::None : passenger.curtainState,
              .bomb = passenger.bombTimer,
              .ice = passenger.isFrozen ? kIceLevels : 0,
              .wasFrozen = passenger.isFrozen,
              .key = passenger.keyData.Color,
              .plank = passenger.BridgeWoodData.Color,
              .spreading = passenger.spreadingTimer,
              .isSpreader = passenger.HasSpreading(),
              .isPlain = !passenger.HasUniqueAttributes() && !passenger.HasConnections(),
              .isChainedKind = passenger.isChained,
              .hands = passenger.connectionDirections,
              .source = source};
}

// An obstacle slides until something stops it. From (1, 2) with a step of (1, 0) and a passenger
// at (5, 2) it comes to rest at (4, 2): the old cell opens and the new one becomes a wall.
// Obstacles move one after another, so an earlier one can block a later one or clear its way.
void Game::Slide() {
    for (Slider& slider : sliders_) {
        if (slider.done || slider.step == Vec2Int{0, 0}) continue;
        std::optional<Vec2Int> last;
        bool leaves = false;
        for (Vec2Int next = slider.at + slider.step;; next += slider.step) {
            const bool onGrid = next.x >= 0 && next.y >= 0 && next.x < width_ && next.y < height_;
            // Off the board, into a wall or a tunnel, it slides as far as it can and is gone.
            if (!onGrid || sinks_[Index(next)]) {
                leaves = true;
                break;
            }
            const bool isQueueFront = std::ranges::any_of(tunnels_, [&](const Tunnel& tunnel) {
                return tunnel.front == next && tunnel.next < tunnel.queue.size();
            });
            if (walls_[Index(next)] || At(next).color >= 0 || isQueueFront) break;
            last = next;
        }
        // With no free cell next to it, the obstacle stays a wall. If a passenger or an ordinary
        // wall is in the way, done stays false and it tries again after the next move.
        if (!last) {
            // Against the edge from the start it stays where it is for good.
            slider.done = leaves;
            continue;
        }
        walls_[Index(slider.at)] = false;
        slider.at = *last;
        if (leaves) {
            slider.done = true;
        } else {
            walls_[Index(slider.at)] = true;
        }
    }
}

// Lets out at most one passenger per tunnel, and just where the front is empty. remaining_ stays
// as it is, because the constructor counted the whole queue.
void Game::Release() {
    for (Tunnel& tunnel : tunnels_) {
        if (!tunnel.front || At(*tunnel.front).color >= 0 || tunnel.next >= tunnel.queue.size()) continue;
        Stand(*tunnel.front, tunnel.queue[tunnel.next], {tunnel.cell, int(tunnel.next)});
        ++tunnel.next;
    }
}

// Floods from the empty cells of row 0 through other empty cells, so a reached cell has a clear
// path to that row. Passengers stop the flood and are not marked themselves. If (2, 0) and (2, 1)
// are empty, a passenger at (2, 2) has a way out through (2, 1).
void Game::Reach() {
    reached_.assign(cells_.size(), false);
    std::vector<Vec2Int> open;
    for (int x = 0; x < width_; ++x) {
        if (IsOpen({x, 0}) && At({x, 0}).color < 0) {
            reached_[Index({x, 0})] = true;
            open.push_back({x, 0});
        }
    }
    while (!open.empty()) {
        const Vec2Int at = open.back();
        open.pop_back();
        for (const Vec2Int step : kSteps) {
            const Vec2Int next = at + step;
            if (!IsOpen(next) || reached_[Index(next)] || At(next).color >= 0) continue;
            reached_[Index(next)] = true;
            open.push_back(next);
        }
    }
}

bool Game::HasWayOut(Vec2Int at) const {
    if (At(at).color < 0 || !IsOpen(at)) return false;
    // In row 0 a passenger is at the way out already and needs no empty neighbour.
    bool hasWay = at.y == 0;
    for (const Vec2Int step : kSteps) hasWay = hasWay || (IsOpen(at + step) && reached_[Index(at + step)]);
    return hasWay;
}

// An open curtain does not hold anyone; a closed one does, as do chains, ice and ivy that have
// levels left.
bool Game::CanGo(const Standing& standing) const {
    return standing.chains == 0 && standing.curtain != CurtainState::Closed && standing.ice == 0 && standing.ivy == 0;
}

std::vector<Vec2Int> Game::OpenCells() const {
    std::vector<Vec2Int> cells;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (HasWayOut({x, y})) cells.push_back({x, y});
        }
    }
    return cells;
}

// Follows partners of partners until nobody new turns up. The list grows while it is read, hence
// the index in place of an iterator. The cell asked for comes first, and Tap relies on that to
// tell the tapped passenger from those pulled along.
std::vector<Vec2Int> Game::Group(Vec2Int at) const {
    std::vector<Vec2Int> group{at};
    for (size_t next = 0; next < group.size(); ++next) {
        for (const Vec2Int partner : At(group[next]).partners) {
            if (At(partner).color >= 0 && std::ranges::find(group, partner) == group.end()) group.push_back(partner);
        }
    }
    return group;
}

bool Game::GoesByItself(Vec2Int at) const {
    return HasWayOut(at) && CanGo(At(at));
}

std::vector<Vec2Int> Game::FreeCells() const {
    std::vector<Vec2Int> cells;
    if (state_ != State::Playing) return cells;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (At({x, y}).color < 0 || !IsOpen({x, y})) continue;
            // One of a group who can go takes the others along.
            const std::vector<Vec2Int> group = Group({x, y});
            if (std::ranges::any_of(group, [&](Vec2Int member) { return GoesByItself(member); }))
                cells.push_back({x, y});
        }
    }
    return cells;
}

// Returns false and changes nothing when the game is over, the cell is empty or walled, or nobody
// in the group can go. A true answer can still mean that this tap lost the game.
bool Game::Tap(Vec2Int at) {
    if (state_ != State::Playing || !IsOpen(at) || At(at).color < 0) return false;
    const std::vector<Vec2Int> group = Group(at);
    if (std::ranges::none_of(group, [&](Vec2Int member) { return GoesByItself(member); })) return false;
    // Taken before anyone leaves, so ice and ivy crack for those who had a way out before the
    // move, not for those whom the move lets out.
    const std::vector<Vec2Int> hadWayOut = OpenCells();
    std::vector<Standing> leaving;
    for (size_t i = 0; i < group.size(); ++i) leaving.push_back(Leave(group[i], i > 0, hadWayOut));
    // When only ivy is left on the board it all falls away; else each tap cracks the ivy of those who had a way out.
    const auto entangled = std::ranges::count_if(cells_, [](const Standing& cell) { return cell.ivy > 0; });
    const auto onBoard = std::ranges::count_if(cells_, [](const Standing& cell) { return cell.color >= 0; });
    for (Standing& cell : cells_) {
        if (entangled > 0 && entangled == onBoard) cell.ivy = 0;
    }
    for (const Vec2Int was : hadWayOut) {
        if (At(was).ivy > 0) --At(was).ivy;
    }
    Release();
    Slide();
    Reach();
    // The board looks for a board of cloaks while the move is under way, before anyone of it boards.
    const size_t busBefore = stop_.BusIndex();
    // They board in group order, the tapped one first. The first who takes the last bench place
    // ends the game and the rest are not sent. If a bomb went off in Leave, nobody boards at all.
    for (const Standing& member : leaving) {
        if (state_ == State::Playing && !stop_.Arrive(member.color, member.reserved)) state_ = State::Lost;
    }
    if (state_ == State::Playing) Rescue(busBefore);
    // The list is emptied before it is walked, so the next move starts with none. Spreading comes
    // before Arm, which then sees the new ivy.
    for (const int color : std::exchange(spreads_, {})) Spread(color);
    Arm();
    // Has to come before the test for a stuck board: a cleared grid has no free cells either and
    // would otherwise count as stuck.
    if (state_ == State::Playing && remaining_ == 0 && stop_.BenchCount() == 0) state_ = State::Won;
    // Also when everyone has left the grid but some wait for a bus that will never come.
    if (state_ == State::Playing && FreeCells().empty()) state_ = State::Stuck;
    return true;
}

Game::Standing Game::Leave(Vec2Int at, bool isPulled, const std::vector<Vec2Int>& hadWayOut) {
    const Standing leaving = Vacate(at);
    // The belts turn on the tapped move, before its ice cracks; a partner pulled along turns nothing.
    if (!isPulled) TurnRings();
    // Moves made in the same instant count once on a bomb.
    Tick(hadWayOut, !isPulled);
    return leaving;
}

// Takes a passenger off the grid and does all that the departure itself sets off: neighbours'
// chains, locked areas, pins, keys and planks. Walls may open here, but reached_ is not refreshed,
// which is left to the caller.
Game::Standing Game::Vacate(Vec2Int at) {
    const Standing leaving = At(at);
    At(at) = {};
    --remaining_;
    for (const Vec2Int step : kSteps) {
        if (IsOpen(at + step) && At(at + step).chains > 0) --At(at + step).chains;
    }
    for (Area& area : areas_) {
        // An area with a negative colour counts anyone who leaves; otherwise a passenger of
        // another colour leaves the count alone. An area that needs 3 of its colour opens as the
        // third goes.
        if (area.open || (area.color >= 0 && area.color != leaving.color) || --area.count > 0) continue;
        area.open = true;
        for (const Vec2Int cell : area.cells) walls_[Index(cell)] = false;
    }
    // A key opens the first chain of its colour, as the board finds it.
    const auto chain = std::ranges::find_if(
        pins_, [&](const Pin& pin) { return leaving.key != ChainObstacleColor::None && pin.lock == leaving.key; });
    // Without a matching chain this equals the number of pins, which no index in the loop reaches.
    // The loop also drops any pins that the leaving passenger held.
    const ptrdiff_t unlocked = chain - pins_.begin();
    for (ptrdiff_t i = 0; i < std::ssize(pins_); ++i) {
        Pin& pin = pins_[size_t(i)];
        const bool isReleased = pin.lock == ChainObstacleColor::None && pin.holder == at;
        if (pin.removed || (!isReleased && i != unlocked)) continue;
        pin.removed = true;
        for (const Vec2Int cell : pin.cells) walls_[Index(cell)] = false;
    }
    if (leaving.plank != BridgeObstacleColor::None) LayPlank(leaving.plank);
    return leaving;
}

// Applies a key and a plank without anyone leaving, so no curtain, bomb, ice or belt moves on.
// Ways out and armed fuses are worked out again, since walls may have opened.
void Game::HandOver(ChainObstacleColor key, BridgeObstacleColor plank) {
    if (key != ChainObstacleColor::None) {
        const auto chain = std::ranges::find(pins_, key, &Pin::lock);
        if (chain != pins_.end() && !chain->removed) {
            chain->removed = true;
            for (const Vec2Int cell : chain->cells) walls_[Index(cell)] = false;
        }
    }
    if (plank != BridgeObstacleColor::None) LayPlank(plank);
    Reach();
    Arm();
}

Game::Tunnel* Game::TunnelAt(Vec2Int cell) {
    const auto found = std::ranges::find(tunnels_, cell, &Tunnel::cell);
    return found == tunnels_.end() ? nullptr : &*found;
}

std::vector<int> Game::QueuedAt(Vec2Int tunnel) const {
    std::vector<int> colors;
    const auto found = std::ranges::find(tunnels_, tunnel, &Tunnel::cell);
    if (found == tunnels_.end()) return colors;
    // Starts at next, so those who are already out are left out.
    for (size_t i = found->next; i < found->queue.size(); ++i) colors.push_back(int(found->queue[i].color));
    return colors;
}

bool Game::TakeQueued(Vec2Int tunnel, int color) {
    Tunnel* found = TunnelAt(tunnel);
    if (!found) return false;
    // The search starts at the first passenger still inside. Since the erased record lies at or
    // after next, next still points to the right one: in a queue of red, blue, red with the first
    // out, taking a red removes the last record, and blue is next as before.
    const auto first = std::ranges::find_if(found->queue.begin() + ptrdiff_t(found->next), found->queue.end(),
                                            [&](const PassengerConfig& record) { return int(record.color) == color; });
    if (first == found->queue.end()) return false;
    found->queue.erase(first);
    --remaining_;
    return true;
}

// Removes passengers without sending them to the stop and without counting a move for bombs,
// curtains or ice. The cells must be occupied and named once each, because Vacate lowers
// remaining_ on every call.
void Game::Take(const std::vector<Vec2Int>& cells) {
    if (cells.empty()) return;
    for (const Vec2Int at : cells) Vacate(at);
    // One removal is one step of the belts, whatever else could move.
    for (Ring& ring : rings_) TurnRing(ring);
    TurnRingsToExits();
    Release();
    Slide();
    Reach();
    if (state_ == State::Playing) Rescue(stop_.BusIndex());
    Arm();
    if (state_ == State::Playing && remaining_ == 0 && stop_.BenchCount() == 0) state_ = State::Won;
}

void Game::LayPlank(BridgeObstacleColor wood) {
    // Every plank goes to the first bridge of its wood, as the board finds it.
    const auto bridge = std::ranges::find(bridges_, wood, &Bridge::wood);
    // Opens on the exact count; further planks of that wood change nothing.
    if (bridge == bridges_.end() || ++bridge->laid != bridge->needed) return;
    for (const Vec2Int at : bridge->cells) walls_[Index(at)] = false;
}

bool Game::IsOnRing(Vec2Int at) const {
    return std::ranges::any_of(rings_,
                               [&](const Ring& ring) { return std::ranges::find(ring.cells, at) != ring.cells.end(); });
}

// True when somebody rides a belt between its exits and everyone elsewhere is held by ice, a
// closed curtain or ivy. A passenger on an exit counts as being elsewhere, and chains do not count
// as holding.
bool Game::OnlyRingsCanMove() const {
    int inside = 0;
    for (const Ring& ring : rings_) {
        for (size_t i = 0; i < ring.cells.size(); ++i) inside += !ring.isExit[i] && At(ring.cells[i]).color >= 0;
    }
    int others = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Standing& cell = At({x, y});
            if (cell.color < 0) continue;
            const bool isHeld = cell.ice > 0 || cell.curtain == CurtainState::Closed || cell.ivy > 0;
            const bool isInside = std::ranges::any_of(rings_, [&](const Ring& ring) {
                const auto found = std::ranges::find(ring.cells, Vec2Int{x, y});
                return found != ring.cells.end() && !ring.isExit[size_t(found - ring.cells.begin())];
            });
            others += !isInside && !isHeld;
        }
    }
    return inside > 0 && others == 0;
}

void Game::TurnRing(Ring& ring) {
    std::vector<Standing> before;
    // Copied first, as moving in place would overwrite the next passenger before it moved. A ring
    // of A, B, C and an empty cell becomes empty, A, B, C.
    for (const Vec2Int at : ring.cells) before.push_back(At(at));
    for (size_t i = 0; i < ring.cells.size(); ++i) At(ring.cells[(i + 1) % ring.cells.size()]) = before[i];
}

void Game::TurnRings() {
    for (Ring& ring : rings_) {
        // Asked again for each ring, since turning one can bring a passenger to an exit and change
        // the answer.
        if (!OnlyRingsCanMove()) TurnRing(ring);
    }
    TurnRingsToExits();
}

void Game::TurnRingsToExits() {
    if (!OnlyRingsCanMove()) return;
    // Each ring turns until its nearest passenger reaches an exit. With six cells, an exit at
    // index 5 and passengers at 1 and 3, the distances are 4 and 2, so it turns twice and the
    // passenger from 3 arrives. A ring without passengers or exits does not turn.
    for (Ring& ring : rings_) {
        const size_t n = ring.cells.size();
        std::optional<size_t> nearest;
        for (size_t i = 0; i < n; ++i) {
            if (At(ring.cells[i]).color < 0) continue;
            for (size_t steps = 1; steps <= n; ++steps) {
                if (!ring.isExit[(i + steps) % n]) continue;
                nearest = std::min(nearest.value_or(steps), steps);
                break;
            }
        }
        for (size_t step = 0; step < nearest.value_or(0); ++step) TurnRing(ring);
    }
}

// Ivy takes the passengers of the spreader's own colour, the spreader among them. isIvy stays set
// after the ivy has been cracked, so nobody is taken twice.
void Game::Spread(int color) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            Standing& cell = At({x, y});
            if (cell.color != color || cell.isIvy) continue;
            // A reserved passenger is taken too, and keeps its reserved seat.
            const bool isTaken = cell.isPlain || cell.reserved || cell.isSpreader ||
                                 (cell.wasFrozen && cell.ice == 0) ||
                                 (cell.isChainedKind && cell.chains == 0 && HasWayOut({x, y}));
            // Not inside a closed locked area, nor on a conveyor.
            if (!isTaken || !IsOpen({x, y}) || IsOnRing({x, y})) continue;
            cell.isIvy = true;
            cell.ivy = kIvyLevels;
            cell.spreading = 0;
            // Clearing wasFrozen also takes the passenger out of the frozen count in Rescue.
            cell.isSpreader = cell.isPlain = cell.isChainedKind = cell.wasFrozen = false;
        }
    }
    const auto entangled = std::ranges::count_if(cells_, [](const Standing& cell) { return cell.ivy > 0; });
    const auto onBoard = std::ranges::count_if(cells_, [](const Standing& cell) { return cell.color >= 0; });
    // Ivy that holds everyone on the grid would leave no tap to crack it, so it falls away at
    // once.
    if (entangled == onBoard) {
        for (Standing& cell : cells_) cell.ivy = 0;
    }
}

// Runs once for each passenger that leaves. When a pair goes, curtains switch twice and end as
// they began, ice loses two levels, and a bomb loses one, as countsBombs is false for the one
// pulled along.
void Game::Tick(const std::vector<Vec2Int>& hadWayOut, bool countsBombs) {
    for (Standing& standing : cells_) {
        if (standing.color < 0) continue;
        if (standing.curtain == CurtainState::Closed) {
            standing.curtain = CurtainState::Open;
        } else if (standing.curtain == CurtainState::Open) {
            standing.curtain = CurtainState::Closed;
        }
        // A bomb counts only the moves made while it was armed, and not its own.
        if (countsBombs && standing.bomb > 0 && standing.armed && --standing.bomb == 0) state_ = State::Lost;
        if (countsBombs && standing.spreading > 0 && standing.armed && --standing.spreading == 0) {
            spreads_.push_back(standing.color);
        }
    }
    for (const Vec2Int at : hadWayOut) {
        if (At(at).ice > 0) --At(at).ice;
    }
}

// Lifts curtains and ice that could leave the board without a move. Queued passengers are not
// counted among those standing.
void Game::Rescue(size_t busAtStop) {
    int standing = 0, closed = 0, frozenKind = 0;
    for (const Standing& cell : cells_) {
        if (cell.color < 0) continue;
        ++standing;
        closed += cell.curtain == CurtainState::Closed;
        frozenKind += cell.wasFrozen;
    }
    const int waiting = int(stop_.BenchCount());
    // The index can have run past the last bus, and the minimum keeps the unsigned subtraction
    // from wrapping round.
    const int busesLeft = int(stop_.Buses().size() - std::min(stop_.Buses().size(), busAtStop));
    // A third of the bench, rounded up: 5 places give 2 and 7 give 3.
    const int fewBuses = (stop_.Places() + 2) / 3;
    // Cloaks open by themselves when nobody else is left on the grid: one other passenger still lets the next move
    // turn them.
    const bool onlyCloaksLeft = closed > 0 && closed >= standing && busesLeft <= fewBuses;
    const bool lastIsCloaked = standing + waiting == 1 && closed == 1;
    // Shut cloaks that leave nobody a way to go open too: no move is left to turn them.
    const bool holdEveryone = closed > 0 && FreeCells().empty();
    if (onlyCloaksLeft || lastIsCloaked || holdEveryone) {
        curtainsOpen_ = true;
        for (Standing& cell : cells_) cell.curtain = CurtainState::None;
    }
    // Thawed passengers still count as the frozen kind. With five standing, four of them of that
    // kind, all the ice melts.
    if (frozenKind > 0 && frozenKind == standing - 1) {
        for (Standing& cell : cells_) cell.ice = 0;
    }
}

void Game::Arm() {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            Standing& cell = At({x, y});
            // Worked out anew after each move, so a fuse pauses when its carrier's way out is shut
            // again.
            if (cell.bomb > 0 || cell.spreading > 0) cell.armed = HasWayOut({x, y}) && CanGo(cell);
        }
    }
}

void Stop::Digest(const std::function<void(int)>& mix) const {
    mix(int(bus_));
    mix(taken_);
    mix(reservedLeft_);
    // A colour and its reserved flag share one number: colour 3 gives 6, or 7 when reserved. The
    // bench is mixed in order, as that order decides who boards first. Passenger ids do not affect
    // play and are left out.
    for (const Waiting& waiting : bench_) mix(waiting.color * 2 + int(waiting.reserved));
}

// Boils the board down to one number by which the searches recognise a board they have met.
// Whatever can change the later course of play has to be mixed in, or two different boards would
// pass for one and the second would be skipped. Queues need just their remaining length, because
// their order is the same in all copies of one game.
uint64_t Game::Digest() const {
    uint64_t digest = 1469598103934665603ULL;
    const auto mix = [&digest](int value) {
        digest = (digest ^ uint64_t(uint32_t(value))) * 1099511628211ULL;
        digest ^= digest >> 29;
    };
    for (const Standing& cell : cells_) {
        mix(cell.color);
        if (cell.color < 0) continue;
        for (const int value :
             {int(cell.reserved), cell.chains, int(cell.curtain), cell.bomb, int(cell.armed), cell.ice,
              int(cell.wasFrozen), int(cell.key), int(cell.plank), cell.spreading, int(cell.isSpreader), cell.ivy,
              int(cell.isIvy), int(cell.isPlain), int(cell.isChainedKind)}) {
            mix(value);
        }
        for (const Vec2Int partner : cell.partners) mix(Index(partner));
    }
    for (size_t i = 0; i < walls_.size(); ++i) mix(int(walls_[i]));
    for (const Tunnel& tunnel : tunnels_) mix(int(tunnel.queue.size() - tunnel.next));
    for (const Pin& pin : pins_) mix(int(pin.removed));
    for (const Area& area : areas_) mix(area.count * 2 + int(area.open));
    for (const Slider& slider : sliders_) mix(Index(slider.at) * 2 + int(slider.done));
    for (const Bridge& bridge : bridges_) mix(bridge.laid);
    mix(remaining_);
    mix(int(curtainsOpen_));
    mix(int(state_));
    stop_.Digest(mix);
    return digest;
}

ColorEnum Stop::BusColor(int ahead) const {
    const size_t index = bus_ + size_t(ahead);
    return index < buses_.size() ? buses_[index].color : ColorEnum::None;
}

Stop::Stop(std::vector<BusConfig> buses, int benchPlaces) : buses_(std::move(buses)), places_(benchPlaces) {
    if (!buses_.empty()) reservedLeft_ = buses_.front().reservedCount;
}

// Ordinary passengers must leave the reserved seats free. With a capacity of 3, one reserved seat
// and one seat taken, 2 are free and an ordinary passenger may sit. Once two are taken, just 1 is
// free and it waits for a reserved passenger.
bool Stop::CanEnter(int color, bool reserved) const {
    if (bus_ >= buses_.size() || int(buses_[bus_].color) != color) return false;
    const int free = buses_[bus_].passengerCapacity - taken_;
    return reserved ? reservedLeft_ > 0 && free > 0 : free > reservedLeft_;
}

void Stop::Sit(bool reserved, int id) {
    // Noted before Depart, which moves bus_ on to the next bus.
    boardings_.emplace_back(bus_, id);
    if (reserved) --reservedLeft_;
    if (++taken_ == buses_[bus_].passengerCapacity) Depart();
}

// Whoever cannot board takes a bench place, and false means that the bench is now full. With 5
// places, four may wait and the fifth loses the game.
bool Stop::Arrive(int color, bool reserved, int id) {
    if (CanEnter(color, reserved)) {
        Sit(reserved, id);
        return true;
    }
    bench_.push_back({color, reserved, id});
    peak_ = std::max(peak_, int(bench_.size()));
    return int(bench_.size()) < places_;
}

void Stop::Depart() {
    ++bus_;
    taken_ = 0;
    if (bus_ >= buses_.size()) return;
    reservedLeft_ = buses_[bus_].reservedCount;
    // The waiting passengers board in the order of their places, each as the seats allow.
    for (size_t i = 0; i < bench_.size(); ++i) {
        // A copy, since the erase below would invalidate a reference into the bench.
        const Waiting waiting = bench_[i];
        if (!CanEnter(waiting.color, waiting.reserved)) continue;
        bench_.erase(bench_.begin() + ptrdiff_t(i));
        const size_t bus = bus_;
        Sit(waiting.reserved, waiting.id);
        // Sit filled this bus too and called Depart again, which has already gone through the
        // bench for the bus after it. The index here no longer fits the bench, so this pass stops.
        if (bus_ != bus) return;
        // Steps back because the erase moved the next passenger into this place. At index 0 the
        // unsigned value wraps and the loop's increment brings it back to 0.
        --i;
    }
}

// Prefers a random passenger of the colour at the stop, then of the next bus's colour, then anyone
// who is free. With nobody free the answer is (-1, -1).
Vec2Int SimplePlayer::Choose(const Game& game, Random& random) {
    const std::vector<Vec2Int> free = game.FreeCells();
    if (free.empty()) return {-1, -1};
    for (int ahead = 0; ahead < 2; ++ahead) {
        std::vector<Vec2Int> wanted;
        for (const Vec2Int at : free) {
            if (game.ColorAt(at) == game.BusColor(ahead)) wanted.push_back(at);
        }
        if (!wanted.empty()) return random.Pick(wanted);
    }
    return random.Pick(free);
}

Game::State SimplePlayer::Play(const LevelConfig& level, int benchPlaces, uint64_t seed, std::vector<Vec2Int>* taps) {
    return Play(Game(level, benchPlaces), seed, taps);
}

// Plays on its own copy, so one start position can serve many runs, and the same seed gives the
// same taps. It ends because each tap takes at least one passenger off the grid.
Game::State SimplePlayer::Play(Game game, uint64_t seed, std::vector<Vec2Int>* taps) {
    Random random(seed);
    while (game.Current() == Game::State::Playing) {
        const Vec2Int at = Choose(game, random);
        // The constructor does not look for a stuck board, so a level without a free cell at the
        // start ends here. Later on Tap sets that state itself.
        if (at.x < 0) return Game::State::Stuck;
        game.Tap(at);
        if (taps) taps->push_back(at);
    }
    return game.Current();
}

Rating Rate(const LevelConfig& level, int benchPlaces, int runs) {
    Rating rating;
    int wins = 0;
    for (int run = 0; run < runs; ++run) {
        const Game::State end = SimplePlayer::Play(level, benchPlaces, kRunSeedBase + uint64_t(run));
        wins += end == Game::State::Won;
        rating.stuck = rating.stuck || end == Game::State::Stuck;
    }
    // runs must be above 0. With 5 wins in 20 runs the rate is 0.25; stuck is set by a single
    // stuck run.
    rating.winRate = double(wins) / runs;
    return rating;
}

std::optional<std::vector<Vec2Int>> FindWinningTaps(const LevelConfig& level, int benchPlaces, int runs) {
    return FindWinningTaps(Game(level, benchPlaces), runs);
}

// Tries the seeds from 0 up to runs - 1 and returns the first win, so the answer is the same each
// time. Finding none does not prove that the level cannot be won.
std::optional<std::vector<Vec2Int>> FindWinningTaps(const Game& start, int runs) {
    for (int run = 0; run < runs; ++run) {
        std::vector<Vec2Int> taps;
        if (SimplePlayer::Play(start, uint64_t(run), &taps) == Game::State::Won) return taps;
    }
    return std::nullopt;
}

namespace {

/// The free cells, those whom the nearest buses take first; a bomb free to go, which counts its moves from now on,
/// before all.
std::vector<Vec2Int> SoonestFirst(const Game& game) {
    const std::vector<Vec2Int> free = game.FreeCells();
    constexpr int kAhead = 4;
    const auto soonest = [&](Vec2Int at) {
        if (game.FuseAt(at) > 0) return -1;
        for (int ahead = 0; ahead < kAhead; ++ahead) {
            if (game.BusColor(ahead) == game.ColorAt(at)) return ahead;
        }
        return kAhead;
    };
    std::vector<Vec2Int> ordered;
    // One pass per rank, from -1 for a lit bomb to 4 for a colour that none of the next four buses
    // has. Within a rank the cells keep the order of FreeCells, row by row.
    for (int ahead = -1; ahead <= kAhead; ++ahead) {
        std::ranges::copy_if(free, std::back_inserter(ordered), [&](Vec2Int at) { return soonest(at) == ahead; });
    }
    return ordered;
}

/// Depth first, passing over every board met before.
Search DepthFirst(const Game& start, int budget) {
    Search search;
    std::unordered_set<uint64_t> seen;
    std::vector<Vec2Int> taps;
    bool isCut = false;
    const std::function<bool(const Game&)> from = [&](const Game& game) {
        if (game.Current() == Game::State::Won) return true;
        // The board is marked as seen on arrival, so other orders of taps that lead to it end
        // here.
        if (game.Current() != Game::State::Playing || !seen.insert(game.Digest()).second) return false;
        if (++search.boards > budget) {
            isCut = true;
            return false;
        }
        for (const Vec2Int at : SoonestFirst(game)) {
            Game next = game;
            if (!next.Tap(at)) continue;
            taps.push_back(at);
            if (from(next)) return true;
            taps.pop_back();
            // Once the budget is spent the whole recursion has to unwind; going on would try the
            // remaining taps of the boards above.
            if (isCut) return false;
        }
        return false;
    };
    if (from(start)) {
        search.taps = std::move(taps);
    } else {
        // Without a cut, every board that can be reached was tried and none won.
        search.isExhausted = !isCut;
    }
    return search;
}

/// Tap by tap, keeping the `width` boards of each step with the fewest waiting on the bench and, among those, the
/// most passengers free to go. A wide beam with nothing cut on the way has tried every board there is.
Search Beam(const Game& start, size_t width, int budget) {
    struct Step {
        size_t parent;
        Vec2Int tap;
    };
    struct Board {
        Game game;
        size_t step;
        int bench;
        int free;
    };
    Search search;
    // Taps are stored as a tree of parent indices, which spares each board a copy of its path.
    // Step 0 stands for the start and has no tap. If step 3 has parent 1, and step 1 has parent 0,
    // the walk back gives taps 3 and 1, which are then reversed.
    std::vector<Step> steps{{0, {-1, -1}}};
    std::vector<Board> layer{{start, 0, 0, 0}};
    std::unordered_set<uint64_t> seen{start.Digest()};
    bool isCut = false;
    while (!layer.empty()) {
        std::vector<Board> next;
        for (const Board& board : layer) {
            for (const Vec2Int at : board.game.FreeCells()) {
                // Counts each tap tried, including those that lead to a board already met. This
                // return skips the line that sets isExhausted.
                if (++search.boards > budget) return search;
                Game after = board.game;
                if (!after.Tap(at)) continue;
                steps.push_back({board.step, at});
                if (after.Current() == Game::State::Won) {
                    std::vector<Vec2Int> taps;
                    for (size_t step = steps.size() - 1; step != 0; step = steps[step].parent) {
                        taps.push_back(steps[step].tap);
                    }
                    std::ranges::reverse(taps);
                    search.taps = std::move(taps);
                    return search;
                }
                if (after.Current() != Game::State::Playing || !seen.insert(after.Digest()).second) continue;
                // Both are read before the board is moved into the list below, as they could not
                // be read from it afterwards.
                const int bench = int(after.Stops().BenchCount());
                const int free = int(after.FreeCells().size());
                next.push_back({std::move(after), steps.size() - 1, bench, free});
            }
        }
        if (next.size() > width) {
            isCut = true;
            // Splits the list without sorting it fully. One waiting with 3 free comes before one
            // waiting with 2 free, and both come before two waiting with 9 free. Boards cut here
            // remain in seen, so this beam does not take them up again.
            std::ranges::nth_element(next, next.begin() + std::ptrdiff_t(width), [](const Board& a, const Board& b) {
                return std::pair(a.bench, -a.free) < std::pair(b.bench, -b.free);
            });
            next.erase(next.begin() + std::ptrdiff_t(width), next.end());
        }
        layer = std::move(next);
    }
    search.isExhausted = !isCut;
    return search;
}

}  // namespace

Search SearchWinningTaps(const LevelConfig& level, int benchPlaces, int budget) {
    return SearchWinningTaps(Game(level, benchPlaces), budget);
}

// A quarter of the budget goes to the depth-first search, which can be quick to find a win or to
// try everything. Then beams of 256, 1024, 4096 and so on start afresh from the first board, until
// one wins, one ends with nothing cut, or the budget is gone.
Search SearchWinningTaps(const Game& start, int budget) {
    Search search = DepthFirst(start, budget / 4);
    for (size_t width = 256; !search.taps && !search.isExhausted && search.boards < budget; width *= 4) {
        const int spent = search.boards;
        Search beam = Beam(start, width, budget - spent);
        // Added up over all the searches, so that the loop's test sees the whole spending.
        beam.boards += spent;
        search = std::move(beam);
    }
    // The board that ran over the budget was not searched.
    search.boards = std::min(search.boards, budget);
    return search;
}

}  // namespace levels
