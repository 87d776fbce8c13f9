/*
 * Plays a level without the real game and measures how often a simple random player wins it. Game
 * holds the grid and takes taps; each passenger who leaves it goes to Stop, which seats them on
 * the current bus or on the bench. SimplePlayer taps until the state is no longer Playing, and
 * Rate repeats that over a run of seeds to get the win rate.
 */
#include "Rules.h"

namespace levels {
namespace {

constexpr std::array kSteps{Vec2Int{0, -1}, Vec2Int{1, 0}, Vec2Int{0, 1}, Vec2Int{-1, 0}};
constexpr uint64_t kRunSeedBase = 7919;
/// Two neighbours must leave before a chained passenger can.
constexpr int kChains = 2;

}  // namespace

Game::Game(const LevelConfig& level, int benchPlaces)
    : width_(level.gridX), height_(level.gridY), stop_(level.busConfigs, benchPlaces) {
    const size_t cells = size_t(width_ * height_);
    colors_.assign(cells, -1);
    chains_.assign(cells, 0);
    reserved_.assign(cells, false);
    sources_.assign(cells, {});
    walls_.assign(cells, false);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const CellConfig& cell = *level.GetCellConfig(x, y);
            // Nobody stands on a tunnel and no path crosses it.
            walls_[Index({x, y})] = cell.IsCellDisabled() || cell.IsTunnel();
            if (cell.IsTunnel()) {
                tunnels_.push_back({.cell = {x, y}, .queue = cell.passengers});
                // Queued passengers count from the start, so the level cannot be won while a
                // tunnel still holds someone.
                remaining_ += cell.PassengerCount();
            } else if (const PassengerConfig* top = cell.TopPassengerInfo()) {
                Stand({x, y}, *top, {{x, y}, 0});
                ++remaining_;
            }
        }
    }
    // Fronts need a second pass, because IsOpen reads walls_, which is complete only now. A tunnel
    // that faces a wall or the edge gets no front and releases nobody.
    for (Tunnel& tunnel : tunnels_) {
        const RotationEnum facing = level.GetCellConfig(tunnel.cell.x, tunnel.cell.y)->cellOrientation;
        const Vec2Int front = tunnel.cell + GridStep(facing);
        if (front != tunnel.cell && IsOpen(front)) tunnel.front = front;
    }
    Release();
    Reach();
    if (remaining_ == 0) state_ = State::Won;
}

bool Game::IsOpen(Vec2Int at) const {
    return at.x >= 0 && at.y >= 0 && at.x < width_ && at.y < height_ && !walls_[Index(at)];
}

void Game::Stand(Vec2Int at, const PassengerConfig& passenger, Source source) {
    colors_[Index(at)] = int(passenger.color);
    chains_[Index(at)] = passenger.isChained ? kChains : 0;
    reserved_[Index(at)] = passenger.isReserved;
    sources_[Index(at)] = source;
}

// Each call lets at most one passenger out of each tunnel, and only onto an empty front. Where two
// tunnels share a front, the earlier in tunnels_ fills it and the other waits.
void Game::Release() {
    for (Tunnel& tunnel : tunnels_) {
        if (!tunnel.front || colors_[Index(*tunnel.front)] >= 0 || tunnel.next >= tunnel.queue.size()) continue;
        Stand(*tunnel.front, tunnel.queue[tunnel.next], {tunnel.cell, int(tunnel.next)});
        ++tunnel.next;
    }
}

// Flood fill over empty cells from row 0, the side where passengers leave. It must run again after
// every change to colors_, since FreeCells trusts reached_.
void Game::Reach() {
    reached_.assign(colors_.size(), false);
    std::vector<Vec2Int> open;
    for (int x = 0; x < width_; ++x) {
        if (IsOpen({x, 0}) && colors_[Index({x, 0})] < 0) {
            reached_[Index({x, 0})] = true;
            open.push_back({x, 0});
        }
    }
    while (!open.empty()) {
        const Vec2Int at = open.back();
        open.pop_back();
        for (const Vec2Int step : kSteps) {
            const Vec2Int next = at + step;
            if (!IsOpen(next) || reached_[Index(next)] || colors_[Index(next)] >= 0) continue;
            reached_[Index(next)] = true;
            open.push_back(next);
        }
    }
}

// A passenger is free when unchained and either in row 0 or beside a reached cell.
std::vector<Vec2Int> Game::FreeCells() const {
    std::vector<Vec2Int> cells;
    if (state_ != State::Playing) return cells;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (colors_[Index({x, y})] < 0 || chains_[Index({x, y})] > 0) continue;
            bool isFree = y == 0;
            for (const Vec2Int step : kSteps) {
                const Vec2Int next = Vec2Int{x, y} + step;
                isFree = isFree || (IsOpen(next) && reached_[Index(next)]);
            }
            if (isFree) cells.push_back({x, y});
        }
    }
    return cells;
}

ColorEnum Stop::BusColor(int ahead) const {
    const size_t index = bus_ + size_t(ahead);
    return index < buses_.size() ? buses_[index].color : ColorEnum::None;
}

