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

/// A line for each level that was not won as its solution says; empty when all were.
std::vector<std::string> Prove(const std::vector<std::pair<const LevelPlan*, const Solution*>>& cases,
                               const ProofOptions& options, const std::function<void(int)>& progress);

}  // namespace levels
