/*
 * Reads level files into a map, keeps two stored counters and starts levels in two ways.
 * `CheatLevelLoader` changes the counters or puts in a custom progression, then has
 * `HandleLevelLoadRequest` ask the progression for the current level.
 * `CheatLevelSelectionController` goes round the progression and starts a copy of one file from
 * `LevelDictionary`. Its field follows the last loaded id kept by `LevelLoader`, which is why the
 * first class refreshes it after a load.
 */
#include "devtools/cheats/CheatLevelLoader.h"

#include <charconv>

#include "art/Kit.h"
#include "board/gameplay/GameplayManager.h"
#include "board/level/LevelFile.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "board/progression/LevelLoader.h"
#include "core/config/DeveloperGate.h"
#include "core/config/IConfigAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/StoredValue.h"
#include "engine/assets/Assets.h"
#include "engine/ui/TextField.h"
#include "platform/Device.h"

namespace game {

namespace {

constexpr std::string_view kLevelKey = "LEVEL";
constexpr std::string_view kEndGameLevelKey = "ENDGAME_LEVEL";
/// Far beyond any order list, so that no sum of steps overflows.
constexpr int kHighestLevel = 10'000'000;

// Brings a level into the stored range: -3 becomes 0 and 20,000,000 becomes 10,000,000.
int ClampLevel(int64_t level) {
    return int(std::clamp<int64_t>(level, 0, kHighestLevel));
}

// One search for the four kinds of list; the return type follows the entry's `progression`. The
// pointer leads into the vector, so it holds only while that list lives and is not changed.
template <class Entry>
auto FindNamed(const std::vector<Entry>& entries, std::string_view name) -> decltype(&entries.front().progression) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? nullptr : &found->progression;
}

CheatProgressConfig MakeDefaultConfig() {
    std::vector<std::string> single;
    for (int id = 1; id <= 200; ++id) single.push_back(std::to_string(id));
    std::vector<std::string> staged(single.begin(), single.begin() + 5);
    // Stages start at 6, 9, 12 and so on up to 198, so the order reads 1,2,3,4,5,6+7+8 and ends
    // with 198+199+200: 70 entries that cover all 200 levels.
    for (int id = 6; id + 2 <= 200; id += 3) staged.push_back(fmt::format("{}+{}+{}", id, id + 1, id + 2));

    CheatProgressConfig config;
    for (const auto& [name, order] : {std::pair{"CHEAT_1", &single}, std::pair{"CHEAT_2", &staged}}) {
        NamedProgression& entry = config.progressions.emplace_back();
        entry.name = name;
        entry.progression.Order = fmt::format("{}", fmt::join(*order, ","));
        entry.progression.LoopFrom = 1;
    }
    return config;
}

// An empty optional means that the folders have not been read; an empty map means that they were
// read and held no level.
struct Dictionary {
    std::optional<LevelDictionary::Map> map;
};

/// The id that a file's name stands for, or none when the name is not a whole number.
std::optional<int> IdOfName(std::string_view name) {
    const std::optional<int> id = ReadWholeNumber(name);
    // A negative number such as "-4" is a whole number but not an id.
    return id && *id >= 0 ? id : std::nullopt;
}

void ReadFolder(const std::filesystem::path& folder, LevelDictionary::Map& map) {
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) return;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) files.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting settles which file wins when two share a name: "12"
    // comes before "12.json", so the latter takes the place in the map.
    std::ranges::sort(files);
    for (const std::filesystem::path& file : files) {
        const std::string fileName = file.filename().string();
        // Only ".json" is cut off; "12.txt" keeps its full name and is refused as an id.
        const std::string name = file.extension() == ".json" ? file.stem().string() : fileName;
        const std::optional<int> id = IdOfName(name);
        if (!id) {
            Log::Warning("The level file {} is left out: its name is not a level id", fileName);
            continue;
        }
        try {
            const std::optional<std::string> text = ReadFile(file);
            // Thrown so that an unreadable file ends in the same warning as a malformed one, and
            // the loop goes on with the next file.
            if (!text) throw LevelFileError("it cannot be read");
            auto level = std::make_shared<LevelConfig>(ParseLevelFile(*text));
            // The file's name decides the id, whatever the text says. The map key keeps the name's
            // spelling, so "007.json" has ID 7 under the key "007"; a file to be found by its
            // number needs the plain spelling.
            level->ID = *id;
            map[name] = std::move(level);
        } catch (const LevelFileError& fault) {
            Log::Warning("The level file {} is left out: {}", fileName, fault.what());
        }
    }
}

}  // namespace

std::optional<int> ReadWholeNumber(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, last - first + 1);
    // `from_chars` takes no leading plus sign, so one is removed here. It must then consume the
    // whole text: " +12 " gives 12, while "12a", "+" and a number too large for an int give none.
    if (text.starts_with('+')) text.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

