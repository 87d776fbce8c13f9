#pragma once

#include "Prelude.h"
#include "art/Kit.h"

namespace game {

class BattlePass;
class ChangeSkinController;
class EventHomeButton;

/// The pass's own part of its home button: the unclaimed rewards on the badge, the way to the next tier and, after a
/// win, the "+N" of the tickets that the win has already booked. The button is shown while the pass runs.
class BattlePassMainButton : public Component {
public:
    void Initialize(Ref<BattlePass> wrapper);
    void ShowUnclaimedPrizes();
    void CalculateFillAmount();
    float GetFillAmount() const;
    /// Shows `tickets` flying into the button.
    Routine PlusTicketAnim(int tickets);

    Ref<EventHomeButton> home;
    Ref<Object> plus;
    Ref<ui::Text> plusText;
    Ref<Object> plusTarget;
    Ref<Object> particles;
    Ref<kit::Bar> fill;
    Ref<ChangeSkinController> skin;

private:
    Ref<BattlePass> wrapper_;
    Vec3 plusStart_{0};
    bool initialized_ = false;
};

/// A ticket that flies along its path into its place whenever pass points are added, then hides.
class BattlePassCollectAnimatedButton : public Component {
public:
    /// Where the flight passes, the first where it starts; it ends where the icon rests.
    std::vector<Ref<Object>> path;

private:
    void OnEnable() override;

    std::optional<Vec3> endPosition_;
};

/// The premium pass's card in the shop. It stands on a holder that the shop always shows, and shows its card while
/// the pass is on sale.
class BattlePassShopItem : public Component {
public:
    /// On every showing of the shop.
    void Initialize();

    Ref<Object> card;
    Ref<ui::Button> button;
    Ref<ui::Text> priceText;
    Ref<ui::Text> maxLivesText;
    Ref<ChangeSkinController> skin;

private:
    void OnEnable() override { Initialize(); }
    void Refresh();

    bool listening_ = false;
};

}  // namespace game
