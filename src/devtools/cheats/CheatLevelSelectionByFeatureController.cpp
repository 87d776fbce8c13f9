#include "devtools/cheats/CheatLevelSelectionByFeatureController.h"

#include "art/Kit.h"
#include "board/gameplay/GameplayManager.h"
#include "board/progression/LevelLoader.h"
#include "core/registry/ServiceLocator.h"
#include "devtools/cheats/CheatLevelLoader.h"

namespace game {

namespace {

constexpr std::string_view kAllFeatures = "All Features";

using CellTest = bool (*)(const CellConfig&);
using PassengerTest = bool (*)(const PassengerConfig&);

struct Feature {
    std::string_view name;
    CellTest cell = nullptr;
    PassengerTest passenger = nullptr;
};

const std::array<Feature, 17> kFeatures{{
    {kAllFeatures},
    {"Wall", [](const CellConfig& cell) { return cell.isDisabled; }},
    {"TallWall", [](const CellConfig& cell) { return cell.isDisabledTall; }},
    {"Tunnel", [](const CellConfig& cell) { return cell.isTunnel; }},
    {"Secret", nullptr, [](const PassengerConfig& passenger) { return passenger.isSecret; }},
    {"Reserved", nullptr, [](const PassengerConfig& passenger) { return passenger.isReserved; }},
    {"Rope", nullptr, [](const PassengerConfig& passenger) { return passenger.isChained; }},
    {"Cloak", nullptr, [](const PassengerConfig& passenger) { return passenger.HasCurtain(); }},
    {"Bomb", nullptr, [](const PassengerConfig& passenger) { return passenger.HasBomb(); }},
    {"Ice", nullptr, [](const PassengerConfig& passenger) { return passenger.isFrozen; }},
    {"Holding", [](const CellConfig& cell) { return cell.HasConnections(); }},
    {"Stanchion", [](const CellConfig& cell) { return cell.isStanchion; }},
    {"ChainObstacle", [](const CellConfig& cell) { return cell.IsChainObstacle(); }},
    {"GlassTunnel", [](const CellConfig& cell) { return cell.isGlassTunnel; }},
    {"PinObstacle", [](const CellConfig& cell) { return cell.IsPinObstacle(); }},
    {"Bridge", [](const CellConfig& cell) { return cell.IsBridgeObstacle(); }},
    {"LockedArea", [](const CellConfig& cell) { return cell.IsLockedArea(); }},
}};

bool AnyCell(const LevelConfig& level, const Feature& feature) {
    for (const CellArrayConfig& row : level.cellMatrix) {
        for (const CellConfig& cell : row.cellArray) {
            if (feature.cell && feature.cell(cell)) return true;
            if (feature.passenger && std::ranges::any_of(cell.passengers, feature.passenger)) return true;
        }
    }
    return false;
}

}  // namespace

const std::vector<std::string>& CheatLevelSelectionByFeatureController::Features() {
    static const std::vector<std::string> kNames = [] {
        std::vector<std::string> names;
        for (const Feature& feature : kFeatures) names.emplace_back(feature.name);
        return names;
    }();
    return kNames;
}

bool CheatLevelSelectionByFeatureController::LevelFilter(const LevelConfig& levelConfig, std::string_view filter) {
    const auto found = std::ranges::find(kFeatures, filter, &Feature::name);
    return found != kFeatures.end() && AnyCell(levelConfig, *found);
}

std::vector<std::pair<int, std::shared_ptr<const LevelConfig>>> CheatLevelSelectionByFeatureController::LevelsById() {
    std::vector<std::pair<int, std::shared_ptr<const LevelConfig>>> levels;
    for (const auto& [name, level] : LevelDictionary::LevelConfigs()) levels.emplace_back(level->ID, level);
    std::ranges::sort(levels, [](const auto& a, const auto& b) { return a.first < b.first; });
    return levels;
}

void CheatLevelSelectionByFeatureController::Start() {
    featuresDropdown->onValueChanged.Add(this, &CheatLevelSelectionByFeatureController::OnFeaturesDropdownValueChanged);
    levelsDropdown->onValueChanged.Add(this, &CheatLevelSelectionByFeatureController::OnLevelsDropdownValueChanged);
    featuresDropdown->ClearOptions();
    featuresDropdown->AddOptions(Features());
    FilterLevels();
    featuresDropdown->SetValueWithoutNotify(0);
    featuresDropdown->SetCaption(std::string(kAllFeatures));
}

void CheatLevelSelectionByFeatureController::OnFeaturesDropdownValueChanged(int index) {
    featuresDropdown->SetValueWithoutNotify(0);
    if (index == 0) return;
    if (const auto found = std::ranges::find(selectedIndices_, index); found != selectedIndices_.end()) {
        selectedIndices_.erase(found);
    } else {
        selectedIndices_.push_back(index);
    }
    UpdateDropdownText();
    FilterLevels();
    StartRoutine(ReopenFeatures(index));
}

Routine CheatLevelSelectionByFeatureController::ReopenFeatures(int index) {
    co_await NextFrame();
    featuresDropdown->Open();
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame();
    featuresDropdown->ScrollTo(index);
}

void CheatLevelSelectionByFeatureController::UpdateDropdownText() {
    if (selectedIndices_.empty()) return featuresDropdown->SetCaption(std::string(kAllFeatures));
    std::vector<std::string_view> names;
    for (const int index : selectedIndices_) names.push_back(kFeatures.at(size_t(index)).name);
    featuresDropdown->SetCaption(fmt::format("{}", fmt::join(names, ", ")));
}

void CheatLevelSelectionByFeatureController::FilterLevels() {
    std::vector<std::string> labels;
    for (const auto& [id, level] : LevelsById()) {
        const bool kept = std::ranges::all_of(
            selectedIndices_, [&level](int index) { return LevelFilter(*level, kFeatures.at(size_t(index)).name); });
        if (kept) labels.push_back(std::to_string(id));
    }
    levelsDropdown->ClearOptions();
    levelsDropdown->AddOptions(std::move(labels));
}

void CheatLevelSelectionByFeatureController::OnLevelsDropdownValueChanged(int index) {
    if (index < 0 || index >= int(levelsDropdown->Options().size())) return;
    const std::string& label = levelsDropdown->Options()[size_t(index)];
    const std::optional<int> id = ReadWholeNumber(label);
    if (!id) return;
    LevelLoader::SetLastLoadedLevelID(*id);
    const LevelDictionary::Map& levels = LevelDictionary::LevelConfigs();
    const auto found = levels.find(label);
    if (found == levels.end()) return;
    Service<GameplayManager>()->StartLevel({found->second->Clone()}, 0);
    if (cheatLevelSelectionController) cheatLevelSelectionController->UpdateCustomLevelInput();
}

}  // namespace game