const BaseProgressionConfig* CheatProgressConfig::FindProgression(std::string_view name) const {
    return FindNamed(progressions, name);
}

const BaseProgressionConfigNew* CheatProgressConfig::FindProgressionNew(std::string_view name) const {
    return FindNamed(progressionsNew, name);
}

const BaseStageProgressionConfig* CheatProgressConfig::FindStageProgression(std::string_view name) const {
    return FindNamed(stageProgressions, name);
}

const BaseProgressionConfigEndGame* CheatProgressConfig::FindProgressionEndGame(std::string_view name) const {
    return FindNamed(endGameProgressions, name);
}

const LevelDictionary::Map& LevelDictionary::LevelConfigs() {
    // Gives callers a reference that stays valid when there is no map to return.
    static const Map kNone;
    GetLevelsInBuild();
    const std::optional<Map>& map = PerGame<Dictionary>().map;
    return map ? *map : kNone;
}

void LevelDictionary::GetLevelsInBuild() {
    std::optional<Map>& map = PerGame<Dictionary>().map;
    if (map || !SpecialUtils::IsDevEnabled()) return;
    // Filled before the folders are read, so that even a run that finds no files counts as done
    // and is not repeated.
    map.emplace();
    // The extra folder comes last, so that its files take the place of the game's own.
    ReadFolder(Assets::Path("Levels"), *map);
    ReadFolder(Device::Current().LevelsFolder(), *map);
}

const CheatProgressConfig& CheatLevelLoader::DefaultConfig() {
    static const CheatProgressConfig kDefault = MakeDefaultConfig();
    return kDefault;
}

int CheatLevelLoader::Level() {
    return ReadStored(kLevelKey, 1);
}

void CheatLevelLoader::SetLevel(int level) {
    WriteStored(kLevelKey, ClampLevel(level));
}

int CheatLevelLoader::EndGameLevel() {
    return ReadStored(kEndGameLevelKey, 0);
}

void CheatLevelLoader::SetEndGameLevel(int level) {
    WriteStored(kEndGameLevelKey, ClampLevel(level));
}

void CheatLevelLoader::Start() {
    auto config = CheatProgressConfig::Remote();
    // The plain list alone decides: when it is empty, the defaults replace the whole remote
    // record, its other three lists included.
    progressConfig_ = config->progressions.empty() ? std::make_shared<CheatProgressConfig>(DefaultConfig()) : config;

    // Only names from the plain list are offered. For another kind of progression to be chosen,
    // its entry must bear one of these names.
    std::vector<std::string> names{"Default"};
    for (const NamedProgression& entry : progressConfig_->progressions) names.push_back(entry.name);
    progressionDropdown->ClearOptions();
    progressionDropdown->AddOptions(std::move(names));
    customLevelInput->SetText(std::to_string(Level()));

    // The listeners come last, so that filling the controls above cannot trigger a load.
    progressionDropdown->onValueChanged.Add(this, &CheatLevelLoader::HandleProgressSetRequest);
    customLevelInput->onEndEdit.Add(this, [this](const std::string&) { HandleLevelSetRequest(); });
}

void CheatLevelLoader::HandleChangeLevel(int amount) {
    // Added in 64 bits and clamped before narrowing, so that a huge `amount` cannot overflow. The
    // two counters are clamped apart: with level 3, end-game level 8 and an amount of -5, they
    // become 0 and 3.
    SetLevel(int(std::clamp<int64_t>(int64_t(Level()) + amount, 0, kHighestLevel)));
    SetEndGameLevel(int(std::clamp<int64_t>(int64_t(EndGameLevel()) + amount, 0, kHighestLevel)));
    customLevelInput->SetText(std::to_string(Level()));
    HandleLevelLoadRequest();
}

void CheatLevelLoader::HandleLevelSetRequest(int level) {
    const int previous = Level();
    SetLevel(level);
    // Read back because `SetLevel` clamps; the end-game counter must move by what was stored, not
    // by what was asked for.
    const int stored = Level();
    if (stored > previous) {
        // A copy: the order lists are parsed into the record that reads them.
        BaseProgressionConfigEndGame endGame = LevelBasedGameplayConfigEndGame::Read()->BaseProgressionConfigEndGame;
        if (endGame.IsActive) {
            const int64_t ordered = int64_t(endGame.OrderList().size());
            // Only steps beyond the ordered levels count. With 100 ordered levels, going from 90
            // to 95 adds 0 and from 90 to 105 adds 105 - 100 - 1 = 4. From 101, already past the
            // list, going to 105 adds the plain difference, also 4.
            const int64_t added =
                previous - 1 < ordered ? std::max<int64_t>(0, stored - ordered - 1) : int64_t(stored) - previous;
            SetEndGameLevel(int(std::clamp<int64_t>(EndGameLevel() + added, 0, kHighestLevel)));
        }
    }
    HandleLevelLoadRequest();
}

