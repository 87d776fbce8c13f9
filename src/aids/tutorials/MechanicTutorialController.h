#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// Which level file introduces which mechanic; the same remote record that the unlock bar reads.
struct MechanicUnlocksConfig {
    /// The remote record, or the built-in table while there is none.
    static std::shared_ptr<MechanicUnlocksConfig> Remote();
    struct Unlock {
        std::string keyName;
        int startLevel = 0;
        int unlockLevel = 0;
        int unlockLevelID = 0;
        JSON_FIELDS(keyName, startLevel, unlockLevel, unlockLevelID)
    };
    std::vector<Unlock> configs;
    JSON_FIELDS(configs)

    static MechanicUnlocksConfig BuiltIn();
};

/// One mechanic's card: its picture, a sentence on what it does, and a control that closes it.
class MechanicTutorialView : public Component {
public:
    void Render();
    void Hide();

    Ref<Object> background;
    Ref<ui::Group> canvasGroup;
    Ref<ui::Button> closeButton;
    Ref<ui::Button> okButton;

private:
    void OnCreate() override;
};

/// Shows, on the level that first brings a mechanic, the card that introduces it.
class MechanicTutorialController : public Component {
public:
    Ref<MechanicTutorialView> GetTutorialView(const std::string& keyName) const;
    /// A card is up, or still going.
    bool IsShowing() const;

    /// By the keys of the unlock table.
    std::map<std::string, Ref<MechanicTutorialView>, std::less<>> views;

private:
    void OnCreate() override;
    void Start() override;
    void OnLevelLoaded(int levelIndex, int levelID, int stageIndex);

    std::shared_ptr<const MechanicUnlocksConfig> config_;
    Ref<MechanicTutorialView> viewSelected_;
};

}  // namespace game
