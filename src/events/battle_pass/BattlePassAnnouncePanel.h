#pragma once

#include "Prelude.h"

namespace game {

class BattlePass;
class RemainingTimeText;

/// Introduces a new season, with its countdown; Continue opens the pass screen.
class BattlePassAnnouncePanel : public Component {
public:
    void Initialize(Ref<BattlePass> pass);
    void SetEnable(bool status);

    Event<> OnPanelClosed;

    Ref<ui::Button> closeButton;
    Ref<ui::Button> continueButton;
    Ref<RemainingTimeText> timerText;
    Ref<Object> panel;

private:
    void Close(bool openPass);

    Ref<BattlePass> pass_;
};

}  // namespace game
