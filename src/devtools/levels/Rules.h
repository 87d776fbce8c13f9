#pragma once
// A fast model of the board's rules, for rating levels by many runs and for finding a winning order of taps. The
// real game remains the proof: every solution is replayed through it.

#include "Prelude.h"
#include "board/level/LevelConfig.h"

namespace levels {

using namespace game;

/// The bus queue and the bench: where a passenger who reaches the stop goes.
class Stop {
public:
    Stop(std::vector<BusConfig> buses, int benchPlaces);

    /// Boards the bus at the stop or waits; false when the bench is then full, which loses the level. A reserved
    /// passenger takes only a reserved seat, and the others leave the reserved seats free. `id` names the passenger
    /// in `Boardings`.
    bool Arrive(int color, bool reserved = false, int id = -1);
    /// The colour of the bus `ahead` places behind the one at the stop; `None` past the last.
    ColorEnum BusColor(int ahead = 0) const;
    /// The index of the bus at the stop.
    size_t BusIndex() const { return bus_; }
    const std::vector<BusConfig>& Buses() const { return buses_; }
    size_t BenchCount() const { return bench_.size(); }
    int Places() const { return places_; }
    int Peak() const { return peak_; }
    /// Folds everything that decides what the queue and the bench do next into `mix`.
    void Digest(const std::function<void(int)>& mix) const;
    /// Who boarded which bus, in the order they sat down.
    const std::vector<std::pair<size_t, int>>& Boardings() const { return boardings_; }

private:
    struct Waiting {
        int color;
        bool reserved;
        int id;
    };

    bool CanEnter(int color, bool reserved) const;
    void Sit(bool reserved, int id);
    void Depart();

    std::vector<BusConfig> buses_;
    size_t bus_ = 0;
    int taken_ = 0;
    int reservedLeft_ = 0;
    std::vector<Waiting> bench_;
    int places_ = 0;
    int peak_ = 0;
    std::vector<std::pair<size_t, int>> boardings_;
};

/// Where a passenger comes from in the level file: its cell, and its place in that cell's list (a tunnel's queue).
struct Source {
    Vec2Int cell{-1, -1};
    int index = 0;
    bool operator==(const Source&) const = default;
};

/// The cells that a locked area anchored there covers: a row across from the anchor, each with its column along the
/// area's direction.
std::vector<Vec2Int> LockedCells(const LockedAreaData& area, Vec2Int anchor);

/// One run of a level: who stands where, the tunnels' queues, the bus at the stop and the bench. Passengers may be
/// chained, cloaked, bombs, frozen, plank carriers or spreading ivy, each by the rules of its kind.
class Game {
public:
    enum class State { Playing, Won, Lost, Stuck };

    Game(const LevelConfig& level, int benchPlaces);

