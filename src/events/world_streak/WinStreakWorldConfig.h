#pragma once
// The remote settings of the world edition of the win streak: its switch and its worlds of podiums. Its weekly
// windows are entries of the events calendar.

#include "Prelude.h"
#include "flow/rewards/RewardGrant.h"
#include "platform/json/Records.h"

namespace game {

/// A chest on a podium. A field at 0, or an empty list of skins, is no prize.
struct WinStreakChestConfig {
    /// The podium that carries it; podiums are numbered from 1, the end podium last.
    int index = 0;
    int capModel = 0;
    /// Cell 1 to 9 of the bus's colour strip; anything else is cell 0.
    int color = 0;
    int hearts = 0;
    int heartsTime = 0;
    int coins = 0;
    int tickets = 0;
    int boostersUndo = 0;
    int boostersAddSlot = 0;
    int boostersPickPassenger = 0;
    std::vector<std::string> skins;
    JSON_FIELDS(index, capModel, color, hearts, heartsTime, coins, tickets, boostersUndo, boostersAddSlot,
                boostersPickPassenger, skins)
};

/// One world.
struct WinStreakEventConfig {
    /// Sets how many sections of podiums the world has.
    int numberOfPoints = 0;
    std::vector<WinStreakChestConfig> chests;
    std::vector<int> checkpoints;
    JSON_FIELDS(numberOfPoints, chests, checkpoints)
};

/// The built-in worlds, of 100 and 30 points.
std::vector<WinStreakEventConfig> BuiltInWorlds();

struct WinStreakConfig {
    static std::shared_ptr<WinStreakConfig> Remote();
    bool enabled = false;
    int unlocksAt = 999999;
    int numberOfPoints = 0;
    /// The first is the world of "Event1", the second that of any other window.
    std::vector<WinStreakEventConfig> events = BuiltInWorlds();
    JSON_FIELDS(enabled, unlocksAt, numberOfPoints, events)
};

/// The most podiums that a world lays out.
inline constexpr int kMostWorldPoints = 200;
/// Puts the built-in world in place of one that is missing or whose podiums are none or too many, saying which.
void IgnoreUnsoundParts(WinStreakConfig& config);

enum class WinStreakScreenOpened { None, World, LockedByLevel, NextEventTimer, ComingSoon };

/// The line that shows a chest's skins, which are shown and never paid.
inline constexpr std::string_view kSkinsPrize = "Skins";

/// The prizes of a chest as reward lines, each kind once, in the order that the prize screen shows them: lives as
/// hearts, unlimited lives in seconds, coins, tickets, the boosters, then the skins.
std::vector<RewardData> PrizesOf(const WinStreakChestConfig& chest);
/// Whether a prize line is paid when the chest opens.
inline bool IsPaidPrize(const RewardData& prize) {
    return prize.ID != kSkinsPrize;
}

/// How many podiums a world of that many points has before its end podium.
int WorldSections(int numberOfPoints);
inline constexpr int kPodiumsPerSection = 4;

}  // namespace game
