/*
 * Narrows the level files to those with chosen features and starts the one picked. `FeatureRows`
 * is the one table behind it: its order gives the rows of the features dropdown, and
 * `selectedIndices_` holds positions in it. Picking a feature switches it on or off, rebuilds the
 * level list and opens the dropdown again. Picking a level starts a copy of its file outside the
 * progression.
 */
#include "devtools/cheats/CheatLevelSelectionByFeatureController.h"

#include "art/Kit.h"
#include "board/gameplay/GameplayManager.h"
#include "board/gameplay/ObstacleModule.h"
#include "board/progression/LevelLoader.h"
#include "core/registry/ServiceLocator.h"
#include "devtools/cheats/CheatLevelLoader.h"

namespace game {

namespace {

constexpr std::string_view kAllFeatures = "All Features";

using CellTest = std::function<bool(const CellConfig&)>;
using PassengerTest = bool (*)(const PassengerConfig&);

// A row tests cells, passengers or neither. A row with neither matches no level, so "All Features"
// must never enter the selection.
struct Feature {
    std::string name;
    CellTest cell = nullptr;
    PassengerTest passenger = nullptr;
};

/// The rows of the walls and the passengers at their places, and each obstacle's row at the place it asks for.
std::vector<Feature> FeatureRows() {
    // The number is a sort key and not the final index. Place 3 is free here, so an obstacle that
    // asks for 3 lands between "TallWall" and "Secret". None may ask for a place below 0, since
    // "All Features" has to stay at index 0.
    std::vector<std::pair<int, Feature>> rows{
        {0, {std::string(kAllFeatures)}},
        {1, {"Wall", [](const CellConfig& cell) { return cell.isDisabled; }}},
        {2, {"TallWall", [](const CellConfig& cell) { return cell.isDisabledTall; }}},
        {4, {"Secret", nullptr, [](const PassengerConfig& passenger) { return passenger.isSecret; }}},
        {5, {"Reserved", nullptr, [](const PassengerConfig& passenger) { return passenger.isReserved; }}},
        {6, {"Rope", nullptr, [](const PassengerConfig& passenger) { return passenger.isChained; }}},
        {7, {"Cloak", nullptr, [](const PassengerConfig& passenger) { return passenger.HasCurtain(); }}},
        {8, {"Bomb", nullptr, [](const PassengerConfig& passenger) { return passenger.HasBomb(); }}},
        {9, {"Ice", nullptr, [](const PassengerConfig& passenger) { return passenger.isFrozen; }}},
        {10, {"Holding", [](const CellConfig& cell) { return cell.HasConnections(); }}},
    };
    for (const ObstacleModule& obstacle : ObstacleModules()) {
        if (obstacle.cheat) rows.push_back({obstacle.cheat->position, {obstacle.cheat->name, obstacle.isOn}});
    }
    std::vector<size_t> order(rows.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // Equal places keep the order in which they were added: an obstacle that asks for 4 comes
    // after "Secret". Indices are sorted, and each row is then moved out once.
    std::ranges::sort(order,
                      [&rows](size_t a, size_t b) { return std::tie(rows[a].first, a) < std::tie(rows[b].first, b); });
    std::vector<Feature> features;
    for (const size_t index : order) features.push_back(std::move(rows[index].second));
    return features;
}

// One matching cell or passenger anywhere on the board is enough.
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
    // Read again each time, as an obstacle registered beyond the game's own adds its row.
    static std::vector<std::string> names;
    names.clear();
    for (const Feature& feature : FeatureRows()) names.push_back(feature.name);
    return names;
}

bool CheatLevelSelectionByFeatureController::LevelFilter(const LevelConfig& levelConfig, std::string_view filter) {
    const std::vector<Feature> features = FeatureRows();
    const auto found = std::ranges::find(features, filter, &Feature::name);
    // An unknown name matches no level.
    return found != features.end() && AnyCell(levelConfig, *found);
}

std::vector<std::pair<int, std::shared_ptr<const LevelConfig>>> CheatLevelSelectionByFeatureController::LevelsById() {
    std::vector<std::pair<int, std::shared_ptr<const LevelConfig>>> levels;
    for (const auto& [name, level] : LevelDictionary::LevelConfigs()) levels.emplace_back(level->ID, level);
    // The map is ordered by text, where "10" comes before "2"; this puts the ids in numeric order.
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
    // The dropdown's own value is put back at once, as the real choice lives in
    // `selectedIndices_`.
    featuresDropdown->SetValueWithoutNotify(0);
    if (index == 0) return;
    // A second pick of the same row takes it out: picking 1, 4 and 1 again leaves only 4.
    if (const auto found = std::ranges::find(selectedIndices_, index); found != selectedIndices_.end()) {
        selectedIndices_.erase(found);
    } else {
        selectedIndices_.push_back(index);
    }
    UpdateDropdownText();
    FilterLevels();
    StartRoutine(ReopenFeatures(index));
}

// Brings the list back after a pick, so that several features can be chosen in turn. It opens on
// the next frame, and three frames later it scrolls to the row just switched.
Routine CheatLevelSelectionByFeatureController::ReopenFeatures(int index) {
    co_await NextFrame();
    featuresDropdown->Open();
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame();
    featuresDropdown->ScrollTo(index);
}

void CheatLevelSelectionByFeatureController::UpdateDropdownText() {
    if (selectedIndices_.empty()) return featuresDropdown->SetCaption(std::string(kAllFeatures));
    const std::vector<std::string> features = Features();
    std::vector<std::string_view> names;
    // Names appear in the order they were picked, not in the order of the table.
    for (const int index : selectedIndices_) names.push_back(features.at(size_t(index)));
    featuresDropdown->SetCaption(fmt::format("{}", fmt::join(names, ", ")));
}

void CheatLevelSelectionByFeatureController::FilterLevels() {
    const std::vector<std::string> features = Features();
    std::vector<std::string> labels;
    for (const auto& [id, level] : LevelsById()) {
        // Each chosen feature must be present, though not in the same cell: "Wall" with "Bomb"
        // keeps levels that have both somewhere. With nothing chosen the test holds for every
        // level, so `Start` lists them all.
        const bool kept = std::ranges::all_of(
            selectedIndices_, [&](int index) { return LevelFilter(*level, features.at(size_t(index))); });
        if (kept) labels.push_back(std::to_string(id));
    }
    levelsDropdown->ClearOptions();
    levelsDropdown->AddOptions(std::move(labels));
}

void CheatLevelSelectionByFeatureController::OnLevelsDropdownValueChanged(int index) {
    if (index < 0 || index >= int(levelsDropdown->Options().size())) return;
    // The level is found by its label, since a position in the filtered list says nothing about
    // the id.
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
