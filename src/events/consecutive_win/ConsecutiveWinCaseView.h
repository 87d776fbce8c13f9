#pragma once

#include "Prelude.h"
#include "art/Kit.h"
#include "board/level/LevelEnums.h"

namespace game {

/// The icons of one count's power-ups.
struct RewardsReferences {
    Ref<Object> RewardsParent;
    std::vector<Ref<ui::Image>> RewardImages;
};

/// A step of the count bar: the case still to be won, or the mark of one that has been.
struct MilestoneReferences {
    Ref<Object> caseMark;
    Ref<Object> completedMark;
};

/// The case of a count of wins in a row with the power-ups it holds, and the bar of the count: the same in the popup
/// before a level and in the warning of a loss.
class ConsecutiveWinCaseView : public Component {
public:
    void Render(int count);
    /// The colours of the current level's difficulty.
    void ApplyArt();

    Ref<ui::Image> caseImage;
    Ref<Object> glow;
    /// The case's colour by count; 0 is the empty case.
    std::vector<Color> caseTints;
    std::vector<RewardsReferences> rewardGroups;
    Ref<kit::Bar> bar;
    std::vector<MilestoneReferences> milestones;
    Ref<ui::Box> caseBackground;
};

/// The art of the popups by level difficulty.
kit::Swatch ConsecutiveWinSwatch();
/// The icon of a power-up id.
std::string PowerUpIcon(int id);

}  // namespace game
