/*
 * Turns the order texts of the progression records into parsed lists, and builds the records that
 * take effect without a remote value. Each `Read` passes a complete built-in record along with its
 * key, and parsing waits until a list getter first goes through `ParseOnce`. The lists are kept in
 * `lists_` in the sequence in which the texts were passed, so the getters pick them by index. A
 * text changed after that does not reach the kept lists.
 */
#include "board/progression/ProgressionConfigs.h"

#include "board/progression/BuiltInOrders.h"
#include "core/config/IConfigAPI.h"
#include "core/registry/ServiceLocator.h"

namespace game {

namespace {

// Goes with the order in `orders::Old`; the two have to change together.
constexpr int kBuiltInLoopFrom = 199;

/// One of a record's texts, and what takes its place.
struct OrderText {
    // Refers to the record's own field, so that falling back also overwrites the text in the
    // record.
    std::string& text;
    std::vector<int> (*builtIn)();
};

void UseBuiltIn(std::initializer_list<OrderText> texts) {
    for (const OrderText& order : texts) order.text = WriteOrder(order.builtIn());
}

/// Fills `lists` unless that has been done. True when it had to fall back on the built-in lists.
bool ParseOnce(std::vector<OrderItems>& lists, OrderGrammar grammar, std::initializer_list<OrderText> texts) {
    // Empty means not parsed yet. After a parse there is one entry per text, even where an entry
    // itself has no items.
    if (!lists.empty()) return false;
    // Parses into a local vector, so that a second text that fails does not leave the first one's
    // list behind in `lists`.
    const auto parseAll = [&] {
        std::vector<OrderItems> parsed;
        for (const OrderText& order : texts) parsed.push_back(ParseOrder(order.text, grammar));
        return parsed;
    };
    try {
        lists = parseAll();
        return false;
    } catch (const std::invalid_argument& error) {
        Log::Error("A level order cannot be read ({}); using the built-in progression", error.what());
        UseBuiltIn(texts);
        // Runs outside the `try`, so an exception from here reaches the caller: the built-in
        // orders have to be readable in `grammar`.
        lists = parseAll();
        return true;
    }
}

void UseBuiltIn(LoopedProgression& progression) {
    UseBuiltIn({{progression.Order, orders::New}, {progression.LoopOrder, orders::NewLoop}});
}

template <class Record>
std::shared_ptr<Record> ReadRemote(const std::string& key, Record builtIn) {
    return Service<IConfigAPI>()->DeserializeJson(key, std::move(builtIn));
}

}  // namespace

const OrderItems& BaseProgressionConfig::OrderList() {
    // `LoopFrom` is a position in the order, so the remote value means nothing once the built-in
    // order has replaced the remote one.
    if (ParseOnce(lists_, OrderGrammar::Plain, {{Order, orders::Old}})) LoopFrom = kBuiltInLoopFrom;
    return lists_[0];
}

const std::vector<OrderItems>& LoopedProgression::Lists(OrderGrammar grammar) {
    // The grammar counts only at the first call; later calls get the kept lists whatever they
    // pass. Each derived record therefore keeps to one grammar.
    ParseOnce(lists_, grammar, {{Order, orders::New}, {LoopOrder, orders::NewLoop}});
    return lists_;
}

const OrderItems& BaseProgressionConfigNew::OrderList() {
    return Lists(OrderGrammar::Plain)[0];
}

OrderItems BaseProgressionConfigNew::LoopOrderList() {
    Lists(OrderGrammar::Plain);  // Replaces a remote text that does not parse.
    // The check above happens once, so a `LoopOrder` rewritten later with unreadable text throws
    // `std::invalid_argument` from here.
    return ParseOrder(LoopOrder, OrderGrammar::Plain);
}

const OrderItems& BaseStageProgressionConfig::OrderList() {
    return Lists(OrderGrammar::Timed)[0];
}

const OrderItems& BaseStageProgressionConfig::LoopOrderList() {
    return Lists(OrderGrammar::Timed)[1];
}

const std::vector<OrderItems>& BaseProgressionConfigEndGame::Lists() {
    // The sequence of these three texts fixes the indexes 0, 1 and 2 that the getters in the
    // header use.
    ParseOnce(lists_, OrderGrammar::Timed,
              {{Order, orders::Main}, {NewLevelOrder, orders::NewLevels}, {EndGameLoopOrder, orders::EndGameLoop}});
    return lists_;
}

std::shared_ptr<LevelBasedGameplayConfig> LevelBasedGameplayConfig::Read(const std::string& key) {
    return ReadRemote(key, DefaultLevelBasedGameplayConfig::DefaultConfig());
}

std::shared_ptr<LevelBasedGameplayConfigNew> LevelBasedGameplayConfigNew::Read() {
    return ReadRemote("NEW_LEVEL_PROGRESSION", DefaultLevelBasedGameplayConfigNew::DefaultConfigNew());
}

std::shared_ptr<LevelBasedGameplayStageConfig> LevelBasedGameplayStageConfig::Read() {
    return ReadRemote("STAGE_LEVEL_PROGRESSION", DefaultStageLevelBasedGameplayConfig::DefaultStageConfig());
}

std::shared_ptr<LevelBasedGameplayConfigEndGame> LevelBasedGameplayConfigEndGame::Read() {
    return ReadRemote("ENDGAME_LEVEL_PROGRESSION", DefaultEndGameLevelBasedGameplayConfig::DefaultConfigEndGame());
}

LevelBasedGameplayConfig DefaultLevelBasedGameplayConfig::DefaultConfig() {
    LevelBasedGameplayConfig config;
    config.BaseProgressionConfig.Order = WriteOrder(orders::Old());
    // Has to be set here as well: the built-in text parses, so the fallback in `OrderList` does
    // not run and would leave 0.
    config.BaseProgressionConfig.LoopFrom = kBuiltInLoopFrom;
    return config;
}

LevelBasedGameplayConfigNew DefaultLevelBasedGameplayConfigNew::DefaultConfigNew() {
    LevelBasedGameplayConfigNew config;
    UseBuiltIn(config.BaseProgressionConfigNew);
    return config;
}

LevelBasedGameplayStageConfig DefaultStageLevelBasedGameplayConfig::DefaultStageConfig() {
    LevelBasedGameplayStageConfig config;
    UseBuiltIn(config.BaseStageProgressionConfig);
    return config;
}

LevelBasedGameplayConfigEndGame DefaultEndGameLevelBasedGameplayConfig::DefaultConfigEndGame() {
    LevelBasedGameplayConfigEndGame config;
    auto& progression = config.BaseProgressionConfigEndGame;
    // The other built-in records stay inactive. Without a remote value the end game is thus the
    // progression in use.
    progression.IsActive = true;
    // The social server's end-game tournament.
    progression.EndGameTournamentId = 2;
    progression.Rewards = {2500, 1500, 1000};
    progression.Trophies = {1, 3, 5};
    progression.Order = WriteOrder(orders::Main());
    progression.NewLevelOrder = WriteOrder(orders::NewLevels());
    progression.EndGameLoopOrder = WriteOrder(orders::EndGameLoop());
    return config;
}

}  // namespace game