bool Game::Tap(Vec2Int at) {
    if (state_ != State::Playing || !IsOpen(at) || colors_[Index(at)] < 0) return false;
    const std::vector<Vec2Int> free = FreeCells();
    if (std::ranges::find(free, at) == free.end()) return false;
    const int color = colors_[Index(at)];
    const bool reserved = reserved_[Index(at)];
    colors_[Index(at)] = -1;
    reserved_[Index(at)] = false;
    --remaining_;
    // Chains loosen before Release, so a chained passenger who comes out of a tunnel onto this
    // cell or next to it starts with both links.
    for (const Vec2Int step : kSteps) {
        if (IsOpen(at + step) && chains_[Index(at + step)] > 0) --chains_[Index(at + step)];
    }
    Release();
    Reach();
    if (!stop_.Arrive(color, reserved)) state_ = State::Lost;
    if (state_ == State::Playing && remaining_ == 0 && stop_.BenchCount() == 0) state_ = State::Won;
    // The state is tested first because FreeCells is also empty once the game has ended, and a
    // loss would otherwise turn into Stuck.
    if (state_ == State::Playing && remaining_ > 0 && FreeCells().empty()) state_ = State::Stuck;
    return true;
}

Stop::Stop(std::vector<BusConfig> buses, int benchPlaces) : buses_(std::move(buses)), places_(benchPlaces) {
    if (!buses_.empty()) reservedLeft_ = buses_.front().reservedCount;
}

// An ordinary passenger may not use up the seats still kept for reserved ones. With 4 seats, 1 of
// them reserved and 3 taken by ordinary passengers, 1 > 1 fails, so another ordinary one waits
// while a reserved one boards.
bool Stop::CanEnter(int color, bool reserved) const {
    if (bus_ >= buses_.size() || int(buses_[bus_].color) != color) return false;
    const int free = buses_[bus_].passengerCapacity - taken_;
    return reserved ? reservedLeft_ > 0 && free > 0 : free > reservedLeft_;
}

void Stop::Sit(bool reserved, int id) {
    // Recorded before Depart can move bus_ on to the next bus.
    boardings_.emplace_back(bus_, id);
    if (reserved) --reservedLeft_;
    if (++taken_ == buses_[bus_].passengerCapacity) Depart();
}

// Returns false when the newcomer takes the last waiting place, which Tap treats as a loss: with 5
// places four may wait, and the fifth ends the game.
bool Stop::Arrive(int color, bool reserved, int id) {
    if (CanEnter(color, reserved)) {
        Sit(reserved, id);
        return true;
    }
    bench_.push_back({color, reserved, id});
    peak_ = std::max(peak_, int(bench_.size()));
    return int(bench_.size()) < places_;
}

// Brings up the next bus and seats whom it can from the bench. Sit calls back here when that fills
// the bus too, so one arrival can send off several buses.
void Stop::Depart() {
    ++bus_;
    taken_ = 0;
    if (bus_ >= buses_.size()) return;
    reservedLeft_ = buses_[bus_].reservedCount;
    // The waiting passengers board in the order of their places, each as the seats allow.
    for (size_t i = 0; i < bench_.size(); ++i) {
        const Waiting waiting = bench_[i];
        if (!CanEnter(waiting.color, waiting.reserved)) continue;
        bench_.erase(bench_.begin() + ptrdiff_t(i));
        const size_t bus = bus_;
        Sit(waiting.reserved, waiting.id);
        // The nested Depart has already gone through the bench for the newer bus, so this pass
        // must stop.
        if (bus_ != bus) return;
        // The erase moved the next passenger into this place. At 0 the unsigned index wraps, and
        // the loop's ++i brings it back to 0.
        --i;
    }
}

// Prefers a passenger of the current bus's colour, then of the next bus's, then anyone free. Only
// colours are compared, so a pick may still go to the bench for want of a fitting seat.
Vec2Int SimplePlayer::Choose(const Game& game, Random& random) {
    const std::vector<Vec2Int> free = game.FreeCells();
    for (int ahead = 0; ahead < 2; ++ahead) {
        std::vector<Vec2Int> wanted;
        for (const Vec2Int at : free) {
            if (game.ColorAt(at) == game.BusColor(ahead)) wanted.push_back(at);
        }
        if (!wanted.empty()) return random.Pick(wanted);
    }
    return random.Pick(free);
}

// Taps are appended to the caller's list when one is given, whatever the outcome, so check the
// returned state before using them as a solution.
Game::State SimplePlayer::Play(const LevelConfig& level, int benchPlaces, uint64_t seed, std::vector<Vec2Int>* taps) {
    Game game(level, benchPlaces);
    Random random(seed);
    while (game.Current() == Game::State::Playing) {
        const Vec2Int at = Choose(game, random);
        game.Tap(at);
        if (taps) taps->push_back(at);
    }
    return game.Current();
}

// Expects runs above zero, as the wins are divided by it: 45 wins in 100 runs give 0.45. A single
// stuck run sets the flag, and it counts as a run not won.
Rating Rate(const LevelConfig& level, int benchPlaces, int runs) {
    Rating rating;
    int wins = 0;
    for (int run = 0; run < runs; ++run) {
        const Game::State end = SimplePlayer::Play(level, benchPlaces, kRunSeedBase + uint64_t(run));
        wins += end == Game::State::Won;
        rating.stuck = rating.stuck || end == Game::State::Stuck;
    }
    rating.winRate = double(wins) / runs;
    return rating;
}

}  // namespace levels