    State Current() const { return state_; }
    /// The cells whose passenger a tap would send, in cell order.
    std::vector<Vec2Int> FreeCells() const;
    /// The cells whose passenger has a way to the exits, whether or not its kind lets it go.
    std::vector<Vec2Int> OpenCells() const;
    ColorEnum ColorAt(Vec2Int at) const { return ColorEnum(At(at).color); }
    /// The moves left before the bomb standing there explodes; 0 for anyone else.
    int FuseAt(Vec2Int at) const { return At(at).bomb; }
    /// The record that the passenger standing there was made from.
    Source SourceAt(Vec2Int at) const { return At(at).source; }
    /// The colour of the bus `ahead` places behind the one at the stop; `None` past the last.
    ColorEnum BusColor(int ahead = 0) const { return stop_.BusColor(ahead); }
    const Stop& Stops() const { return stop_; }
    /// Sends the passenger on that cell; false when it cannot go.
    bool Tap(Vec2Int at);
    /// The colours still queued in the tunnel or glass tunnel on that cell, the next first; empty for any other cell.
    std::vector<int> QueuedAt(Vec2Int tunnel) const;
    /// Takes the first passenger of that colour still queued in the tunnel or glass tunnel on that cell, as the colour
    /// removal does; false when it queues none.
    bool TakeQueued(Vec2Int tunnel, int color);
    /// Takes the passengers on those cells off the board at once, as the colour removal does before the first tap:
    /// what they held shut opens, their chained neighbours loosen, the belts and the blocks take one step and the
    /// tunnels refill, but nobody boards, no curtain turns and no bomb, ice or ivy counts it as a move.
    void Take(const std::vector<Vec2Int>& cells);
    /// What a key or plank carrier gives up at once when the mechanic removal makes it plain: the key opens the first
    /// chain of its colour, the plank is laid on the first bridge of its wood.
    void HandOver(ChainObstacleColor key, BridgeObstacleColor plank);
    /// The same for two runs that go on alike whatever is tapped, whoever stands where: the search of a win meets the
    /// same board by many orders of taps, and a board already lost need not be searched again.
    uint64_t Digest() const;

private:
    struct Standing {
        int color = -1;
        bool reserved = false;
        /// Chains left; two neighbours must leave first.
        int chains = 0;
        CurtainState curtain = CurtainState::None;
        /// Moves left before it explodes, counted while it could go.
        int bomb = 0;
        bool armed = false;
        /// Levels of ice left, cracked by each move while it has a way out.
        int ice = 0;
        bool wasFrozen = false;
        /// The colour of the chain that its key opens.
        ChainObstacleColor key = ChainObstacleColor::None;
        /// The wood of the bridge that its plank is laid on.
        BridgeObstacleColor plank = BridgeObstacleColor::None;
        /// Moves left before it spreads ivy over its colour, counted like a bomb's.
        int spreading = 0;
        bool isSpreader = false;
        /// Levels of ivy left, cracked by each tap while it has a way out.
        int ivy = 0;
        bool isIvy = false;
        /// Whether a spread takes it: plain passengers and spreaders always, thawed ones, and chained ones once
        /// they can go.
        bool isPlain = false;
        bool isChainedKind = false;
        /// The hands it holds, left and right, as the board links them when the level starts.
        std::vector<RotationEnum> hands;
        std::vector<Vec2Int> partners;
        Source source;
    };
    /// Lets the next passenger out of each tunnel whose front cell is empty.
    struct Tunnel {
        Vec2Int cell;
        std::optional<Vec2Int> front;
        std::vector<PassengerConfig> queue;
        size_t next = 0;
    };

    /// A rod over cells that nobody may cross until the passenger at its head has left, a chain over cells that
    /// nobody may cross until the passenger with its key has left, or a stanchion's tape, let go when the passenger
    /// at its end leaves.
    struct Pin {
        ChainObstacleColor lock = ChainObstacleColor::None;
        Vec2Int holder;
        std::vector<Vec2Int> cells;
        bool removed = false;
    };

    /// A sealed rectangle that opens once enough passengers of its colour have left; a layout still being coloured
    /// has an area of no colour, which counts everyone.
    struct Area {
        int color = -1;
        int count = 0;
        std::vector<Vec2Int> cells;
        bool open = false;
    };

    /// A bridge that opens once enough planks of its wood are laid.
    struct Bridge {
        BridgeObstacleColor wood = BridgeObstacleColor::None;
        int needed = 0;
        int laid = 0;
        std::vector<Vec2Int> cells;
    };

    /// A loop of cells that turns one cell forward with every tap; only those on its exits may leave it.
    struct Ring {
        std::vector<Vec2Int> cells;
        std::vector<bool> isExit;
    };

    /// A block that slides along its heading after every move, as far as the cells ahead are free.
    struct Slider {
        Vec2Int at;
        Vec2Int step;
        /// Gone after sliding off the board, or stuck for good against its edge.
        bool done = false;
    };

