/*
 * Supplies the two built-in worlds, repairs a list of worlds with them, and turns a chest's fields
 * into prize lines. The worlds' point counts, section counts and last chests depend on each other,
 * so a change to one needs a look at the others.
 */
#include "events/world_streak/WinStreakWorldConfig.h"

#include "core/config/IConfigAPI.h"
#include "core/registry/ServiceLocator.h"

namespace game {
namespace {

// Both built-in worlds start with these chests, so a change here reaches both.
std::vector<WinStreakChestConfig> FirstChests() {
    return {
        {.index = 3, .capModel = 0, .color = 0, .coins = 20},
        {.index = 7, .capModel = 1, .color = 1, .hearts = 1, .coins = 35},
        {.index = 11, .capModel = 2, .color = 2, .coins = 50, .tickets = 1},
        {.index = 15, .capModel = 3, .color = 3, .coins = 65, .boostersUndo = 1},
        {.index = 20, .capModel = 4, .color = 4, .coins = 75, .boostersAddSlot = 1},
    };
}

}  // namespace

// Fills the list first, so that the loop can index both worlds: a list of one gets the built-in
// second world appended. A world with 0 or 201 points is then replaced whole, chests and
// checkpoints included. Worlds past the second are left as they are.
void IgnoreUnsoundParts(WinStreakConfig& config) {
    // Each window of the calendar opens one of the two worlds.
    const std::vector<WinStreakEventConfig> builtIn = BuiltInWorlds();
    if (config.events.size() < builtIn.size()) {
        Log::Warning("The world streak lists {} worlds; the built-in ones stand in for the rest", config.events.size());
        config.events.insert(config.events.end(), builtIn.begin() + std::ptrdiff_t(config.events.size()),
                             builtIn.end());
    }
    for (size_t index = 0; index < builtIn.size(); ++index) {
        WinStreakEventConfig& world = config.events[index];
        if (world.numberOfPoints >= 1 && world.numberOfPoints <= kMostWorldPoints) continue;
        Log::Warning("The world streak's world {} of {} podiums is ignored", index + 1, world.numberOfPoints);
        world = builtIn[index];
    }
}

std::vector<WinStreakEventConfig> BuiltInWorlds() {
    const std::vector<int> checkpoints{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    WinStreakEventConfig first{100, FirstChests(), checkpoints};
    // The last chest sits on 101 because 100 points make 25 sections of 4 podiums, and the end
    // podium follows them. The controller completes the streak only on the end podium, so new
    // point counts mean moving this chest. Its heartsTime of 18000 seconds is five hours.
    first.chests.insert(
        first.chests.end(),
        {
            {.index = 30, .capModel = 5, .color = 5, .coins = 100, .tickets = 2, .boostersUndo = 1},
            {.index = 40, .capModel = 6, .color = 6, .coins = 115, .boostersPickPassenger = 1},
            {.index = 50, .capModel = 0, .color = 7, .coins = 135, .boostersAddSlot = 2},
            {.index = 60, .capModel = 1, .color = 8, .hearts = 2, .coins = 150, .boostersPickPassenger = 1},
            {.index = 70, .capModel = 2, .color = 9, .coins = 175, .tickets = 3, .boostersUndo = 3},
            {.index = 80,
             .capModel = 3,
             .color = 0,
             .hearts = 3,
             .coins = 200,
             .boostersUndo = 2,
             .boostersAddSlot = 1},
            {.index = 90,
             .capModel = 4,
             .color = 1,
             .coins = 225,
             .tickets = 4,
             .boostersAddSlot = 1,
             .boostersPickPassenger = 1},
            {.index = 101,
             .capModel = 5,
             .color = 2,
             .heartsTime = 18000,
             .coins = 250,
             .tickets = 5,
             .boostersUndo = 3,
             .boostersAddSlot = 3,
             .boostersPickPassenger = 3},
        });
    // Thirty points make seven sections: podiums 1 to 28 and the end podium 29, which holds the last chest.
    WinStreakEventConfig second{30, FirstChests(), checkpoints};
    second.chests.push_back({.index = 29, .capModel = 5, .color = 5, .coins = 100, .tickets = 2, .boostersUndo = 1});
    return {first, second};
}

// Amounts of 0 or less make no line, so a chest without prizes gives an empty list. The built-in
// chest on 7 gives one line for 1 heart, then one for 35 coins. Skins share a single line whose
// amount is their number.
std::vector<RewardData> PrizesOf(const WinStreakChestConfig& chest) {
    std::vector<RewardData> prizes;
    const auto add = [&](std::string_view id, int amount) {
        if (amount > 0) prizes.push_back({std::string(id), amount});
    };
    add(grant_ids::kHearts, chest.hearts);
    add(grant_ids::kUnlimitedLivesSeconds, chest.heartsTime);
    add("Coin", chest.coins);
    add(grant_ids::kTickets, chest.tickets);
    add("UndoBooster", chest.boostersUndo);
    add("AddSlotBooster", chest.boostersAddSlot);
    add("PickPassengerBooster", chest.boostersPickPassenger);
    add(kSkinsPrize, int(chest.skins.size()));
    return prizes;
}

// The division rounds down: 30 points make 7 sections, 8 make 2, and fewer than 8 make 1. At four
// podiums a section the quotient is already at least 2 here; the max would matter only with a
// larger section.
int WorldSections(int numberOfPoints) {
    return numberOfPoints >= 8 ? std::max(numberOfPoints / kPodiumsPerSection, 2) : 1;
}

// Returns the settings as they were read; IgnoreUnsoundParts is a separate step.
std::shared_ptr<WinStreakConfig> WinStreakConfig::Remote() {
    return Service<IConfigAPI>()->DeserializeJson<WinStreakConfig>("WIN_STREAK_3.8");
}

}  // namespace game
