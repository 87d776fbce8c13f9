/*
 * Checks the table of obstacle modules that the board, the developers' feature list and the unlock
 * bar draw on. The built-in modules must cover each kind once and keep distinct places in each
 * pass. Extras registered at run time come and go with their owner, so these tests rely on each
 * one cleaning up before the next reads the shared table.
 */
#include <gmock/gmock.h>

#include "board/gameplay/ObstacleModule.h"
#include "devtools/cheats/CheatLevelSelectionByFeatureController.h"
#include "flow/completion/UnlockProgressBarConfig.h"

namespace game {
namespace {

TEST(ObstacleModulesTest, EachKindOfTheGameHasOneModuleThatBuildsItAndReadsItsCells) {
    const std::vector<ObstacleModule> modules = BuiltInObstacles();
    // Kinds are numbered from 0 without gaps, so casting the index visits each built-in kind. A
    // count of 0 means a kind without a module, a count of 2 an ambiguous one.
    for (size_t kind = 0; kind < kObstacleKindCount; ++kind) {
        const auto found = std::ranges::count(modules, ObstacleKind(kind), &ObstacleModule::kind);
        EXPECT_EQ(found, 1) << "kind " << kind;
    }
    for (const ObstacleModule& module : modules) {
        EXPECT_TRUE(module.build && module.isOn) << module.name;
        EXPECT_FALSE(module.isOn(CellConfig{})) << module.name << " on an empty cell";
        // The modules looped over are a copy, so their addresses cannot be compared with the
        // registry's. The pointer difference gives the position in the copy, and the lookup must
        // return the entry at that same position in the registry.
        EXPECT_EQ(&ObstacleModuleOf(module.kind), &ObstacleModules()[size_t(&module - modules.data())]);
    }
}

// Two obstacles of one pass at one place would be ordered by their registration alone, which no one chose.
TEST(ObstacleModulesTest, TheGameOwnObstaclesTakeDistinctPlacesInEachPass) {
    // The list is taken by value, so sorting leaves the caller's alone. Sorting puts equal places
    // side by side: 3, 1, 3 becomes 1, 3, 3, and adjacent_find stops at the pair.
    const auto distinct = [](auto places) {
        std::ranges::sort(places);
        return std::ranges::adjacent_find(places) == places.end();
    };
    // Modules without a block or pick order take no part in that pass and are left out. Cell
    // orders are split in two, so an Over module may share a number with one that is not.
    std::vector<int> configure, block, pick, over, cells;
    for (const ObstacleModule& module : BuiltInObstacles()) {
        configure.push_back(module.configureOrder);
        if (module.blockOrder) block.push_back(*module.blockOrder);
        if (module.pickOrder) pick.push_back(*module.pickOrder);
        (module.cell == ObstacleCell::Over ? over : cells).push_back(module.cellOrder);
    }
    EXPECT_TRUE(distinct(configure));
    EXPECT_TRUE(distinct(block));
    EXPECT_TRUE(distinct(pick));
    EXPECT_TRUE(distinct(over));
    EXPECT_TRUE(distinct(cells));
}

TEST(ObstacleModulesTest, AKindBeyondTheGamesOwnIsNamedOnceAndAnExtraLivesAsLongAsItsOwner) {
    const ObstacleKind first = RegisterObstacleKind("Turnstile");
    // New kinds are numbered past the built-in ones and so cannot collide with them. Asking again
    // for a known name gives the same number back.
    EXPECT_GE(size_t(first), kObstacleKindCount);
    EXPECT_EQ(RegisterObstacleKind("Turnstile"), first);
    EXPECT_NE(RegisterObstacleKind("Gangway"), first);

    const size_t own = ObstacleModules().size();
    {
        // The inner braces set the lifetime of the extra: its module is in the table until the
        // closing brace.
        const ExtraObstacle extra({.kind = first,
                                   .name = "Turnstile",
                                   .isOn = [](const CellConfig&) { return false; },
                                   .cheat = ObstacleCheatRow{"Turnstile", 4}});
        EXPECT_EQ(ObstacleModules().size(), own + 1);
        EXPECT_EQ(ObstacleModuleOf(first).name, "Turnstile");
        // The row asks for place 4, where Secret stands, and so appears at 5, where Reserved
        // stands without it.
        EXPECT_EQ(CheatLevelSelectionByFeatureController::Features().at(5), "Turnstile")
            << "at the place it asks for, after the game's own row there";
    }
    EXPECT_EQ(ObstacleModules().size(), own);
    // The kind keeps its number, but looking up its module now throws.
    EXPECT_THROW(ObstacleModuleOf(first), std::invalid_argument);
}

// The developers' rows of the walls, the passengers and the obstacles, in the order that the list has always shown.
TEST(ObstacleModulesTest, TheDevelopersFeatureRowsKeepTheirPlaces) {
    // The whole list is compared in order, so a row added, renamed or moved fails here.
    EXPECT_EQ(CheatLevelSelectionByFeatureController::Features(),
              (std::vector<std::string>{"All Features", "Wall", "TallWall", "Tunnel", "Secret", "Reserved", "Rope",
                                        "Cloak", "Bomb", "Ice", "Holding", "Stanchion", "ChainObstacle", "GlassTunnel",
                                        "PinObstacle", "Bridge", "LockedArea"}));
}

// Every mechanic that the unlock bar's schedule may name keeps its picture, the obstacles' from their modules.
TEST(ObstacleModulesTest, TheUnlockBarKeepsAPictureForEveryMechanic) {
    std::vector<std::string> keys;
    for (const UnlockProgressDetails& details : UnlockProgressBarData()) keys.push_back(details.key);
    // Order is free here, but a missing, additional or repeated key fails.
    EXPECT_THAT(keys, testing::UnorderedElementsAre(
                          "Tunnels", "Secret Passenger", "Reserved Passenger", "Rope Passenger", "Cloak Passenger",
                          "Bomb Passenger", "Ice Passenger", "Holding Passenger", "Stanchion", "Chain", "Glass Tunnel",
                          "Bridge", "Locked Area", "Slinky", "Moving Obstacle", "Conveyor", "Pin", "Ivy"));
    // This holds one way only: a scheduled name needs a picture, while a picture may go
    // unscheduled.
    for (const UnlocksConfigs& span : UnlockProgressBarConfig::BuiltIn().configs) {
        EXPECT_NE(std::ranges::find(keys, span.keyName), keys.end()) << span.keyName;
    }
}

}  // namespace
}  // namespace game
