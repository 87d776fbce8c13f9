#pragma once
// Finds the level files that use chosen board mechanics, and plays one of them.

#include "Prelude.h"
#include "board/level/LevelConfig.h"

namespace game {

class CheatLevelSelectionController;
namespace kit {
class Dropdown;
}

class CheatLevelSelectionByFeatureController : public Component {
public:
    /// The mechanics, in the order of the feature list; the first stands for none.
    static const std::vector<std::string>& Features();
    /// Whether the level uses the mechanic of that name; a name outside the list passes no level.
    static bool LevelFilter(const LevelConfig& levelConfig, std::string_view filter);

    /// A pick toggles the feature and leaves the list open on it, so that several can be chosen.
    void OnFeaturesDropdownValueChanged(int index);
    void OnLevelsDropdownValueChanged(int index);
    /// Lists the levels that use every chosen feature, by id.
    void FilterLevels();
    void UpdateDropdownText();

    Ref<kit::Dropdown> featuresDropdown;
    Ref<kit::Dropdown> levelsDropdown;
    Ref<CheatLevelSelectionController> cheatLevelSelectionController;

private:
    void Start() override;
    Routine ReopenFeatures(int index);
    /// The level files by ascending id.
    static std::vector<std::pair<int, std::shared_ptr<const LevelConfig>>> LevelsById();

    std::vector<int> selectedIndices_;
};

}  // namespace game