void CheatLevelLoader::HandleLevelSetRequest() {
    if (const std::optional<int> level = ReadWholeNumber(customLevelInput->GetText())) HandleLevelSetRequest(*level);
}

void CheatLevelLoader::HandleLevelLoadRequest() {
    const auto progression = Service<ILevelBasedGameplayAPI>();
    // Comes before the question below, so that the answer reflects the counters and the custom
    // progression just set and not a cached configuration.
    progression->ClearCachedConfigs();
    const LevelStages stages = progression->CurrentBaseLevelConfig();
    if (!stages.empty()) Service<GameplayManager>()->StartLevel(stages, progression->CurrentLevel());
    if (cheatLevelSelectionController) cheatLevelSelectionController->UpdateCustomLevelInput();
}

// The kind of progression now active picks the list to search, tested in the order end game,
// stages, new, plain. A name missing from that list ends the request without a reload. The entry
// found is copied, as the configuration is shared and read-only, and `IsActive` is set on the
// copy.
void CheatLevelLoader::HandleProgressSetRequest() {
    const std::string name = progressionDropdown->SelectedText();
    const auto progression = Service<ILevelBasedGameplayAPI>();
    const CheatProgressConfig& config = *progressConfig_;
    if (LevelBasedGameplayConfigEndGame::Read()->BaseProgressionConfigEndGame.IsActive) {
        const BaseProgressionConfigEndGame* found = config.FindProgressionEndGame(name);
        if (!found) return;
        progression->CustomProgressionConfigEndGame = std::make_shared<BaseProgressionConfigEndGame>(*found);
        progression->CustomProgressionConfigEndGame->IsActive = true;
    } else if (LevelBasedGameplayStageConfig::Read()->BaseStageProgressionConfig.IsActive) {
        const BaseStageProgressionConfig* found = config.FindStageProgression(name);
        if (!found) return;
        progression->CustomStageProgressionConfig = std::make_shared<BaseStageProgressionConfig>(*found);
        progression->CustomStageProgressionConfig->IsActive = true;
    } else if (LevelBasedGameplayConfigNew::Read()->BaseProgressionConfigNew.IsActive) {
        const BaseProgressionConfigNew* found = config.FindProgressionNew(name);
        if (!found) return;
        progression->CustomProgressionConfigNew = std::make_shared<BaseProgressionConfigNew>(*found);
    } else {
        const BaseProgressionConfig* found = config.FindProgression(name);
        if (!found) return;
        progression->CustomProgressionConfig = std::make_shared<BaseProgressionConfig>(*found);
    }
    HandleLevelLoadRequest();
}

void CheatLevelLoader::UpdateLevelText() {
    customLevelInput->SetText(std::to_string(Level() + 1));
}

void CheatLevelSelectionController::Start() {
    // `self` is a parameter and not a capture: a coroutine keeps its parameters in its own frame,
    // while the captures would go with the temporary lambda at the first wait.
    StartRoutine([](Ref<CheatLevelSelectionController> self) -> Routine {
        co_await EndOfFrame();
        self->UpdateCustomLevelInput();
        self->customLevelInput->onEndEdit.Add(self, [self](const std::string&) { self->LoadLevel(); });
    }(this));
}

void CheatLevelSelectionController::LoadLevel(int index) {
    // The id is kept and shown even when no file has it, so that stepping can cross gaps: with
    // files 7 and 9, the next step from 7 shows 8 and starts nothing, and the one after starts 9.
    levelIndex = index;
    customLevelInput->SetText(std::to_string(index));
    LevelLoader::SetLastLoadedLevelID(index);
    const LevelDictionary::Map& levels = LevelDictionary::LevelConfigs();
    const auto found = levels.find(std::to_string(index));
    if (found == levels.end()) return;
    // Cloned because the dictionary's entries are shared and read-only; the game gets a level of
    // its own.
    Service<GameplayManager>()->StartLevel({found->second->Clone()}, 0);
}

void CheatLevelSelectionController::LoadLevel() {
    if (const std::optional<int> index = ReadWholeNumber(customLevelInput->GetText())) LoadLevel(*index);
}

void CheatLevelSelectionController::UpdateCustomLevelInput() {
    levelIndex = LevelLoader::LastLoadedLevelID();
    customLevelInput->SetText(std::to_string(levelIndex));
}

std::shared_ptr<CheatProgressConfig> CheatProgressConfig::Remote() {
    return Service<IConfigAPI>()->DeserializeJson<CheatProgressConfig>("CHEAT_PROGRESS_CONFIG");
}

}  // namespace game
