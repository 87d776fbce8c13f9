#pragma once

#include "Prelude.h"
#include "art/Kit.h"
#include "flow/coin_chest/CoinChestReward.h"

namespace game {

class CoinChestOpenPanel;

/// The chest on the home screen that fills with each won level and opens with coins every so many levels.
class CoinChestMediator : public Component {
public:
    /// The coin picture for an amount.
    std::string GetRewardSprite(CoinChestRewardType type, int amount) const;

    Ref<ui::Button> chestButton;
    Ref<kit::Bar> fillBar;
    Ref<Object> chestImage;
    /// Where the plus lands: the middle of the chest's top edge.
    Ref<Object> chestTop;
    Ref<Object> plusIcon;
    Ref<ParticleSystem> plusParticle;
    Ref<Object> blocker;
    Ref<Object> infoPopup;
    Ref<ui::Text> infoProgressText;
    Ref<kit::Bar> infoFillBar;
    Ref<ui::Button> infoContinueButton;
    Ref<ui::Button> infoCloseButton;
    Ref<CoinChestOpenPanel> openPanel;
    /// A chest left over from a game closed after its win waits only until the opening picture has gone.
    Ref<Object> splash;
    /// One for each of the record's picture limits.
    std::vector<std::string> coinSprites;
    /// The chest button's anchored y while the quest bar takes the top of the screen.
    float yWithQuestBar = 0;

private:
    void Start() override;
    void Initialize();
    void ShowInfo();

    void OnTopBarShown(bool isShown);
    void OnLaunchPadVisible(bool isVisible);
    Routine Opening(float fill);
    /// Pays the chest as it is marked opened, so that quitting during its show loses nothing.
    void GrantChest(int completedLevels);

    static int CompletedLevels();
    float Fill() const;

    bool isBusMovedToNextLevel_ = false;
    RoutineHandle opening_;
    Vec2 buttonPosition_{0};
    Vec2 plusPosition_{0};
    Vec3 chestScale_{1};
};

}  // namespace game
