#pragma once
// The four kinds of progression, each a remote record that says which level files make up level N.
// A record parses its lists when one is first read and keeps them. If a text does not parse, all of the record's lists
// become the built-in ones: half a list would quietly skip levels.

#include "Prelude.h"
#include "board/progression/OrderList.h"
#include "platform/json/Records.h"

namespace game {

inline constexpr const char* kOldProgressionKey = "PROGRESSION_3.8";

/// The old progression: one order, whose tail repeats.
struct BaseProgressionConfig {
    std::string Order;
    /// The first level of the tail.
    int LoopFrom = 0;
    JSON_FIELDS(Order, LoopFrom)

    const OrderItems& OrderList();

private:
    std::vector<OrderItems> lists_;
};

/// What the new and the stage progression have in common: an order, then a loop of its own.
struct LoopedProgression {
    bool IsActive = false;
    bool UseShuffledLevelsOnLoop = false;
    bool AddNewLevelsToLoopImmediate = false;
    std::string Order;
    std::string LoopOrder;
    JSON_FIELDS(IsActive, UseShuffledLevelsOnLoop, AddNewLevelsToLoopImmediate, Order, LoopOrder)

protected:
    const std::vector<OrderItems>& Lists(OrderGrammar grammar);

private:
    std::vector<OrderItems> lists_;
};

struct BaseProgressionConfigNew : LoopedProgression {
    const OrderItems& OrderList();
    /// Parsed at every call, so that rewriting `LoopOrder` changes the loop in play.
    OrderItems LoopOrderList();
};

struct BaseStageProgressionConfig : LoopedProgression {
    const OrderItems& OrderList();
    const OrderItems& LoopOrderList();
};

/// An order, then the new levels, then a loop.
struct BaseProgressionConfigEndGame {
    bool IsActive = false;
    int EndGameTournamentId = 0;
    /// Coins for the tournament's first three ranks.
    std::vector<int> Rewards;
    /// Tournament points for an ordinary, a hard and a very hard level.
    std::vector<int> Trophies;
    std::string Order;
    std::string NewLevelOrder;
    std::string EndGameLoopOrder;
    JSON_FIELDS(IsActive, EndGameTournamentId, Rewards, Trophies, Order, NewLevelOrder, EndGameLoopOrder)

    const OrderItems& OrderList() { return Lists()[0]; }
    const OrderItems& EndGameNewOrderList() { return Lists()[1]; }
    const OrderItems& EndGameLoopOrderList() { return Lists()[2]; }

private:
    const std::vector<OrderItems>& Lists();

    std::vector<OrderItems> lists_;
};

// The remote values wrap each record in an object with a single key. `Read` gives the built-in one without a value.

struct LevelBasedGameplayConfig {
    game::BaseProgressionConfig BaseProgressionConfig;
    JSON_FIELDS(BaseProgressionConfig)

    static std::shared_ptr<LevelBasedGameplayConfig> Read(const std::string& key);
};

struct LevelBasedGameplayConfigNew {
    game::BaseProgressionConfigNew BaseProgressionConfigNew;
    JSON_FIELDS(BaseProgressionConfigNew)

    static std::shared_ptr<LevelBasedGameplayConfigNew> Read();
};

struct LevelBasedGameplayStageConfig {
    game::BaseStageProgressionConfig BaseStageProgressionConfig;
    JSON_FIELDS(BaseStageProgressionConfig)

    static std::shared_ptr<LevelBasedGameplayStageConfig> Read();
};

struct LevelBasedGameplayConfigEndGame {
    game::BaseProgressionConfigEndGame BaseProgressionConfigEndGame;
    JSON_FIELDS(BaseProgressionConfigEndGame)

    static std::shared_ptr<LevelBasedGameplayConfigEndGame> Read();
};

struct DefaultLevelBasedGameplayConfig {
    static LevelBasedGameplayConfig DefaultConfig();
};

struct DefaultLevelBasedGameplayConfigNew {
    static LevelBasedGameplayConfigNew DefaultConfigNew();
};

struct DefaultStageLevelBasedGameplayConfig {
    static LevelBasedGameplayStageConfig DefaultStageConfig();
};

struct DefaultEndGameLevelBasedGameplayConfig {
    static LevelBasedGameplayConfigEndGame DefaultConfigEndGame();
};

}  // namespace game
