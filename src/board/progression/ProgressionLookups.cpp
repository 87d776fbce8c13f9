// The half of the progression service that answers what a level is made of.

#include "board/level/LevelFile.h"
#include "board/progression/DifficultyConfigs.h"
#include "board/progression/IEndGameTournament.h"
#include "board/progression/ILevelBasedGameplayStorageAPI.h"
#include "board/progression/LevelBasedGameplayAPI.h"
#include "board/progression/LoopFunnel.h"
#include "board/progression/TimerLevelsConfig.h"
#include "core/config/IConfigAPI.h"
#include "core/config/RemoteValues.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/StoredValue.h"

namespace game {

namespace {

// One key for each progression, so that the loop played in one does not overwrite the loop played
// in the other.
constexpr const char* kNewFunnelKey = "last_used_loop_levels_funnel";
constexpr const char* kStageFunnelKey = "last_used_loop_stage_levels_funnel";

/// The stored loop; one that is absent or cannot be read starts again as the remote one.
std::vector<int> PlayedLoop(const char* key, const std::vector<int>& remote) {
    // An absent value reads as the empty default, which leads to the remote loop without a
    // warning.
    const auto text = ReadStored(key, std::string());
    if (text.empty()) return remote;
    try {
        return RemoteValues::GetIntSplit(text);
    } catch (const std::invalid_argument&) {
        Log::Warning("The stored loop \"{}\" cannot be read and starts again", key);
        return remote;
    }
}

/// Takes the levels that have no file out of the loop, then fits it to the loop that the player has been playing.
template <class Record>
void PrepareLoop(Record& progression, int level, const char* funnelKey) {
    std::vector<int> ids = FirstIds(progression.LoopOrderList());
    std::erase_if(ids, std::not_fn(LevelLoader::HasLevelFile));
    // Written before the early return below, so that levels without a file leave the loop even
    // when no funnel is wanted. The new progression parses this text again at its next
    // `LoopOrderList`.
    progression.LoopOrder = WriteOrder(ids);

    const int orderLength = int(progression.OrderList().size());
    // Up to the end of the main order there is no played loop to respect. An empty loop also ends
    // here, before the new progression's loop size would become a zero divisor.
    if (!progression.AddNewLevelsToLoopImmediate || level <= orderLength || ids.empty()) return;
    // Runs from -1 to the loop's size less 2. With an order of 100 and a loop of 10, level 103
    // gives 3 % 10 - 1 = 2, and level 110 gives 0 - 1 = -1.
    const int position = (level - orderLength) % int(progression.LoopOrderList().size()) - 1;
    progression.LoopOrder =
        WriteOrder(FunnelLoop(PlayedLoop(funnelKey, ids), ids, position, progression.UseShuffledLevelsOnLoop));
    // The result is the input of the next start, where `PlayedLoop` reads it back.
    WriteStored(funnelKey, progression.LoopOrder);
}

bool IsTournamentRunning() {
    return Service<IEndGameTournament>()->IsEndGameLeaderBoardActive();
}

// Fetches the record at the first call and keeps it in `kept`, so a remote value that changes
// later is not seen. The built-in record stands in for an absent value.
template <class Record>
const Record& ReadOnce(std::shared_ptr<Record>& kept) {
    if (!kept) kept = Service<IConfigAPI>()->DeserializeJson(Record::kRemoteKey, Record::GetDefaultConfig());
    return *kept;
}

}  // namespace

void LevelBasedGameplayAPI::Initialize(const std::string& configName) {
    config_ = LevelBasedGameplayConfig::Read(configName);
    levelLoader_.Initialize(config_);
    Subscribe();
}

void LevelBasedGameplayAPI::InitializeNew(std::shared_ptr<LevelBasedGameplayConfigNew> config) {
    configNew_ = std::move(config);
    // Comes after `configNew_` is set, as `New` would otherwise read a record of its own, and
    // before the loader gets the config, so that the loader starts with the prepared loop.
    PrepareLoop(New(), CurrentLevel(), kNewFunnelKey);
    levelLoader_.InitializeNew(configNew_);
    Subscribe();
}

void LevelBasedGameplayAPI::InitializeStage(std::shared_ptr<LevelBasedGameplayStageConfig> config) {
    stageConfig_ = std::move(config);
    // The stage lists stay as first parsed, so this only keeps the stored loop up to date.
    PrepareLoop(Stage(), CurrentLevel(), kStageFunnelKey);
    Subscribe();
}

void LevelBasedGameplayAPI::InitializeEndGame(std::shared_ptr<LevelBasedGameplayConfigEndGame> config) {
    endGameConfig_ = std::move(config);
    levelLoader_.InitializeEndGame(endGameConfig_);
    Subscribe();
}

// A custom record goes before the remote one, which is read when first needed, so this also works
// before `InitializeEndGame`.
BaseProgressionConfigEndGame& LevelBasedGameplayAPI::EndGame() {
    if (CustomProgressionConfigEndGame) return *CustomProgressionConfigEndGame;
    if (!endGameConfig_) endGameConfig_ = LevelBasedGameplayConfigEndGame::Read();
    return endGameConfig_->BaseProgressionConfigEndGame;
}

std::shared_ptr<LevelBasedGameplayStageConfig> LevelBasedGameplayAPI::GetStageConfig() {
    if (!stageConfig_) stageConfig_ = LevelBasedGameplayStageConfig::Read();
    return stageConfig_;
}

BaseStageProgressionConfig& LevelBasedGameplayAPI::Stage() {
    if (CustomStageProgressionConfig) return *CustomStageProgressionConfig;
    return GetStageConfig()->BaseStageProgressionConfig;
}

// Does not look at `CustomProgressionConfigNew`, unlike the end-game and stage getters with their
// custom records; `LoadStages` and `LevelIds` hand that one to the loader themselves.
BaseProgressionConfigNew& LevelBasedGameplayAPI::New() {
    if (!configNew_) configNew_ = LevelBasedGameplayConfigNew::Read();
    return configNew_->BaseProgressionConfigNew;
}

// When several records are active, the first in this sequence wins; the old progression needs no
// flag and is what remains. Asked anew at each call, so a changed flag takes effect at once.
LevelBasedGameplayAPI::Progression LevelBasedGameplayAPI::InUse() {
    if (EndGame().IsActive) return Progression::EndGame;
    if (Stage().IsActive) return Progression::Stage;
    return New().IsActive ? Progression::New : Progression::Old;
}

LevelStages LevelBasedGameplayAPI::CurrentBaseLevelConfig() {
    const int level = CurrentLevel();
    // In the end game the files of a level also depend on the counter and on the tournament.
    if (std::exchange(loaderLevel_, level) != level || EndGame().IsActive) cachedConfigs_.erase(level);
    return CachedStages(level, levelLoader_);
}

LevelStages LevelBasedGameplayAPI::GetBaseLevelConfig(int level) {
    // A loader of its own keeps a look ahead from changing what `levelLoader_` holds for the
    // current level.
    game::LevelLoader loader = SpareLoader();
    return CachedStages(level, loader);
}

LevelStages LevelBasedGameplayAPI::CachedStages(int level, game::LevelLoader& loader) {
    // The current level and the ones that the screens look ahead to; a run of many levels would otherwise keep them
    // all.
    constexpr size_t kCachedLevels = 4;
    if (const auto cached = cachedConfigs_.find(level); cached != cachedConfigs_.end()) return cached->second;
    LevelStages stages = LoadPlayableStages(level, loader);
    // A failed load is not cached, so the next call tries the files again.
    if (stages.empty()) return {};
    if (cachedConfigs_.size() >= kCachedLevels) {
        const int current = CurrentLevel();
        // Gives up the level farthest from the current one. With 9, 10, 11 and 12 cached and 10
        // being played, a request for 13 drops 12. The 64-bit difference cannot overflow.
        cachedConfigs_.erase(std::ranges::max_element(
            cachedConfigs_, {}, [current](const auto& entry) { return std::abs(int64_t(entry.first) - current); }));
    }
    return cachedConfigs_.emplace(level, std::move(stages)).first->second;
}

LevelStages LevelBasedGameplayAPI::LoadPlayableStages(int level, game::LevelLoader& loader) {
    // A level whose files cannot be played gives way to the levels after it, as the loop leaves out a level that has
    // no file, so that one damaged or missing file never stops the player.
    constexpr int kMostLevelsSkipped = 20;
    // Tries the level itself and up to 20 after it, so level 50 may end up cached with the files
    // of level 51. Only a `LevelFileError` moves on to the next one; other exceptions reach the
    // caller.
    for (int skipped = 0; skipped <= kMostLevelsSkipped; ++skipped) {
        try {
            LevelStages stages = LoadStages(level + skipped, loader);
            if (skipped > 0 && !stages.empty())
                Log::Warning("Level {} plays the files of level {} in its place", level, level + skipped);
            // An empty end-game level asks the player to update the game, and is left as it is.
            return stages;
        } catch (const LevelFileError& error) {
            Log::Error("Level {} cannot be played. {}", level + skipped, error.what());
        }
    }
    return {};
}

// The end game and the stage progression pass the record that their getters settle on. The other
// two pass only a custom record, which may be null.
LevelStages LevelBasedGameplayAPI::LoadStages(int level, game::LevelLoader& loader) {
    const Progression inUse = InUse();
    if (inUse == Progression::EndGame) return loader.LoadLevel(level, &EndGame());
    if (inUse == Progression::Stage) return loader.LoadLevel(level, &Stage());
    if (inUse == Progression::New) return loader.LoadLevel(level, CustomProgressionConfigNew.get());
    return loader.LoadLevel(level, CustomProgressionConfig.get());
}

std::vector<int> LevelBasedGameplayAPI::LevelIds(int level) {
    const Progression inUse = InUse();
    if (inUse == Progression::EndGame)
        return SpareLoader().GetLevelIdsNewLevels(level, CurrentEndGameLevel() + 1, &EndGame());
    if (inUse == Progression::Stage) return levelLoader_.GetLevelIds(level);
    if (inUse == Progression::New) return {levelLoader_.GetLevelId(level, CustomProgressionConfigNew.get())};
    return {levelLoader_.GetLevelId(level, CustomProgressionConfig.get())};
}

int LevelBasedGameplayAPI::MainOrderLength() {
    const Progression inUse = InUse();
    if (inUse == Progression::EndGame) return int(EndGame().OrderList().size());
    if (inUse == Progression::Stage) return int(Stage().OrderList().size());
    if (inUse == Progression::New) return int(New().OrderList().size());
    // The old progression may be asked before `Initialize` has run; the default key then applies.
    if (!config_) config_ = LevelBasedGameplayConfig::Read(kOldProgressionKey);
    return int(config_->BaseProgressionConfig.OrderList().size());
}

LevelDifficulty LevelBasedGameplayAPI::GetLevelDifficulty(int level) {
    // Lists by level id, when enabled, settle the matter alone, and the last-digit record is not
    // even read.
    if (ReadOnce(levelsDifficultyConfig_).IsEnabled) return DifficultyById(level);

    const LevelsDifficultyConfigNew& byLastDigit = ReadOnce(levelsDifficultyConfigNew_);
    // The end game applies the last-digit lists even when they are not enabled.
    if (EndGame().IsActive) return byLastDigit.Find(level).value_or(LevelDifficulty::Easy);
    if (!byLastDigit.IsEnabled) return LevelDifficulty::Easy;
    // A listed difficulty goes before the level's shape, so a listed level with several stages
    // keeps its listed one.
    if (const auto listed = byLastDigit.Find(level)) return *listed;
    return DifficultyByShape(level, true).value_or(LevelDifficulty::Easy);
}

// Uses `levelsDifficultyConfig_` directly, so `ReadOnce` must have filled it first, as
// `GetLevelDifficulty` does. The first listed id decides.
LevelDifficulty LevelBasedGameplayAPI::DifficultyById(int level) {
    for (int id : LevelIds(level)) {
        if (const auto listed = levelsDifficultyConfig_->Find(id)) return *listed;
        if (EndGame().IsActive) continue;
        // Checked as soon as one id is not listed. With ids 5 and 9 and only 9 listed, a level of
        // the stage progression with two stages is a `StageLevel` before 9 is looked up; in the
        // end game 9 would decide.
        if (const auto shape = DifficultyByShape(level, Stage().IsActive)) return *shape;
    }
    return LevelDifficulty::Easy;
}

std::optional<LevelDifficulty> LevelBasedGameplayAPI::DifficultyByShape(int level, bool countStages) {
    // Stages go before the countdown, so a level with both is a `StageLevel`. Counting them may
    // load the level's files.
    if (countStages && GetBaseLevelConfig(level).size() > 1) return LevelDifficulty::StageLevel;
    const auto timer = RemoteValues::TimerConfig();
    // Without a listed difficulty the level would count as easy, hence the easy switch. A duration
    // below one second is no countdown.
    if (GetDurationForLevel(level) >= 1 && timer->IsEnabled && timer->IsEasyEnabled) return LevelDifficulty::TimerLevel;
    return {};
}

int LevelBasedGameplayAPI::GetDurationForLevel(int level) {
    if (!EndGame().IsActive) return levelLoader_.GetLevelDuration(level);
    return SpareLoader().GetLevelDurationEndGame(level, CurrentEndGameLevel() + 1, &EndGame());
}

std::string LevelBasedGameplayAPI::GetCurrentLevelType() {
    const bool isEndGame = EndGame().IsActive;
    const int newLevels = isEndGame ? int(EndGame().EndGameNewOrderList().size()) : 0;
    // With a main order of 300 and 20 new levels, level 320 is still "normal", and 321 is
    // "end_game_level" while the tournament runs and "loop" otherwise.
    if (CurrentLevel() <= MainOrderLength() + newLevels) return "normal";
    return isEndGame && IsTournamentRunning() ? "end_game_level" : "loop";
}

bool LevelBasedGameplayAPI::IsOnLoopLevels() {
    // Counts the main order alone, so the end game's new levels are already past it here, while
    // `GetCurrentLevelType` calls them "normal".
    return MainOrderLength() < CurrentLevel();
}

void LevelBasedGameplayAPI::CheckEndGame() {
    // Expects the current level to have moved on from the one won. With a main order of 300,
    // winning level 300 leaves the counter alone and winning 301 raises it, until the new levels
    // run out.
    const int wonLevel = CurrentLevel() - 1;
    if (wonLevel > std::ssize(EndGame().OrderList()) &&
        CurrentEndGameLevel() < std::ssize(EndGame().EndGameNewOrderList()) && !IsTournamentRunning()) {
        Service<ILevelBasedGameplayStorageAPI>()->SetEndGameLevel(CurrentEndGameLevel() + 1);
    }
}

bool LevelBasedGameplayAPI::CheckNonExistingEndGameNewLevels(int value) {
    const OrderItems& newLevels = EndGame().EndGameNewOrderList();
    // `value` is a zero-based index into the new levels. One outside the list gives false, just as
    // a level with a file does, and only the level's first id is checked.
    return value >= 0 && value < std::ssize(newLevels) &&
           !game::LevelLoader::HasLevelFile(newLevels[value].ids.front());
}

}  // namespace game