    int Index(Vec2Int at) const { return at.y * width_ + at.x; }
    const Standing& At(Vec2Int at) const { return cells_.at(size_t(Index(at))); }
    Standing& At(Vec2Int at) { return cells_.at(size_t(Index(at))); }
    bool IsOpen(Vec2Int at) const;
    bool HasWayOut(Vec2Int at) const;
    bool CanGo(const Standing& standing) const;
    void Stand(Vec2Int at, const PassengerConfig& passenger, Source source);
    void Release();
    /// Finds the empty cells that have a way to the exits.
    void Reach();
    /// What every move does to the other passengers.
    void Tick(const std::vector<Vec2Int>& hadWayOut, bool countsBombs);
    /// The board's own rescues, when only cloaked or frozen passengers are left to move; the board counts the buses
    /// from the one that stood at the stop when the move began.
    void Rescue(size_t busAtStop);
    void Arm();
    void Slide();
    /// Whether only passengers inside the rings could ever move, which makes the board turn them to an exit.
    bool OnlyRingsCanMove() const;
    void TurnRing(Ring& ring);
    /// Turns the rings after a tap: one cell, and then, when only their passengers could move, on to the nearest exit.
    void TurnRings();
    void TurnRingsToExits();
    bool IsOnRing(Vec2Int at) const;
    /// Entangles the passengers of that colour whom ivy may take.
    void Spread(int color);
    void LayPlank(BridgeObstacleColor wood);
    /// Who leaves with a tap: the passenger and, hand in hand, those it holds, the right one first.
    std::vector<Vec2Int> Group(Vec2Int at) const;
    bool GoesByItself(Vec2Int at) const;
    /// One passenger of a group leaves its cell; a partner pulled along counts no bomb.
    Standing Leave(Vec2Int at, bool isPulled, const std::vector<Vec2Int>& hadWayOut);
    /// What the passenger leaving that cell opens: its chained neighbours loosen, a locked area counts it, its key,
    /// pin, tape or plank lets go.
    Standing Vacate(Vec2Int at);
    Tunnel* TunnelAt(Vec2Int cell);

    int width_ = 0;
    int height_ = 0;
    std::vector<Standing> cells_;
    std::vector<bool> walls_;
    std::vector<bool> reached_;
    std::vector<Tunnel> tunnels_;
    std::vector<Pin> pins_;
    std::vector<Area> areas_;
    std::vector<Slider> sliders_;
    std::vector<Bridge> bridges_;
    std::vector<Ring> rings_;
    std::vector<int> spreads_;
    /// What a sliding block vanishes into: the walls, the tunnels and the inside of glass tunnels.
    std::vector<bool> sinks_;
    Stop stop_;
    /// On the grid or still in a tunnel.
    int remaining_ = 0;
    bool curtainsOpen_ = false;
    State state_ = State::Playing;
};

/// Taps a free passenger of the waiting bus's colour, else of the next bus's, else any, each chosen at random.
struct SimplePlayer {
    /// (-1, -1) when nobody is free.
    static Vec2Int Choose(const Game& game, Random& random);
    /// The end of one seeded run, and its taps.
    static Game::State Play(const LevelConfig& level, int benchPlaces, uint64_t seed,
                            std::vector<Vec2Int>* taps = nullptr);
    /// The same from a board already under way.
    static Game::State Play(Game game, uint64_t seed, std::vector<Vec2Int>* taps = nullptr);
};

struct Rating {
    double winRate = 0;
    /// Some run found no passenger to send, though it had neither won nor lost.
    bool stuck = false;
};

inline constexpr int kRatingRuns = 100;

Rating Rate(const LevelConfig& level, int benchPlaces, int runs = kRatingRuns);

inline constexpr int kSolutionSearches = 2000;

/// What a search of every order of taps found: a winning order, or that none exists, or neither within its budget.
struct Search {
    std::optional<std::vector<Vec2Int>> taps;
    /// Every board reachable from the start was tried and none is won.
    bool isExhausted = false;
    int boards = 0;
};

inline constexpr int kSearchBoards = 2'000'000;

/// Tries the free passengers depth first, those whom the nearest buses take first, passing over every board met
/// before, and then tap by tap over a widening beam, until a win or `budget` boards; for boards where the simple
/// player's preferences lead it astray.
Search SearchWinningTaps(const LevelConfig& level, int benchPlaces, int budget = kSearchBoards);
Search SearchWinningTaps(const Game& start, int budget = kSearchBoards);

/// The taps of the first of `runs` seeded runs of the simple player that wins; none when no run does.
std::optional<std::vector<Vec2Int>> FindWinningTaps(const LevelConfig& level, int benchPlaces,
                                                    int runs = kSolutionSearches);
/// The same from a board already under way.
std::optional<std::vector<Vec2Int>> FindWinningTaps(const Game& start, int runs = kSolutionSearches);

}  // namespace levels
