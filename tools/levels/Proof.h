#pragma once
// Replays every solution through the real game, one driver process a level: a tap, then the board settles, and
// every tap must send someone until the level is won.

#include "Files.h"
#include "Plan.h"

namespace levels {

struct ProofOptions {
    std::filesystem::path drive;
    /// Searched before the game's own level files.
    std::optional<std::filesystem::path> levels;
    int jobs = 3;
    int fps = 60;
};

/// Passengers of the driver's board answer who have neither boarded nor taken a waiting place: a tap that sent someone
/// lowers it. Counting those who stand on the board would miss a tap whose place a tunnel fills again at once.
int UnsentCount(const Json& board);

/// One replay: a level's solution, with the power-ups of those ids chosen before it and the game's draws seeded.
struct ProofCase {
    const LevelPlan* plan = nullptr;
    const Solution* solution = nullptr;
    /// The level file, from which a win is searched again where a power-up has spoiled the solution.
    const LevelConfig* level = nullptr;
    std::vector<int> powerUps;
    uint64_t seed = 0;
};

/// The power-up ids, as the game numbers them.
inline constexpr int kRemoveColor = 0, kRemoveMechanic = 1, kExtraSlot = 2, kExtraTime = 3;
/// How many seeds of its draw each power-up is proved over: the colour removal draws a bus and its passengers, the
/// mechanic removal a kind; the extra place and the carriers of extra time draw nothing that a solution meets.
inline constexpr int kColourRemovalSeeds = 3, kMechanicRemovalSeeds = 2;

/// Each power-up alone on every level where the choice offers it: the mechanic removal where the file lists
/// obstacles, extra time on a level with a countdown, and none that the file withholds.
std::vector<ProofCase> PowerUpCases(const LevelPlan& plan, const Solution& solution, const LevelConfig& level);

/// A line for each replay that was not won as its solution says; empty when all were. With power-ups, a tap on a cell
/// whose passenger they took away sends nobody, and the level may be won before the last tap.
std::vector<std::string> Prove(const std::vector<ProofCase>& cases, const ProofOptions& options,
                               const std::function<void(int)>& progress);

}  // namespace levels
