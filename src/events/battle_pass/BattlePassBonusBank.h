#pragma once

#include "Prelude.h"
#include "art/Kit.h"
#include "core/widgets/CompoundText.h"

namespace game {

/// The card of the bonus bank inside the pass screen: what it holds against its limit, and how it is earned.
class BattlePassBonusBank : public Component {
public:
    void Initialize();
    void SetData();

    Ref<CompoundText> currentValue;
    Ref<kit::Bar> bar;
    Ref<Object> lockImage;
    Ref<Object> chestImage;
    Ref<ui::Text> description;
    Ref<ui::Box> background;
};

/// "Sky Pass", "Treasure Pass", ... or "Bus Pass", by the season's remote switches.
std::string PassName();

}  // namespace game
