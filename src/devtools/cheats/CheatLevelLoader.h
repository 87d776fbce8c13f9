#pragma once
// The cheat panel's way through the progression: the stored level and end-game counter, named progressions from the
// remote values, and any level file played on its own.

#include "Prelude.h"
#include "board/level/LevelConfig.h"
#include "board/progression/ProgressionConfigs.h"

namespace game {

class CheatLevelSelectionController;
namespace kit {
class Dropdown;
}

struct NamedProgression {
    std::string name;
    BaseProgressionConfig progression;
    JSON_FIELDS(name, progression)
};
struct NamedProgressionNew {
    std::string name;
    BaseProgressionConfigNew progression;
    JSON_FIELDS(name, progression)
};
struct NamedStageProgression {
    std::string name;
    BaseStageProgressionConfig progression;
    JSON_FIELDS(name, progression)
};
struct NamedEndGameProgression {
    std::string name;
    BaseProgressionConfigEndGame progression;
    JSON_FIELDS(name, progression)
};

/// The progressions that a developer may switch to, by name: "CHEAT_PROGRESS_CONFIG".
struct CheatProgressConfig {
    static std::shared_ptr<CheatProgressConfig> Remote();
    std::vector<NamedProgression> progressions;
    std::vector<NamedProgressionNew> progressionsNew;
    std::vector<NamedStageProgression> stageProgressions;
    std::vector<NamedEndGameProgression> endGameProgressions;
    JSON_FIELDS(progressions, progressionsNew, stageProgressions, endGameProgressions)

    /// The first of that exact name in its list, or null.
    const BaseProgressionConfig* FindProgression(std::string_view name) const;
    const BaseProgressionConfigNew* FindProgressionNew(std::string_view name) const;
    const BaseStageProgressionConfig* FindStageProgression(std::string_view name) const;
    const BaseProgressionConfigEndGame* FindProgressionEndGame(std::string_view name) const;
};

/// The whole number that the text is, or none.
std::optional<int> ReadWholeNumber(std::string_view text);

/// Every level file of the game, by its name, read once per game and only for a developer. A file whose name is not
/// a number, or whose text is not a level, is left out and logged.
class LevelDictionary {
public:
    using Map = std::map<std::string, std::shared_ptr<const LevelConfig>, std::less<>>;

    /// Empty, and nothing is read, while the developer gate is shut.
    static const Map& LevelConfigs();
    /// Reads the files if they have not been read in this game.
    static void GetLevelsInBuild();
};

/// Moves the stored level and end-game counter, reloads the current level and swaps in a named progression.
class CheatLevelLoader : public Component {
public:
    /// Two test progressions: levels 1 to 200 one by one, and five single levels followed by stages of three.
    static const CheatProgressConfig& DefaultConfig();

    static int Level();
    /// Never below 0.
    static void SetLevel(int level);
    static int EndGameLevel();
    static void SetEndGameLevel(int level);

    /// Both counters move by `amount`, then the level is reloaded.
    void HandleChangeLevel(int amount);
    /// Stores the level; a move forward also moves the end-game counter past the ordered levels. Then reloads.
    void HandleLevelSetRequest(int level);
    /// The same for the number in the level field; other text changes nothing.
    void HandleLevelSetRequest();
    void HandleLevelLoadRequest();
    void HandleProgressSetRequest();
    /// The field shows the level after the stored one, as a cheat win has just moved past it.
    void UpdateLevelText();

    Ref<kit::Dropdown> progressionDropdown;
    Ref<ui::TextField> customLevelInput;
    Ref<CheatLevelSelectionController> cheatLevelSelectionController;

private:
    void Start() override;

    std::shared_ptr<const CheatProgressConfig> progressConfig_;
};

/// Plays one level file by its id, outside the progression, and steps to the next or the previous id.
class CheatLevelSelectionController : public Component {
public:
    void LoadLevel(int index);
    /// The id in the field; other text changes nothing.
    void LoadLevel();
    void NextLevel() { LoadLevel(levelIndex + 1); }
    void PreviousLevel() { LoadLevel(levelIndex - 1); }
    /// Shows the file loaded last.
    void UpdateCustomLevelInput();

    Ref<ui::TextField> customLevelInput;
    int levelIndex = 0;

private:
    void Start() override;
};

}  // namespace game
