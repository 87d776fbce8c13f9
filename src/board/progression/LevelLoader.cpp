/*
 * Turns a level number into the files of its stages. `LoadLevel` and the look-ups go through
 * `Find`, which picks the progression record and places a level past the main order in a repeating
 * loop. `Remember` then stores the level number and loop iteration, from which the colour shift is
 * worked out; the const look-ups skip that step. This place belongs to one loader, while the id
 * looked up last is kept outside the loaders, so a copy changes it too. Apart from stages, a null
 * `progression` needs the matching `Initialize` call first.
 */
#include "board/progression/LevelLoader.h"

#include "board/level/LevelFile.h"
#include "board/progression/IEndGameTournament.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/config/RemoteValues.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/PlayerPrefsManager.h"
#include "platform/Device.h"

namespace game {

namespace {

struct LastLoaded {
    int levelID = -1;
};

/// The place of `level` in a list of `count` items whose tail, from position `loopFrom`, repeats.
LevelLoader::LoopPlace Wrap(int64_t level, int count, int loopFrom) {
    if (count == 0) return {};
    // A level inside the list keeps its own position at iteration 0, and anything below 1 counts
    // as the first level.
    if (level <= count) return {.position = int(std::max<int64_t>(level, 1))};
    const int first = std::clamp(loopFrom, 1, count);
    // With 10 items and `loopFrom` 8 the tail is 3 long: level 11 gives position 8 in iteration 1,
    // level 13 position 10, and level 14 position 8 in iteration 2. The clamp above keeps the
    // length at 1 or more, so the divisions below never divide by zero.
    const int length = count - first + 1;
    return {.position = int(first + (level - first) % length), .iteration = int((level - first) / length)};
}

/// An empty loop repeats the main order.
const OrderItems& Repeated(const OrderItems& order, const OrderItems& loop) {
    return loop.empty() ? order : loop;
}

// Counts from the end of the main order. After an order of 50 with a loop of 20, level 51 becomes
// 1, which is position 1 in iteration 0, and level 71 becomes 21, which is position 1 in iteration
// 1.
LevelLoader::LoopPlace WrapPastOrder(int64_t level, const OrderItems& order, const OrderItems& loop) {
    return Wrap(level - std::ssize(order), int(Repeated(order, loop).size()), 1);
}

// Positions count from 1, and lower ones give the first item. An empty list gives an item without
// ids, but a position past the end throws.
OrderItem ItemAt(const OrderItems& items, int position) {
    return items.empty() ? OrderItem{} : items.at(std::max(position, 1) - 1);
}

template <class Wrapper>
Wrapper& Held(const std::shared_ptr<Wrapper>& config) {
    if (!config) throw std::logic_error("The level loader was not given that progression.");
    return *config;
}

// Stages keep the order of their ids. If one file throws, the whole level is lost, so a caller
// never gets part of its stages.
LevelStages LoadStages(const OrderItem& item) {
    LevelStages stages;
    for (int id : item.ids) {
        Log::Info("Loading Level: {}", id);
        stages.push_back(LevelLoader::LoadLevelWithID(id));
    }
    return stages;
}

/// The item's first id, now the one looked up last; 0 when it has none.
int NoteFirstId(const OrderItem& item) {
    if (item.ids.empty()) return 0;
    LevelLoader::SetLastLoadedLevelID(item.ids.front());
    return item.ids.front();
}

}  // namespace

int LevelLoader::LastLoadedLevelID() {
    return PerGame<LastLoaded>().levelID;
}

void LevelLoader::SetLastLoadedLevelID(int levelID) {
    PerGame<LastLoaded>().levelID = levelID;
}

bool LevelLoader::HasLevelFile(int levelID) {
    return Device::Current().ReadLevel(levelID).has_value();
}

std::shared_ptr<LevelConfig> LevelLoader::LoadLevelWithID(int levelID) {
    Log::Info("Loading Level File: {}.json", levelID);
    const std::optional<std::string> text = Device::Current().ReadLevel(levelID);
    // Set before the text is parsed, so a file that fails is still the one looked up last.
    SetLastLoadedLevelID(levelID);
    try {
        // Thrown inside the `try` so that a missing file, like a refused one, gets its name added
        // by the handler below.
        if (!text) throw LevelFileError("the file is missing");
        auto level = std::make_shared<LevelConfig>(ParseLevelFile(*text));
        level->ID = levelID;
        return level;
    } catch (const LevelFileError& error) {
        throw LevelFileError(fmt::format("Levels/{}.json: {}", levelID, error.what()));
    }
}

LevelStages LevelLoader::LoadLevel(int level, BaseProgressionConfig* progression) {
    return LoadStages(Remember(level, Find(level, progression)));
}

LevelStages LevelLoader::LoadLevel(int level, BaseProgressionConfigNew* progression) {
    return LoadStages(Remember(level, Find(level, progression)));
}

LevelStages LevelLoader::LoadLevel(int level, BaseStageProgressionConfig* progression) {
    return LoadStages(Remember(level, Find(level, progression)));
}

LevelStages LevelLoader::LoadLevel(int level, BaseProgressionConfigEndGame* progression) {
    const auto levels = Service<ILevelBasedGameplayAPI>();
    const int counter = levels->CurrentEndGameLevel();
    // The counter starts at 0 while `Find` counts new levels from 1, so counter 0 asks for the
    // first one. `Remember` runs before the check below, so the loader's place moves even when no
    // stages are returned.
    const Lookup lookup = Find(level, counter + 1, progression);
    const OrderItem item = Remember(level, lookup);
    if (lookup.isNewLevel && levels->CheckNonExistingEndGameNewLevels(counter)) return {};
    return LoadStages(item);
}

LevelLoader::LoopPlace LevelLoader::SanitizeLevel(int level, BaseProgressionConfig& progression) {
    const int count = int(progression.OrderList().size());
    return Wrap(level, count, progression.LoopFrom);
}

LevelLoader::LoopPlace LevelLoader::SanitizeLevel(int level, BaseProgressionConfigNew& progression) {
    return WrapPastOrder(level, progression.OrderList(), progression.LoopOrderList());
}

LevelLoader::LoopPlace LevelLoader::SanitizeLevel(int level, BaseStageProgressionConfig& progression) {
    return WrapPastOrder(level, progression.OrderList(), progression.LoopOrderList());
}

// The new levels are taken off first, as they are played between the main order and the loop. With
// an order of 100 and 5 new levels, level 106 becomes 1, the start of the loop.
LevelLoader::LoopPlace LevelLoader::SanitizeLevel(int level, BaseProgressionConfigEndGame& progression) {
    return WrapPastOrder(level - std::ssize(progression.EndGameNewOrderList()), progression.OrderList(),
                         progression.EndGameLoopOrderList());
}

int LevelLoader::GetLevelDuration(int level, BaseStageProgressionConfig* progression) const {
    return Find(level, progression).item.seconds;
}

// Unlike `GetLevelDuration`, this moves the loader's place, so asking about another level also
// changes what the colour shift is based on.
int LevelLoader::GetLevelDurationEndGame(int level, int endGameLevel, BaseProgressionConfigEndGame* progression) {
    return Remember(level, Find(level, endGameLevel, progression)).seconds;
}

int LevelLoader::GetLevelId(int level, BaseProgressionConfig* progression) const {
    return NoteFirstId(Find(level, progression).item);
}

int LevelLoader::GetLevelId(int level, BaseProgressionConfigNew* progression) const {
    return NoteFirstId(Find(level, progression).item);
}

std::vector<int> LevelLoader::GetLevelIds(int level, BaseStageProgressionConfig* progression) const {
    const OrderItem item = Find(level, progression).item;
    NoteFirstId(item);
    return item.ids;
}

std::vector<int> LevelLoader::GetLevelIdsNewLevels(int level, int endGameLevel,
                                                   BaseProgressionConfigEndGame* progression) {
    const OrderItem item = Remember(level, Find(level, endGameLevel, progression));
    NoteFirstId(item);
    return item.ids;
}

int LevelLoader::GetColorChangeIterationCount() {
    if (RemoteValues::IsColorChangeOnFailActive())
        iteration_ += PlayerPrefsManager::GetLevelTryCount(currentLevelIndex_);
    return iteration_;
}

LevelLoader::Lookup LevelLoader::Find(int level, BaseProgressionConfig* progression) const {
    auto& record = progression ? *progression : Held(config_).BaseProgressionConfig;
    const LoopPlace place = SanitizeLevel(level, record);
    return {ItemAt(record.OrderList(), place.position), place.iteration};
}

LevelLoader::Lookup LevelLoader::Find(int level, BaseProgressionConfigNew* progression) const {
    auto& record = progression ? *progression : Held(configNew_).BaseProgressionConfigNew;
    return FindInOrderOrLoop(level, record.OrderList(), record.LoopOrderList(), SanitizeLevel(level, record));
}

LevelLoader::Lookup LevelLoader::Find(int level, BaseStageProgressionConfig* progression) const {
    auto& record =
        progression ? *progression : Service<ILevelBasedGameplayAPI>()->GetStageConfig()->BaseStageProgressionConfig;
    return FindInOrderOrLoop(level, record.OrderList(), record.LoopOrderList(), SanitizeLevel(level, record));
}

LevelLoader::Lookup LevelLoader::Find(int level, int endGameLevel, BaseProgressionConfigEndGame* progression) const {
    auto& record = progression ? *progression : Held(endGameConfig_).BaseProgressionConfigEndGame;
    const OrderItems& newLevels = record.EndGameNewOrderList();
    // A new level needs the main order to be finished, a new level left to play and no active
    // leaderboard; otherwise the loop is used. With 5 new levels, `endGameLevel` 5 is still new
    // and 6 is not.
    if (level > std::ssize(record.OrderList()) && std::max(endGameLevel, 1) <= std::ssize(newLevels) &&
        !Service<IEndGameTournament>()->IsEndGameLeaderBoardActive()) {
        return {.item = ItemAt(newLevels, endGameLevel), .isNewLevel = true};
    }
    return FindInOrderOrLoop(level, record.OrderList(), record.EndGameLoopOrderList(), SanitizeLevel(level, record));
}

LevelLoader::Lookup LevelLoader::FindInOrderOrLoop(int level, const OrderItems& order, const OrderItems& loop,
                                                   LoopPlace place) {
    // Leaves the iteration unset, as the item comes from no loop.
    if (level <= std::ssize(order)) return {.item = ItemAt(order, level)};
    return {ItemAt(Repeated(order, loop), place.position), place.iteration};
}

OrderItem LevelLoader::Remember(int level, const Lookup& lookup) {
    currentLevelIndex_ = std::max(level, 1);
    // An unset iteration keeps the one remembered before. The old progression always sets it, to 0
    // on the first pass through its list.
    iteration_ = lookup.iteration.value_or(iteration_);
    return lookup.item;
}

}  // namespace game
