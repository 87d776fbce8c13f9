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

/// A line for each level that was not won as its solution says; empty when all were.
std::vector<std::string> Prove(const std::vector<std::pair<const LevelPlan*, const Solution*>>& cases,
                               const ProofOptions& options, const std::function<void(int)>& progress);

}  // namespace levels
