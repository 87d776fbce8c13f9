#pragma once
// One module for each mechanic. A module says how to place its mechanic; the schedule says when it is first taught.
// A mechanic stays off until the game plays it.

#include "Mechanics.h"

namespace levels::modules {

/// What every module shares: its name on the unlock bar and the level of its lesson.
class Module : public Mechanic {
public:
    Module(std::string_view name, int unlockLevel) : name_(name), unlockLevel_(unlockLevel) {}
    std::string_view Name() const override { return name_; }
    int UnlockLevel() const override { return unlockLevel_; }

protected:
    /// A lesson is a small board, which gets a few of the mechanic's passengers rather than a share.
    static bool IsLesson(const Draft& draft) { return draft.level.gridX * draft.level.gridY <= 36; }

private:
    std::string_view name_;
    int unlockLevel_;
};

/// An obstacle, which the game plays: it is laid while the board is shaped, and marks no passenger afterwards.
class ObstacleModule : public Module {
public:
    using Module::Module;
    bool IsPlayed() const override { return true; }
    bool Mark(Draft&, Random&) const override { return true; }

protected:
    /// Calls `place` at most `tries` times, until it has placed one piece in a lesson and one or two elsewhere; says
    /// whether any was placed.
    static bool PlaceSome(const Draft& draft, Random& random, int tries, const std::function<bool()>& place) {
        const int wanted = IsLesson(draft) ? 1 : random.Range(1, 3);
        int placed = 0;
        for (int attempt = 0; attempt < tries && placed < wanted; ++attempt) {
            if (place()) ++placed;
        }
        return placed > 0;
    }
};

/// A kind of passenger, which the game plays: it leaves the board's shape alone and marks passengers of the
/// designed order.
class PassengerModule : public Module {
public:
    using Module::Module;
    bool IsPlayed() const override { return true; }
    bool Shape(Draft&, Random&) const override { return true; }
};

/// Whether nobody may walk on the cell when the level starts: a wall, or a cell that an obstacle closes. A bridge's
/// cells count as open, since the passengers with its planks stand in front of it.
bool IsClosedAtStart(const CellConfig& cell);
/// The facing seen in the board's left-to-right mirror, which placements use to lay their pieces in pairs.
RotationEnum Mirrored(RotationEnum facing);
/// Whether the cell holds passengers on an open floor that no placement has taken yet.
bool IsFreeCell(const Draft& draft, Vec2Int at);
/// Whether every cell that is open at the start, and not among `closed`, has a way to the exits.
bool AllReachTheExits(const Draft& draft, const std::vector<Vec2Int>& closed = {});
/// Keeps a placement tried on a copy of the draft when every open cell still reaches the exits; says whether it did.
bool KeepIfAllReachTheExits(Draft& draft, Draft& trial);

/// For each tap of the designed order, the tap at whose start its passenger first had a way out.
std::vector<size_t> FirstWayOut(const Draft& draft);
/// Whether the designed order wins in the model.
bool StillWins(const Draft& draft);
/// Marks passengers of those taps, one by one, keeping each mark only while the designed order still wins, until
/// `most` are marked. Taps of passengers who come out of tunnels, or whose cell is taken, are passed over.
int MarkWhileWinning(Draft& draft, std::vector<size_t> taps, size_t most,
                     const std::function<void(PassengerConfig&, size_t tap)>& mark);

std::vector<std::unique_ptr<Mechanic>> MakeAll();

std::unique_ptr<Mechanic> MakeTunnel(std::string_view name, int unlockLevel);
std::unique_ptr<Mechanic> MakeSecret(std::string_view name, int unlockLevel);
std::unique_ptr<Mechanic> MakeReserved(std::string_view name, int unlockLevel);
std::unique_ptr<Mechanic> MakeChained(std::string_view name, int unlockLevel);
std::unique_ptr<Mechanic> MakeCurtain(std::string_view name, int unlockLevel);
std::unique_ptr<Mechanic> MakeBomb(std::string_view name, int unlockLevel);
std::unique_ptr<Mechanic> MakeIce(std::string_view name, int unlockLevel);
std::unique_ptr<Mechanic> MakeHolding(std::string_view name, int unlockLevel);
std::unique_ptr<Mechanic> MakeStanchion(std::string_view name, int unlockLevel);
std::unique_ptr<Mechanic> MakeGlassTunnel(std::string_view name, int unlockLevel);
std::unique_ptr<Mechanic> MakeChain(std::string_view name, int unlockLevel);
std::unique_ptr<Mechanic> MakeMovingObstacle(std::string_view name, int unlockLevel);
std::unique_ptr<Mechanic> MakeLockedArea(std::string_view name, int unlockLevel);
std::unique_ptr<Mechanic> MakePin(std::string_view name, int unlockLevel);
std::unique_ptr<Mechanic> MakeBridge(std::string_view name, int unlockLevel);
std::unique_ptr<Mechanic> MakeConveyor(std::string_view name, int unlockLevel);
std::unique_ptr<Mechanic> MakeIvy(std::string_view name, int unlockLevel);

}  // namespace levels::modules
